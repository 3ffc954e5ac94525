/*
 * Backs the aggregation set-up dialog. Range and kind live only in the model until Ok copies them
 * into the condition, while Table and Clear act on the condition's selection tables at once.
 */
#include "aggregation/dialog_models/CCfgSyukeiModel.h"

#include "aggregation/SyukeiKind.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/dialog_models/list_condition_text.h"

CCfgSyukeiModel::CCfgSyukeiModel(CSyukeiItem& item, int range, int kind)
    : m_item(item), m_nRange(range), m_nKind(kind) {}

bool CCfgSyukeiModel::IsListEnabled(int list) const {
  switch (list) {
    // Industries and substances follow the kind, prefectures and municipalities follow the range,
    // and any other list id is disabled.
    case SYUKEILIST_INDUSTRY: return m_nKind == SYUKEI_INDUSTRY;
    case SYUKEILIST_CHEM: return m_nKind == SYUKEI_MATTER;
    case SYUKEILIST_PREF: return m_nRange == AREA_PREFECTURE;
    case SYUKEILIST_CITY: return m_nRange == AREA_CITY;
    default: return false;
  }
}

bool CCfgSyukeiModel::IsOkEnabled() const {
  // Example: the municipality range with no municipality selected gives false; any other range
  // gives true whatever is selected.
  return m_nRange != AREA_CITY || m_item.m_mstCity.GetSelectedCount() != 0;
}

std::array<std::string, SYUKEILIST_COUNT> CCfgSyukeiModel::ConditionTexts() const {
  std::array<std::string, SYUKEILIST_COUNT> texts;
  for (int list = 0; list < SYUKEILIST_COUNT; ++list) {
    texts[list] = ListConditionText(Table(list), list == SYUKEILIST_CHEM
                                                     ? ListConditionStyle::NumberRanges
                                                     : ListConditionStyle::Names);
  }
  return texts;
}

CSearchTypeMaster& CCfgSyukeiModel::Table(int list) const {
  switch (list) {
    case SYUKEILIST_INDUSTRY: return m_item.m_mstIndustry;
    case SYUKEILIST_CHEM: return m_item.m_mstChem;
    case SYUKEILIST_PREF: return m_item.m_mstPref;
    // Any id other than the first three falls to the municipality table.
    default: return m_item.m_mstCity;
  }
}

void CCfgSyukeiModel::Clear(int list) { Table(list).ClearSelection(); }

void CCfgSyukeiModel::Ok() {
  m_item.m_nArea = m_nRange;
  m_item.m_nKind = m_nKind;
  // Clearing follows the kind just stored: destination clears both lists, industry keeps only
  // industries, and substance keeps only substances.
  if (m_nKind != SYUKEI_INDUSTRY) Clear(SYUKEILIST_INDUSTRY);
  if (m_nKind != SYUKEI_MATTER) Clear(SYUKEILIST_CHEM);
}
