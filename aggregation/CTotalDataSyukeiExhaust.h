#pragma once
// The aggregation by destination (排出先別): one row whose cells are the areas, each with the
// six amounts, their totals and the share of each in the area's overall total.
#include "aggregation/CTotalDataSyukei.h"

class CTotalDataSyukeiExhaust : public CTotalDataSyukei {
 public:
  static constexpr int kShareCount = 8;

  // One row of `cols` cells, cell j standing for the j-th area.
  void Create(int rows, int cols) override;
  int GetAreaCount() const override { return m_nCols; }
  // The area's record is the one its cell stands for, wherever a sort has moved the cell.
  int GetAreaRecord(int area) const override;
  // The shares of the area's cell in percent of its overall total (0 when that is not
  // positive): 0 to 5 the six amounts, each rounded at two decimals; 6 the release share
  // (0 to 3 added), 7 the transfer share (4 and 5 added). Taken from the cell, so they
  // always belong to the area beside them.
  void GetShares(int area, double shares[kShareCount]) const;
  // The 割合 line's text under a SyukeiColumn: "%.1f" of the column's share, "100.0" under
  // 排出・移動量合計, empty under 届出数.
  std::string GetShareText(int area, int column) const;
  // A share in percent as the 割合 line prints it: rounded half away from zero at one decimal
  // (45.25 -> "45.3"); the pie's labels print theirs so too.
  static std::string FormatShare(double share);

  // The value line and the 割合 line of the area.
  void AddAreaRecords(int area, const std::string& areaName,
                      std::vector<Record>& records) const override;

 protected:
  const char* GetKindWord() const override { return "排出量"; }
  bool CsvAreaEndsWithLineEnd() const override { return true; }
};
