#pragma once
#include "platform/drawing.h"

// The ten output columns of an aggregation table and its files, and the keys its rows are
// sorted by.

enum SyukeiColumn {
  COLUMN_NOTICE_COUNT = 0,     // 届出数
  COLUMN_AIR = 1,              // 大気
  COLUMN_WATER = 2,            // 水域
  COLUMN_SOIL = 3,             // 土壌
  COLUMN_LANDFILL = 4,         // 埋立
  COLUMN_RELEASE_TOTAL = 5,    // 排出量合計
  COLUMN_SEWAGE = 6,           // 下水道
  COLUMN_WASTE = 7,            // 廃棄物
  COLUMN_TRANSFER_TOTAL = 8,   // 移動量合計
  COLUMN_OVERALL_TOTAL = 9,    // 排出・移動量合計
  SYUKEI_COLUMN_COUNT = 10,
};

// Keys 1 to 9 are the values of the columns 1 to 9; the notification count is key 10.
enum SyukeiSortKey {
  SORT_CODE = 0,
  SORT_NOTICE_COUNT = 10,
  SORT_UNIT_FLAG = 11,
};

// The caption of a column as the header of tables and files shows it.
const char* SyukeiColumnTitle(int column);

// The ground of a column in tables on screen and on paper: each total its own colour, the
// others white.
platform::Color SyukeiColumnFill(int column);
