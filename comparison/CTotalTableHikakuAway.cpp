/*
 * Lays out and draws one facility's block of the all-substance multi-year table. The facility
 * columns sit on the left, followed by one line per substance with its number, its name and six
 * amounts for each compared year. The width grows by 132 units per year, and the height is one row
 * per substance with a floor of five. Draw runs between BeginBlock and EndBlock in this order:
 * grid lines, then the frame, then texts. HitTest hands off to the facility link.
 */
#include "comparison/CTotalTableHikakuAway.h"

#include <algorithm>

#include "comparison/CTotalDataHikaku.h"

namespace {

// Floor on the row count, so a facility with zero to four substances still gets a five-row block.
constexpr int kMinimumRows = 5;

}  // namespace

platform::Size CTotalTableHikakuAway::GetBlockSize() const {
  const int rows = std::max(Result().GetItemCount(m_nRow), kMinimumRows);
  // Example: 3 years and 2 substances give (170 + 396) = 566 units wide and 5 rows high.
  return {(170 + 132 * m_nYearCount) * kUnit, rows * kRowHeight};
}

void CTotalTableHikakuAway::Draw(platform::DrawingContext& dc, platform::Point offset) const {
  const platform::Rect block = BeginBlock(dc, offset);
  const int x = block.left;
  const int items = Result().GetItemCount(m_nRow);
  const int rows = std::max(items, kMinimumRows);
  // Starting at 1 draws only the inner row lines, since DrawFrame supplies the top and bottom;
  // they start at 134 u, so the facility columns stay undivided.
  for (int row = 1; row < rows; ++row) {
    HorizontalLine(dc, false, x + 134 * kUnit, block.right, block.top + row * kRowHeight);
  }
  VerticalLine(dc, false, x + 134 * kUnit, block.top, block.bottom);
  for (int k = 0; k < m_nYearCount; ++k) {
    VerticalLine(dc, true, x + (170 + 132 * k) * kUnit, block.top, block.bottom);
    for (int cell = 0; cell < 5; ++cell) {
      // The thick line at 170 + 132k and the thin lines at 192, 214, 236, 258 and 280 (+132k)
      // split each year group into six 22-unit cells.
      VerticalLine(dc, false, x + (192 + 132 * k + 22 * cell) * kUnit, block.top, block.bottom);
    }
  }
  DrawFrame(dc, block);
  DrawFacilityColumns(dc, block, 1, ReadFacility(Result().Row(m_nRow).m_nKey));
  for (int item = 0; item < items; ++item) {
    const int y = TextY(block.top, item);
    // The number ends 4 px left of the 148-unit line, where the one-line name starts.
    Text(dc, x + 148 * kUnit - 4, y, platform::ALIGN_RIGHT, FormattedNumber(m_nRow, item));
    TextLines(dc, x + 148 * kUnit, y, platform::ALIGN_LEFT, 22 * kUnit - 4, 1,
              Result().GetMatterName(m_nRow, item));
    for (int k = 0; k < m_nYearCount; ++k) {
      // The x given is the right edge of year k's first cell minus 2 px; GetDisplayColumn maps the
      // shown position k to a result column.
      DrawAmounts(dc, x + (192 + 132 * k) * kUnit - 2, y, m_nRow, item, GetDisplayColumn(k));
    }
  }
  EndBlock(dc);
}

bool CTotalTableHikakuAway::HitTest(platform::DrawingContext& dc, platform::Point point,
                                    int* item, int* cellKind) const {
  return HitFacilityLink(dc, point, 56 * kUnit + 4, 1, item, cellKind);
}
