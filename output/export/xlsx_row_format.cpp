#include "output/export/xlsx_row_format.h"

#include <algorithm>

#include "datastore/helpers/csv_reader.h"
#include "datastore/import/basic_file_lines.h"
#include "platform/cp932.h"

bool XlsxRowFormat::AppendRecord(std::string& xml, int row,
                                 const std::vector<std::string>& fields) {
  bool ok = true;
  for (std::size_t column = 0; column < fields.size(); ++column) {
    ok = m_sheet.AppendCell(xml, row, static_cast<int>(column),
                            platform::Cp932ToUtf8(fields[column])) &&
         ok;
  }
  return ok;
}

bool XlsxRowFormat::AppendBasicLine(std::string& xml, int row, std::string_view lineWithEnd) {
  // The reader ends a line at its CR LF, not at an LF alone.
  const std::string_view line = WithoutLoneLineFeed(lineWithEnd);
  // The import admits well-formed lines only.
  m_lineFields.Split(line);
  const int columns = std::max(1, CountCsvFields(line));
  bool ok = true;
  for (int column = 0; column < columns; ++column) {
    ok = m_sheet.AppendCell(xml, row, column, platform::Cp932ToUtf8(m_lineFields.Field(column))) &&
         ok;
  }
  return ok;
}
