#pragma once
// The conditions of the search dialog as its controls and its condition file know them: six
// list conditions (code tables of CSearchItem) and nine text fields, each in the order of the
// dialog and of the file.
#include <array>
#include <string>
#include <vector>

#include "datastore/conditions/CSearchItem.h"

enum ESearchListCondition {
  SEARCHLIST_SUBMIT = 0,    // 提出先
  SEARCHLIST_NOTICE = 1,    // 届出先大臣
  SEARCHLIST_INDUSTRY = 2,  // 主たる業種
  SEARCHLIST_CHEM = 3,      // 第一種指定化学物質
  SEARCHLIST_DISPOSAL = 4,  // 廃棄物の処理方法
  SEARCHLIST_WASTE = 5,     // 廃棄物の種類
};
inline constexpr int kSearchListCount = 6;

enum ESearchTextField {
  SEARCHTEXT_REFNO = 0,         // 整理番号
  SEARCHTEXT_COMPANY = 1,       // 事業者名称
  SEARCHTEXT_PLANTNAME = 2,     // 事業所名称
  SEARCHTEXT_ZIP = 3,           // 郵便番号
  SEARCHTEXT_ADDRESS = 4,       // 事業所所在地
  SEARCHTEXT_WATER = 5,         // 排出先水域名
  SEARCHTEXT_SEWAGE = 6,        // 終末処理施設
  SEARCHTEXT_EMPLOYEE_MIN = 7,  // 従業員数 以上
  SEARCHTEXT_EMPLOYEE_MAX = 8,  // 従業員数 以下
};
inline constexpr int kSearchTextCount = 9;
// The fields before the employee bounds hold lists of alternatives.
inline constexpr int kSearchTextListCount = 7;

// The texts of the nine edit fields as the user typed them.
using SearchTexts = std::array<std::string, kSearchTextCount>;

// The code table of each list condition.
inline constexpr std::array<CSearchTypeMaster CSearchItem::*, kSearchListCount>
    kSearchListTables = {&CSearchItem::m_mstSubmit,   &CSearchItem::m_mstNotice,
                         &CSearchItem::m_mstIndustry, &CSearchItem::m_mstChem,
                         &CSearchItem::m_mstDisposal, &CSearchItem::m_mstWaste};

// The list of alternatives of each text field below kSearchTextListCount.
inline constexpr std::array<std::vector<std::string> CSearchItem::*, kSearchTextListCount>
    kSearchTextLists = {&CSearchItem::m_arrRefNo,   &CSearchItem::m_arrCompany,
                        &CSearchItem::m_arrPlantName, &CSearchItem::m_arrZip,
                        &CSearchItem::m_arrAddress, &CSearchItem::m_arrWater,
                        &CSearchItem::m_arrSewage};
