#pragma once
// One cell of an aggregation: one item (a destination area, an industry or a substance) in
// one area, with what was counted into it.
#include "aggregation/SyukeiKind.h"

struct CSyukeiCell {
  // Record of the item's code table (prefecture or municipality table for the destination
  // kind, industry or substance table otherwise); -1 for the whole country by destination.
  int nMasterRecord = -1;
  // 届出数: facilities counted (destination and industry kinds) or substance lines counted
  // (substance kind).
  int nNoticeCount = 0;
  // Nonzero when the amounts are in mg-TEQ (substance kind only).
  int nUnitFlag = 0;
  double dAmounts[MEDIUM_COUNT] = {};
  double dReleaseTotal = 0.0;   // 大気 + 水域 + 土壌 + 埋立
  double dTransferTotal = 0.0;  // 下水道 + 廃棄物
  double dOverallTotal = 0.0;   // release total + transfer total

  // The value behind a SyukeiColumn (the count as a double).
  double ColumnValue(int column) const;
  // The value a SyukeiSortKey orders by; 0 for the code key.
  double SortValue(int key) const;
};
