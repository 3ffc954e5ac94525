#pragma once
// The kinds of a comparison, the eight amounts kept per substance and year, and the keys by
// which a comparison result sorts its rows and items. The six media (MediumKind) and the area
// levels (SyukeiArea) are the aggregation's.
#include "aggregation/SyukeiKind.h"

// The comparison a page's condition asks for (CSyukeiItem::m_nCompareKind).
enum HikakuKind {
  HIKAKU_PAIR = 0,  // regional multi-year comparison
  HIKAKU_AWAY = 1,  // facility multi-year comparison
  HIKAKU_INCS = 2,  // increase/decrease between a target and a base data set
};

// The two totals that follow the six media in an amount block.
enum HikakuTotalIndex {
  AMOUNT_RELEASE_TOTAL = 6,   // 排出量合計: 大気 + 水域 + 土壌 + 埋立
  AMOUNT_TRANSFER_TOTAL = 7,  // 移動量合計: 下水道 + 廃棄物
};
inline constexpr int kHikakuAmountCount = 8;

// The caption of a medium (MediumKind) in the comparison's tables and prints; empty for a
// value that is none.
inline const char* MediumName(int medium) {
  static const char* const names[MEDIUM_COUNT] = {"大気", "水域", "土壌", "埋立", "下水道", "廃棄物"};
  return medium >= 0 && medium < MEDIUM_COUNT ? names[medium] : "";
}

// Row keys of CTotalDataHikaku::SortRows: texts of the row's facility, then its first item's
// amounts in year column 0 (kHikakuSortAmount + amount index).
enum HikakuSortKey {
  HIKAKU_SORT_NOTICE = 0,    // 届出先（主務大臣）
  HIKAKU_SORT_SUBMIT = 1,    // 提出先（都道府県知事等）
  HIKAKU_SORT_COMPANY = 2,   // 事業者の名称
  HIKAKU_SORT_FACILITY = 3,  // 事業所の名称
  HIKAKU_SORT_ADDRESS = 4,   // municipality code and 町域名
  HIKAKU_SORT_INDUSTRY = 5,  // 業種コード
};
inline constexpr int kHikakuSortAmount = 6;  // 6 to 13
inline constexpr int kHikakuSortKeyCount = kHikakuSortAmount + kHikakuAmountCount;

// Item keys of CTotalDataHikaku::SortItems: the substance number, or an amount of the six
// media in year column 0 (kHikakuItemSortAmount + medium).
enum HikakuItemSortKey {
  HIKAKU_ITEM_SORT_NUMBER = 0,
};
inline constexpr int kHikakuItemSortAmount = 1;  // 1 to 6
inline constexpr int kHikakuItemSortKeyCount = kHikakuItemSortAmount + int{MEDIUM_COUNT};
