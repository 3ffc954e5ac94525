/*
 * Draws one facility's block for the table of one substance in one medium. The facility columns
 * fill the first 134 units, followed by one 22-unit cell per compared year, and the block is three
 * rows high. An amount is written only when the row has an item, the configured medium index lies
 * in [0, MEDIUM_COUNT) and the result's IsShown accepts that year's correspondence. The amount
 * always comes from item 0.
 */
#include "comparison/CTotalTableHikakuAwayExhaust.h"

#include "comparison/CTotalDataHikaku.h"
#include "datastore/conditions/CSyukeiItem.h"

platform::Size CTotalTableHikakuAwayExhaust::GetBlockSize() const {
  // Example: 4 years give (134 + 88) = 222 units wide.
  return {(134 + 22 * m_nYearCount) * kUnit, 3 * kRowHeight};
}

void CTotalTableHikakuAwayExhaust::Draw(platform::DrawingContext& dc,
                                        platform::Point offset) const {
  const platform::Rect block = BeginBlock(dc, offset);
  const int x = block.left;
  for (int k = 0; k < m_nYearCount; ++k) {
    VerticalLine(dc, true, x + (134 + 22 * k) * kUnit, block.top, block.bottom);
  }
  DrawFrame(dc, block);
  DrawFacilityColumns(dc, block, 0, ReadFacility(Result().Row(m_nRow).m_nKey));
  const CTotalDataHikaku& result = Result();
  const int medium = Condition().m_nAwayExhaust;
  // A row without items, or an out-of-range m_nAwayExhaust, still gets its frame and facility
  // texts but no amounts.
  if (result.GetItemCount(m_nRow) > 0 && medium >= 0 && medium < MEDIUM_COUNT) {
    for (int k = 0; k < m_nYearCount; ++k) {
      const int column = GetDisplayColumn(k);
      const int correspondence = result.GetCorrespondence(m_nRow, 0, column);
      if (result.IsShown(correspondence, m_nRow, 0, column)) {
        // Right-aligned 2 px inside the right edge of the cell spanning 134 + 22k to 156 + 22k, on
        // the middle row.
        Text(dc, x + (156 + 22 * k) * kUnit - 2, TextY(block.top, 1), platform::ALIGN_RIGHT,
             result.FormatAmount(correspondence, m_nRow, 0, column, medium, true));
      }
    }
  }
  EndBlock(dc);
}

bool CTotalTableHikakuAwayExhaust::HitTest(platform::DrawingContext& dc, platform::Point point,
                                           int* item, int* cellKind) const {
  return HitFacilityLink(dc, point, 56 * kUnit + 4, 0, item, cellKind);
}
