/*
 * Maps a column or sort key to the number an aggregation cell shows or is ordered by, read from
 * its count, its six per-destination amounts and its three totals.
 */
#include "aggregation/CSyukeiCell.h"

#include "aggregation/SyukeiColumn.h"

double CSyukeiCell::ColumnValue(int column) const {
  switch (column) {
    case COLUMN_NOTICE_COUNT:
      return nNoticeCount;
    case COLUMN_AIR:
      return dAmounts[MEDIUM_AIR];
    case COLUMN_WATER:
      return dAmounts[MEDIUM_WATER];
    case COLUMN_SOIL:
      return dAmounts[MEDIUM_SOIL];
    case COLUMN_LANDFILL:
      return dAmounts[MEDIUM_LANDFILL];
    case COLUMN_RELEASE_TOTAL:
      return dReleaseTotal;
    case COLUMN_SEWAGE:
      return dAmounts[MEDIUM_SEWAGE];
    case COLUMN_WASTE:
      return dAmounts[MEDIUM_WASTE];
    case COLUMN_TRANSFER_TOTAL:
      return dTransferTotal;
    case COLUMN_OVERALL_TOTAL:
      return dOverallTotal;
    // An unknown column gives 0.0, so such a column shows zero and orders every cell as equal.
    default:
      return 0.0;
  }
}

double CSyukeiCell::SortValue(int key) const {
  switch (key) {
    case SORT_NOTICE_COUNT:
      return nNoticeCount;
    case SORT_UNIT_FLAG:
      return nUnitFlag;
    // Every cell gives the same 0.0 here, so this value never tells two cells apart.
    case SORT_CODE:
      return 0.0;
    default:
      // Keys 1 to 9 are the columns of the same number.
      return ColumnValue(key);
  }
}
