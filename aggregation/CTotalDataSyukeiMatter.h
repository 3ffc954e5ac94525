#pragma once
// The aggregation by substance (物質別): one row per area, one cell per substance. Cells of
// the dioxins hold their amounts in mg-TEQ (nUnitFlag set).
#include "aggregation/CTotalDataSyukei.h"

class CTotalDataSyukeiMatter : public CTotalDataSyukei {
 public:
  // `rows` areas of `cols` substances each.
  void Create(int rows, int cols) override;
  void AddAreaRecords(int area, const std::string& areaName,
                      std::vector<Record>& records) const override;
  // An mg-TEQ amount counts as kilograms (× 0.000001) in a 合計 of kilograms; a table of
  // dioxins alone ("(mg-TEQ)") adds its 合計 in mg-TEQ.
  double FormatValue(int row, int col, double value, Record& record) const override;
  double InTotalUnit(const CSyukeiCell& cell, double amount) const override;

 protected:
  const char* GetKindWord() const override { return "物質"; }
  bool CsvAreaEndsWithLineEnd() const override { return false; }
  // The whole country opens its part of a one-file output with an empty line.
  std::string GetCsvAreaLine(int area, const std::string& areaName) const override;
  // "number name", the number with its counterpart of the other numbering era.
  std::string GetItemLabel(const CSyukeiCell& cell) const override;
};
