/*
 * Turns the ten output-column flags into x positions on the page. Printing 届出数 moves the amount
 * columns 150 to the right. Each nonzero amount flag takes the next 230-wide slot and is counted
 * into the release or transfer group by its column order.
 */
#include "aggregation/printing/syukei_print_columns.h"

#include "aggregation/SyukeiColumn.h"

namespace {

constexpr int kLabelRight = 520;
constexpr int kNoticeWidth = 150;
constexpr int kAmountWidth = 230;

}  // namespace

SyukeiPrintColumns LayoutSyukeiPrintColumns(const std::array<int, 10>& flags) {
  SyukeiPrintColumns layout;
  layout.notice = flags[COLUMN_NOTICE_COUNT] != 0;
  layout.amountsLeft = kLabelRight + (layout.notice ? kNoticeWidth : 0);
  for (int column = COLUMN_AIR; column < SYUKEI_COLUMN_COUNT; ++column) {
    if (flags[static_cast<std::size_t>(column)] == 0) {
      continue;
    }
    const int k = static_cast<int>(layout.amounts.size());
    // Left() comes out at amountsLeft + 230k: with 届出数 printed, the second printed amount column
    // (k = 1) gets x0 860 and spans 900 to 1130.
    layout.amounts.push_back({column, layout.amountsLeft - 40 + kAmountWidth * k});
    if (column <= COLUMN_RELEASE_TOTAL) {
      ++layout.releaseCount;
    } else if (column <= COLUMN_TRANSFER_TOTAL) {
      ++layout.transferCount;
    }
  }
  layout.right = layout.amountsLeft + kAmountWidth * static_cast<int>(layout.amounts.size());
  return layout;
}
