/*
 * Handles the destination kind, where one grid row holds a cell per area. Create tags each cell
 * with its area record, so the record moves with the cell through Sort and GetAreaRecord reads it
 * back from the cell. GetShares derives an area's percentages from that cell's amounts and overall
 * total, and GetShareText turns them into the 割合 fields. AddAreaRecords writes each area as a
 * value line followed by that 割合 line.
 */
#include "aggregation/CTotalDataSyukeiExhaust.h"

#include <cstdio>

#include "aggregation/syukei_selection.h"
#include "datastore/helpers/number_helpers.h"

std::string CTotalDataSyukeiExhaust::FormatShare(double share) {
  char text[64];
  // The share is rounded before printing so that %.1f prints the rounded value rather than
  // applying its own rounding.
  std::snprintf(text, sizeof text, "%.1f", RoundHalfUp(share, -1));
  return text;
}

// The rows argument is ignored and the grid always has exactly one row. Cells past the number of
// selected areas keep their default record.
void CTotalDataSyukeiExhaust::Create(int rows, int cols) {
  (void)rows;
  CTotalDataSyukei::Create(1, cols);
  if (m_pItem == nullptr) {
    return;
  }
  const std::vector<int> areas = SelectedAreaRecords(*m_pItem);
  for (int col = 0; col < m_nCols && static_cast<std::size_t>(col) < areas.size(); ++col) {
    Cell(0, col).nMasterRecord = areas[static_cast<std::size_t>(col)];
  }
}

int CTotalDataSyukeiExhaust::GetAreaRecord(int area) const {
  return area >= 0 && area < m_nCols ? Cell(0, area).nMasterRecord : -1;
}

void CTotalDataSyukeiExhaust::GetShares(int area, double shares[kShareCount]) const {
  // The shares are zeroed first, so an area outside the row yields all zeros and no lookup
  // happens.
  for (int index = 0; index < kShareCount; ++index) {
    shares[index] = 0.0;
  }
  if (area < 0 || area >= m_nCols) {
    return;
  }
  const CSyukeiCell& cell = Cell(0, area);
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    // For example, air 30 and water 10 with an overall total of 40 give 75.00 and 25.00.
    const double share =
        cell.dOverallTotal > 0 ? cell.dAmounts[medium] / cell.dOverallTotal * 100 : 0.0;
    shares[medium] = RoundHalfUp(share, -2);
  }
  // The release and transfer shares add up the already rounded media shares, so they always equal
  // the sum of the printed parts.
  shares[6] = shares[MEDIUM_AIR] + shares[MEDIUM_WATER] + shares[MEDIUM_SOIL] +
              shares[MEDIUM_LANDFILL];
  shares[7] = shares[MEDIUM_SEWAGE] + shares[MEDIUM_WASTE];
}

std::string CTotalDataSyukeiExhaust::GetShareText(int area, int column) const {
  // The share of each column: the media by their own share, the two totals by theirs.
  static const int shareOfColumn[SYUKEI_COLUMN_COUNT] = {-1, 0, 1, 2, 3, 6, 4, 5, 7, -1};
  if (column == COLUMN_OVERALL_TOTAL) {
    return "100.0";
  }
  if (column <= COLUMN_NOTICE_COUNT || column >= SYUKEI_COLUMN_COUNT) {
    return {};
  }
  double shares[kShareCount];
  GetShares(area, shares);
  return FormatShare(shares[shareOfColumn[column]]);
}

void CTotalDataSyukeiExhaust::AddAreaRecords(int area, const std::string& areaName,
                                             std::vector<Record>& records) const {
  // An area outside the row adds no lines at all.
  if (area < 0 || area >= m_nCols) {
    return;
  }
  const CSyukeiCell& cell = Cell(0, area);
  Record values{areaName};
  if (m_bColumns[COLUMN_NOTICE_COUNT] != 0) {
    values.push_back(std::to_string(cell.nNoticeCount));
  }
  for (int column = COLUMN_AIR; column < SYUKEI_COLUMN_COUNT; ++column) {
    if (m_bColumns[column] != 0) {
      // The 合計 share that FormatValue returns is not needed for this kind and is dropped.
      FormatValue(0, area, cell.ColumnValue(column), values);
    }
  }
  records.push_back(std::move(values));

  Record shareLine{"割合"};
  // This loop starts at column 0, so a selected 届出数 gets an empty field and the 割合 line stays
  // aligned with the value line and the header.
  for (int column = 0; column < SYUKEI_COLUMN_COUNT; ++column) {
    if (m_bColumns[column] != 0) {
      shareLine.push_back(GetShareText(area, column));
    }
  }
  records.push_back(std::move(shareLine));
}
