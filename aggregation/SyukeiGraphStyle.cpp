/*
 * Builds the screen graph styles and the one bar scale shared by every area of a result.
 */
#include "aggregation/SyukeiGraphStyle.h"

#include <algorithm>

#include "aggregation/CTotalDataSyukei.h"

SyukeiGraphStyle ScreenPieGraphStyle() { return SyukeiGraphStyle(); }

SyukeiGraphStyle ScreenBarGraphStyle(const CTotalDataSyukei& result, int barCount) {
  SyukeiGraphStyle style;
  // At least one bar is kept, so a count of 0 gives 1. For example, 5 bars give a block (5 + 1) *
  // 20 + 30 = 150 pixels high.
  style.barCount = std::max(barCount, 1);
  style.blockRect = {0, 0, 900, (style.barCount + 1) * kSyukeiBarRowHeight + 30};
  style.barMaximum = SyukeiBarMaximum(result);
  return style;
}

double SyukeiBarMaximum(const CTotalDataSyukei& result) {
  double maximum = 0.0;
  for (int row = 0; row < result.GetRows(); ++row) {
    for (int col = 0; col < result.GetCols(); ++col) {
      const CSyukeiCell& cell = result.Cell(row, col);
      double bar = 0.0;
      // One bar is the sum of every entry of the cell's dAmounts, each clamped at 0 by
      // GraphAmount.
      for (double amount : cell.dAmounts) {
        bar += GraphAmount(amount);
      }
      maximum = std::max(maximum, bar);
    }
  }
  return maximum;
}
