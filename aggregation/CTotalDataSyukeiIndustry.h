#pragma once
// The aggregation by main industry (業種別): one row per area, one cell per industry.
#include "aggregation/CTotalDataSyukei.h"

class CTotalDataSyukeiIndustry : public CTotalDataSyukei {
 public:
  // `rows` areas of `cols` industries each.
  void Create(int rows, int cols) override;
  // The first N item lines of the area's row in their current order, then their 合計.
  void AddAreaRecords(int area, const std::string& areaName,
                      std::vector<Record>& records) const override;

 protected:
  const char* GetKindWord() const override { return "業種"; }
  bool CsvAreaEndsWithLineEnd() const override { return false; }
};
