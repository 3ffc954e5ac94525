#include "comparison/CTotalTableHikakuIncsMatter.h"

#include "comparison/CTotalDataHikaku.h"

void CTotalTableHikakuIncsMatter::SetData(const std::vector<CVelmoraData*>& pages, int row) {
  CTotalTableHikaku::SetData(pages, row);
  SetIncsTitle();
}

platform::Size CTotalTableHikakuIncsMatter::GetBlockSize() const {
  return {486 * kUnit, 3 * kRowHeight};
}

void CTotalTableHikakuIncsMatter::Draw(platform::DrawingContext& dc,
                                       platform::Point offset) const {
  const platform::Rect block = BeginBlock(dc, offset);
  const int x = block.left;
  const auto vertical = [&](bool thick, int units) {
    VerticalLine(dc, thick, x + units * kUnit, block.top, block.bottom);
  };
  vertical(true, 88);
  // The target and base groups are parted by two thin lines one unit apart, the base group
  // and the differences by two thick ones.
  for (int units = 110; units <= 220; units += 22) {
    vertical(false, units);
  }
  vertical(false, 221);
  for (int units = 243; units <= 331; units += 22) {
    vertical(false, units);
  }
  vertical(true, 353);
  vertical(true, 354);
  for (int units = 376; units <= 464; units += 22) {
    vertical(false, units);
  }
  DrawFrame(dc, block);
  DrawNarrowFacilityColumns(dc, block, ReadFacility(Result().Row(m_nRow).m_nKey));
  // The row's one item is the chosen substance; its texts end 3 pixels left of the cells.
  if (Result().GetItemCount(m_nRow) > 0) {
    DrawIncsAmounts(dc, x + 110 * kUnit - 3, x + 243 * kUnit - 3, x + 376 * kUnit - 3,
                    TextY(block.top, 1), 0);
  }
  EndBlock(dc);
}

bool CTotalTableHikakuIncsMatter::HitTest(platform::DrawingContext& dc, platform::Point point,
                                          int* item, int* cellKind) const {
  return HitFacilityLink(dc, point, 33 * kUnit, 0, item, cellKind);
}
