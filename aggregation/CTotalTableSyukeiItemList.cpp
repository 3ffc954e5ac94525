/*
 * Lays out an industry or substance block: the area's name in the caption cell, up to N item lines
 * from the bound row in the result's current order, then a 合計 line. The 合計 line adds every shown
 * item, including those clipped away. Subclasses draw the label and may change what each amount
 * adds to the total. The amount columns go through TotalAddend, while the notification count adds
 * as it is.
 */
#include "aggregation/CTotalTableSyukeiItemList.h"

#include <algorithm>

#include "aggregation/CTotalDataSyukei.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kRow = kSyukeiTableRowHeight;

}  // namespace

int CTotalTableSyukeiItemList::ShownItems() const {
  // For example, N 20 with 7 cells gives 7, and a negative N gives 0.
  return m_pResult != nullptr ? std::clamp(m_nDisplayCount, 0, m_pResult->GetCols()) : 0;
}

double CTotalTableSyukeiItemList::TotalAddend(const CSyukeiCell& cell, double value) const {
  return m_pResult->InTotalUnit(cell, value);
}

// For example, 10 items give 13 * 16 = 208 pixels: two header lines, the items and the 合計 line.
int CTotalTableSyukeiItemList::GetBlockHeight() const { return (ShownItems() + 3) * kRow; }

void CTotalTableSyukeiItemList::DrawCaption(platform::DrawingContext& dc, int x, int y) const {
  // A negative record stands for the whole country.
  const int areaRecord = m_pResult->GetAreaRecord(m_nRow);
  // The whole country leaves the cell empty.
  if (areaRecord < 0) {
    return;
  }
  std::string name = m_pResult->GetAreaName(areaRecord);
  std::string rest;
  // Only the part of the name that fits the label column is drawn; whatever goes into `rest` is
  // dropped.
  SplitTextByWidth(dc, Units(36) - 5, name, rest);
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  dc.SetBackgroundColor(g_colorWhite);
  dc.TextOut(x + 2, y + 13, name);
}

void CTotalTableSyukeiItemList::DrawBody(platform::DrawingContext& dc, int x, int y, int clipTop,
                                         int clipBottom) const {
  const int items = ShownItems();
  const int right = x + kSyukeiTableBlockWidth;
  // The 合計 line adds every line shown, drawn or not.
  double totals[SYUKEI_COLUMN_COUNT] = {};
  // The sums run before the clip test, so the 合計 line is the same whatever part of the block is
  // visible.
  for (int item = 0; item < items; ++item) {
    const CSyukeiCell& cell = m_pResult->Cell(m_nRow, item);
    totals[COLUMN_NOTICE_COUNT] += cell.nNoticeCount;
    for (int column = COLUMN_AIR; column < SYUKEI_COLUMN_COUNT; ++column) {
      totals[column] += TotalAddend(cell, cell.ColumnValue(column));
    }
    const int top = y + (2 + item) * kRow;
    if (!LineShows(top, clipTop, clipBottom)) {
      continue;
    }
    DrawItemLabel(dc, x, top, cell);
    for (int column = 0; column < SYUKEI_COLUMN_COUNT; ++column) {
      // Column 0 (the count) goes through the same number format as the amounts, unlike the 合計
      // addends.
      DrawColumnText(dc, x, top, column, FormatRoundNumber(cell.ColumnValue(column), true));
    }
  }
  const int totalTop = y + (2 + items) * kRow;
  if (LineShows(totalTop, clipTop, clipBottom)) {
    dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
    dc.SetBackgroundColor(g_colorWhite);
    dc.TextOut(x + 4, totalTop + 3, "合計");
    for (int column = 0; column < SYUKEI_COLUMN_COUNT; ++column) {
      DrawColumnText(dc, x, totalTop, column, FormatRoundNumber(totals[column], true));
    }
  }
  for (int item = 0; item < items; ++item) {
    const int below = y + (3 + item) * kRow;
    // Each thin rule under an item line is drawn only when that line shows. The 合計 line's two
    // thick rules follow whatever the clip.
    if (LineShows(below - kRow, clipTop, clipBottom)) {
      DrawLine(dc, x, below, right, below);
    }
  }
  dc.SetPen(g_penBlack2.color, g_penBlack2.width, g_penBlack2.style);
  DrawLine(dc, x, totalTop, right, totalTop);
  DrawLine(dc, x, totalTop + kRow, right, totalTop + kRow);
}
