/*
 * Builds the inputs that the printing tests share. ViewOn prepares a view of one page with a fixed
 * print date and output-column flags. LoadNumberedTable writes and loads a numbered code table,
 * and MakeIndustryResult puts such a table together with a one-area industry result.
 */
#include "syukei_print_fixture.h"

#include <cstdio>
#include <fstream>

namespace aggregation_test {

ViewPrintState ViewOn(const COutputSettings& settings, int page,
                      const std::array<int, 10>& columns) {
  ViewPrintState view;
  view.m_printSettings = settings;
  view.m_nCurrentPrintPage = page;
  view.m_strPrintDate = "2026/12/14";
  view.m_syukeiPrintLayout = columns;
  return view;
}

void LoadNumberedTable(CSearchTypeMaster& table, const std::filesystem::path& path, int count,
                       const char* format) {
  std::ofstream file(path, std::ios::binary);
  for (int record = 1; record <= count; ++record) {
    char line[64];
    // The record number fills both fields, so "%02d,県%02d" with record 3 gives "03,県03".
    std::snprintf(line, sizeof line, format, record, record);
    // Binary mode keeps the CRLF line endings byte for byte.
    file << line << "\r\n";
  }
  // The file is closed before loading so that every line has been flushed to disk.
  file.close();
  table.Load(2, path, "");
}

void MakeIndustryResult(const std::filesystem::path& folder, int count, CSyukeiItem& item,
                        CTotalDataSyukeiIndustry& result) {
  LoadNumberedTable(item.m_mstIndustry, folder / "industry.csv", count, "%04d,業種%03d");
  item.m_nKind = SYUKEI_INDUSTRY;
  item.m_nArea = AREA_NATION;
  result.SetCondition(&item);
  result.Create(1, count);
  // Industry i gets i kg, so the totals grow evenly; with 47 industries they sum to 1128.
  for (int col = 0; col < count; ++col) result.Cell(0, col).dAmounts[MEDIUM_AIR] = col + 1;
  result.CalcTotals();
}

}  // namespace aggregation_test
