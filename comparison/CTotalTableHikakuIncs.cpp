/*
 * Draws one facility's block of the increase/decrease table of all substances. SetData binds the
 * row through the base class and then sets the increase/decrease title. The width is fixed at 568
 * + kCountUnits units whatever the year count, and every column right of the facility columns is
 * shifted by the count column's width. Draw paints the grid, the frame, the facility columns with
 * the substance count, and then per substance its number, its name and the target, base and
 * difference amounts.
 */
#include "comparison/CTotalTableHikakuIncs.h"

#include <algorithm>

#include "comparison/CTotalDataHikaku.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kMinimumRows = 5;
// Offset added to every column position from the count column onward.
constexpr int w = CTotalTableHikakuIncs::kCountUnits;

}  // namespace

void CTotalTableHikakuIncs::SetData(const std::vector<CVelmoraData*>& pages, int row) {
  CTotalTableHikaku::SetData(pages, row);
  SetIncsTitle();
}

platform::Size CTotalTableHikakuIncs::GetBlockSize() const {
  const int rows = std::max(Result().GetItemCount(m_nRow), kMinimumRows);
  // Example: 3 substances give 582 units wide and 5 rows, because of the floor.
  return {(568 + w) * kUnit, rows * kRowHeight};
}

void CTotalTableHikakuIncs::Draw(platform::DrawingContext& dc, platform::Point offset) const {
  const platform::Rect block = BeginBlock(dc, offset);
  const int x = block.left;
  const int items = Result().GetItemCount(m_nRow);
  const int rows = std::max(items, kMinimumRows);
  for (int row = 1; row < rows; ++row) {
    // Row lines start at 134 + w = 148 u, right of the count column, so the facility and count
    // columns stay undivided.
    HorizontalLine(dc, false, x + (134 + w) * kUnit, block.right, block.top + row * kRowHeight);
  }
  const auto vertical = [&](bool thick, int units) {
    VerticalLine(dc, thick, x + units * kUnit, block.top, block.bottom);
  };
  // The target and base groups are parted by two thin lines one unit apart, the base group
  // and the differences by two thick ones.
  for (int units : {134, 134 + w}) {
    vertical(false, units);
  }
  vertical(true, 170 + w);
  for (int units = 192 + w; units <= 302 + w; units += 22) {
    vertical(false, units);
  }
  for (int units = 303 + w; units <= 413 + w; units += 22) {
    vertical(false, units);
  }
  vertical(true, 435 + w);
  vertical(true, 436 + w);
  for (int units = 458 + w; units <= 546 + w; units += 22) {
    vertical(false, units);
  }
  DrawFrame(dc, block);
  const HikakuFacilityTexts facility = ReadFacility(Result().Row(m_nRow).m_nKey);
  DrawFacilityColumns(dc, block, 1, facility);
  // The count is right-aligned at 142 u, inside the 134 to 148 count column, on the middle row.
  Text(dc, x + (128 + w) * kUnit, TextY(block.top, 1), platform::ALIGN_RIGHT,
       facility.substanceCount);
  for (int item = 0; item < items; ++item) {
    const int y = TextY(block.top, item);
    Text(dc, x + (148 + w) * kUnit - 4, y, platform::ALIGN_RIGHT, FormattedNumber(m_nRow, item));
    TextLines(dc, x + (148 + w) * kUnit, y, platform::ALIGN_LEFT, 22 * kUnit - 4, 1,
              Result().GetMatterName(m_nRow, item));
    // The three x values are the right edges of the first cell of the target, base and difference
    // groups, each minus 2 px.
    DrawIncsAmounts(dc, x + (192 + w) * kUnit - 2, x + (325 + w) * kUnit - 2,
                    x + (458 + w) * kUnit - 2, y, item);
  }
  EndBlock(dc);
}

bool CTotalTableHikakuIncs::HitTest(platform::DrawingContext& dc, platform::Point point,
                                    int* item, int* cellKind) const {
  return HitFacilityLink(dc, point, 56 * kUnit + 4, 1, item, cellKind);
}
