/*
 * Draws one region's block of the regional multi-year table. The block has three head rows (year,
 * 排出量/移動量, the six media), a 36-unit name column, and a 132-unit group per compared year. The
 * height uses the display count even when a region has fewer substances, while GetShownItems
 * limits the lines actually written. GetRegion reads a row's code and name from the city or
 * prefecture master according to the area setting, and IsPerAreaOutput reads the result's one-file
 * flag.
 */
#include "comparison/CTotalTableHikakuPair.h"

#include <algorithm>

#include "comparison/CTotalDataHikaku.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/text_helpers.h"

namespace {

constexpr int kHeadRows = 3;
constexpr int kNameUnits = 36;
constexpr int kGroupUnits = 132;

}  // namespace

platform::Size CTotalTableHikakuPair::GetBlockSize() const {
  // A negative display count counts as zero. Example: 2 years and a display count of 10 give 300
  // units wide and 13 rows.
  return {(kNameUnits + kGroupUnits * m_nYearCount) * kUnit,
          (std::max(m_nDisplayCount, 0) + kHeadRows) * kRowHeight};
}

int CTotalTableHikakuPair::GetShownItems(int row) const {
  // Example: with a display count of 10, a region of 4 substances shows 4 and a region of 20 shows
  // 10.
  return std::clamp(m_nDisplayCount, 0, Result().GetItemCount(row));
}

void CTotalTableHikakuPair::GetRegion(int row, std::string& code, std::string& name) const {
  const int record = Result().Row(row).m_nKey;
  const CSyukeiItem& condition = Condition();
  // Both are cleared because callers reuse the strings from row to row, so no earlier region's
  // values carry over.
  code.clear();
  name.clear();
  // For the whole country or a negative key the code stays empty.
  if (condition.m_nArea == AREA_NATION || record < 0) {
    name = "全国(全データ)";
    return;
  }
  const CSearchTypeMaster& table =
      condition.m_nArea == AREA_CITY ? condition.m_mstCity : condition.m_mstPref;
  // Column 0 of the master row holds the code and column 1 the name.
  table.GetCell(0, record, code);
  table.GetCell(1, record, name);
}

bool CTotalTableHikakuPair::IsPerAreaOutput() const { return Result().m_bOneFile == 0; }

void CTotalTableHikakuPair::Draw(platform::DrawingContext& dc, platform::Point offset) const {
  const platform::Rect block = BeginBlock(dc, offset);
  const int x = block.left;
  const int top = block.top;
  const int lines = std::max(m_nDisplayCount, 0);
  const auto rowY = [&](int row) { return top + row * kRowHeight; };
  // Head: thick under it, thin under the year and the 排出量/移動量 rows; a thin line under
  // every substance line.
  HorizontalLine(dc, true, x, block.right, rowY(kHeadRows));
  // The thin head lines start at the name column's edge, so the name column stays one cell across
  // the head.
  HorizontalLine(dc, false, x + kNameUnits * kUnit, block.right, rowY(1));
  HorizontalLine(dc, false, x + kNameUnits * kUnit, block.right, rowY(2));
  // Starts below the first substance line, because the head's bottom line is thick; the block's
  // bottom comes from the thick line drawn afterwards.
  for (int row = kHeadRows + 1; row < kHeadRows + lines; ++row) {
    HorizontalLine(dc, false, x, block.right, rowY(row));
  }
  VerticalLine(dc, true, x + kNameUnits * kUnit, top, block.bottom);
  for (int k = 0; k < m_nYearCount; ++k) {
    const int group = kNameUnits + kGroupUnits * k;
    for (int units : {22, 44, 66, 110}) {
      // Lines at 22, 44, 66 and 110 run from row 2 down; the one at 88 runs from row 1, parting
      // the four 排出量 media (0 to 88) from the two 移動量 media (88 to 132).
      VerticalLine(dc, false, x + (group + units) * kUnit, rowY(2), block.bottom);
    }
    VerticalLine(dc, false, x + (group + 88) * kUnit, rowY(1), block.bottom);
    VerticalLine(dc, true, x + (group + kGroupUnits) * kUnit, top, block.bottom);
  }
  HorizontalLine(dc, true, x, block.right, top);
  HorizontalLine(dc, true, x, block.right, block.bottom);
  VerticalLine(dc, true, x, top - 1, block.bottom);

  // For the whole country the name column is left empty.
  if (Condition().m_nArea != AREA_NATION) {
    std::string code;
    std::string name;
    GetRegion(m_nRow, code, name);
    TextLines(dc, x + 2, TextY(top, 1), platform::ALIGN_LEFT, kNameUnits * kUnit - 5, 1, name);
  }
  static const char* const kMedia[MEDIUM_COUNT] = {"大気", "水域", "土壌",
                                                   "埋立", "下水道", "廃棄物"};
  for (int k = 0; k < m_nYearCount; ++k) {
    const int centre = 80 + kGroupUnits * k;
    Text(dc, x + (centre + 22) * kUnit, TextY(top, 0), platform::ALIGN_CENTER,
         std::to_string(GetDisplayYear(k)) + "fy");
    Text(dc, x + centre * kUnit, TextY(top, 1), platform::ALIGN_CENTER, "排出量");
    Text(dc, x + (centre + 66) * kUnit, TextY(top, 1), platform::ALIGN_CENTER, "移動量");
    for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
      Text(dc, x + (centre - 33 + 22 * medium) * kUnit, TextY(top, 2), platform::ALIGN_CENTER,
           kMedia[medium]);
    }
  }
  const int items = GetShownItems(m_nRow);
  for (int item = 0; item < items; ++item) {
    const int y = TextY(top, kHeadRows + item);
    Text(dc, x + 13 * kUnit - 2, y, platform::ALIGN_RIGHT, FormattedNumber(m_nRow, item));
    TextLines(dc, x + 13 * kUnit + 2, y, platform::ALIGN_LEFT, 23 * kUnit - 4, 1,
              Result().GetMatterName(m_nRow, item));
    for (int k = 0; k < m_nYearCount; ++k) {
      // Each amount ends 2 u left of its cell's right edge.
      DrawAmounts(dc, x + (56 + kGroupUnits * k) * kUnit, y, m_nRow, item, GetDisplayColumn(k));
    }
  }
  EndBlock(dc);
}
