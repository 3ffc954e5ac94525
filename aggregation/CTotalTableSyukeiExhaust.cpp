/*
 * Draws the by-destination block. SetResult binds the result's single row and takes the caption
 * from the condition's area level. The block has two header lines, then two lines per area:
 * amounts, then shares. DrawBody limits its loops to the areas near the clip, draws the text of
 * each area, then that area's thin rules, then the thick rule at the bottom. The share numbers
 * come from the destination result type, so a result of another type gets share lines with only
 * their label and dash.
 */
#include "aggregation/CTotalTableSyukeiExhaust.h"

#include <algorithm>

#include "aggregation/CTotalDataSyukeiExhaust.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kRow = kSyukeiTableRowHeight;

}  // namespace

void CTotalTableSyukeiExhaust::SetResult(const CTotalDataSyukei& result, int row) {
  // The row is always 0, because the destination result has one row whose cells are the areas; the
  // `row` argument is ignored.
  CTotalTableSyukei::SetResult(result, 0);
  (void)row;
  // This is null when the result is not a CTotalDataSyukeiExhaust, and DrawBody then leaves out
  // the share numbers.
  m_pExhaust = dynamic_cast<const CTotalDataSyukeiExhaust*>(&result);
  const CSyukeiItem* condition = result.GetCondition();
  const int area = condition != nullptr ? condition->m_nArea : AREA_NATION;
  m_strCaption = area == AREA_PREFECTURE ? "都道府県" : area == AREA_CITY ? "市区町村" : "";
}

int CTotalTableSyukeiExhaust::GetBlockHeight() const {
  const int areas = m_pResult != nullptr ? m_pResult->GetCols() : 0;
  // For example, 47 areas give (47 + 1) * 2 * 16 = 1536 pixels: the two header lines count as one
  // more pair.
  return (areas + 1) * 2 * kRow;
}

void CTotalTableSyukeiExhaust::DrawCaption(platform::DrawingContext& dc, int x, int y) const {
  dc.SetTextAlign(platform::ALIGN_CENTER | platform::ALIGN_TOP);
  dc.SetBackgroundColor(g_colorWhite);
  dc.TextOut(x + Units(18), y + 13, m_strCaption);
}

void CTotalTableSyukeiExhaust::DrawBody(platform::DrawingContext& dc, int x, int y, int clipTop,
                                        int clipBottom) const {
  const int areas = m_pResult->GetCols();
  const int right = x + kSyukeiTableBlockWidth;
  // Only the areas whose two lines meet the clip (with one area to spare at either end).
  int first = 0;
  if (clipTop > y) {
    // Area k starts (k + 1) * 32 pixels below y. For example, clipTop 500 pixels below y gives 500
    // / 32 = 15, minus 2 = 13, so one spare area is drawn before the first that shows.
    first = std::max(0, (clipTop - y) / (2 * kRow) - 2);
  }
  int last = areas;
  if (clipBottom < y + (2 * areas + 2) * kRow) {
    // The end is exclusive. For example, clipBottom 500 pixels below y gives last 15: area 14
    // starts at 480 and shows, and area 15 starts at 512 and does not. With clipBottom at or above
    // y, no area is drawn.
    last = clipBottom > y ? std::min(areas, (clipBottom - y) / (2 * kRow)) : 0;
  }
  for (int area = first; area < last; ++area) {
    const int amountTop = y + (2 + 2 * area) * kRow;
    const int shareTop = amountTop + kRow;
    const CSyukeiCell& cell = m_pResult->Cell(0, area);
    if (LineShows(amountTop, clipTop, clipBottom)) {
      DrawLabel(dc, x + 4, amountTop, Units(36) - 5,
                m_pResult->GetAreaName(cell.nMasterRecord));
      std::string count = std::to_string(cell.nNoticeCount);
      InsertThousandsSeparator(count);
      DrawColumnText(dc, x, amountTop, COLUMN_NOTICE_COUNT, count);
      for (int column = COLUMN_AIR; column < SYUKEI_COLUMN_COUNT; ++column) {
        DrawColumnText(dc, x, amountTop, column,
                       FormatRoundNumber(cell.ColumnValue(column), true));
      }
    }
    if (LineShows(shareTop, clipTop, clipBottom)) {
      DrawLabel(dc, x + Units(18) + 4, shareTop, Units(18) - 5, "割合(%)");
      dc.SetTextAlign(platform::ALIGN_CENTER | platform::ALIGN_TOP);
      dc.SetBackgroundColor(g_colorWhite);
      // A centred dash stands in this spot of the share line, and the real shares follow in the
      // amount columns.
      dc.TextOut(x + Units(42), shareTop + 3, "-");
      for (int column = COLUMN_AIR; column < SYUKEI_COLUMN_COUNT && m_pExhaust != nullptr;
           ++column) {
        DrawColumnText(dc, x, shareTop, column, m_pExhaust->GetShareText(area, column));
      }
    }
  }
  // The rules come after all the text of these areas, so the opaque backgrounds of the texts
  // cannot paint over them.
  for (int area = first; area < last; ++area) {
    const int shareTop = y + (3 + 2 * area) * kRow;
    // This rule runs between the amount line and the share line, from the middle of the label
    // column to the right edge.
    DrawLine(dc, x + Units(18), shareTop, right, shareTop);
    // The full-width rule closes the area under its share line.
    DrawLine(dc, x, shareTop + kRow, right, shareTop + kRow);
    // This splits the label column on the share line only, so the area name's cell spans both
    // lines.
    DrawLine(dc, x + Units(18), shareTop, x + Units(18), shareTop + kRow);
  }
  // The thick pen is used only for the block's bottom rule; the base Draw puts the context's pen
  // back.
  dc.SetPen(g_penBlack2.color, g_penBlack2.width, g_penBlack2.style);
  const int bottom = y + (2 * areas + 2) * kRow;
  DrawLine(dc, x, bottom, right, bottom);
}
