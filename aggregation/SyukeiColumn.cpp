/*
 * Maps a SyukeiColumn to its header text and to its background colour; the three total columns get
 * their own fills.
 */
#include "aggregation/SyukeiColumn.h"

#include "platform/shared_resources.h"

const char* SyukeiColumnTitle(int column) {
  static const char* const titles[SYUKEI_COLUMN_COUNT] = {
      "届出数", "大気",   "水域",   "土壌",       "埋立",
      "排出量合計", "下水道", "廃棄物", "移動量合計", "排出・移動量合計"};
  // A column outside 0 to 9 gives an empty title instead of reading past the table.
  return column >= 0 && column < SYUKEI_COLUMN_COUNT ? titles[column] : "";
}

platform::Color SyukeiColumnFill(int column) {
  switch (column) {
    case COLUMN_RELEASE_TOTAL:
      return g_colorSyukeiFill1;
    case COLUMN_TRANSFER_TOTAL:
      return g_colorSyukeiFill2;
    case COLUMN_OVERALL_TOTAL:
      return g_colorSyukeiFill3;
    default:
      return g_colorWhite;
  }
}
