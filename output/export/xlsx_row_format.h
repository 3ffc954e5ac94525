#pragma once
// The rows of an export's workbook as its sheet's XML: a record of cp932 fields, or a line of
// a basic file read as the program's CSV reader reads it, becomes one row whose cells are its
// fields in UTF-8. A job's threads each format ranges of rows with one of these, side by side,
// and hand the XML on in row order; each tracks the cells it formatted for the sheet's range.
#include <string>
#include <string_view>
#include <vector>

#include "datastore/import/CCsvLineFields.h"
#include "output/export/xlsx_sheet_xml.h"

class XlsxRowFormat {
 public:
  // Append row `row` (from 0) to `xml`, rows ascending from call to call; false when a cell
  // is refused (see XlsxSheetXml), the row's other cells being appended.
  bool AppendRecord(std::string& xml, int row, const std::vector<std::string>& fields);
  // The line's end (CR LF, or LF alone) belongs to no cell; a quoted field keeps its commas.
  bool AppendBasicLine(std::string& xml, int row, std::string_view lineWithEnd);
  // Ends the row appended last, so that the XML holds whole rows.
  void EndRow(std::string& xml) { m_sheet.EndRow(xml); }

  // The cells appended so far, for the sheet's range.
  const XlsxSheetXml& Sheet() const { return m_sheet; }

 private:
  XlsxSheetXml m_sheet;
  CCsvLineFields m_lineFields;  // reused for every line
};
