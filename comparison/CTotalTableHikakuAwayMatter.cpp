/*
 * Draws one facility's block for the one-substance multi-year table. The narrow facility columns
 * fill the first 88 units, followed by a 132-unit group per compared year made of six 22-unit
 * amount cells. The block is three rows high, and item 0's amounts are written on the middle row.
 */
#include "comparison/CTotalTableHikakuAwayMatter.h"

#include "comparison/CTotalDataHikaku.h"

platform::Size CTotalTableHikakuAwayMatter::GetBlockSize() const {
  // Example: 2 years give (88 + 264) = 352 units wide.
  return {(88 + 132 * m_nYearCount) * kUnit, 3 * kRowHeight};
}

void CTotalTableHikakuAwayMatter::Draw(platform::DrawingContext& dc,
                                       platform::Point offset) const {
  const platform::Rect block = BeginBlock(dc, offset);
  const int x = block.left;
  for (int k = 0; k < m_nYearCount; ++k) {
    VerticalLine(dc, true, x + (88 + 132 * k) * kUnit, block.top, block.bottom);
    for (int cell = 0; cell < 5; ++cell) {
      VerticalLine(dc, false, x + (110 + 132 * k + 22 * cell) * kUnit, block.top, block.bottom);
    }
  }
  DrawFrame(dc, block);
  DrawNarrowFacilityColumns(dc, block, ReadFacility(Result().Row(m_nRow).m_nKey));
  // The row's one item is the chosen substance.
  if (Result().GetItemCount(m_nRow) > 0) {
    for (int k = 0; k < m_nYearCount; ++k) {
      // The x given is the right edge of year k's first cell (110 + 132k units) minus 2 px.
      DrawAmounts(dc, x + (110 + 132 * k) * kUnit - 2, TextY(block.top, 1), m_nRow, 0,
                  GetDisplayColumn(k));
    }
  }
  EndBlock(dc);
}

bool CTotalTableHikakuAwayMatter::HitTest(platform::DrawingContext& dc, platform::Point point,
                                          int* item, int* cellKind) const {
  return HitFacilityLink(dc, point, 33 * kUnit, 0, item, cellKind);
}
