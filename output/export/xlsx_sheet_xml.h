#pragma once
// The rows of a workbook's worksheet as the sheet part's XML: every cell an inline string, the
// cells of a row in one <row> element, rows and cells in the order written. Tracks the range
// the cells cover for the sheet's dimension. The limits are those of an xlsx sheet: a cell
// beyond them, or a text longer than a cell holds, is refused.
#include <cstddef>
#include <string>
#include <string_view>

class XlsxSheetXml {
 public:
  static constexpr int kRows = 1048576;
  static constexpr int kColumns = 16384;
  static constexpr std::size_t kCellCharacters = 32767;

  // Appends cell `column` of row `row` holding the UTF-8 `text` to `xml`; rows ascend from
  // call to call, and columns within a row. An empty text leaves the cell empty and writes
  // nothing, and so does a text from its first NUL byte on. False when the cell is refused;
  // nothing is then appended.
  bool AppendCell(std::string& xml, int row, int column, std::string_view text);
  // Appends the end of the row being written, if any.
  void EndRow(std::string& xml);
  // Takes the cells another one wrote (rows of the same sheet formatted apart) into the range.
  void Include(const XlsxSheetXml& other);

  // The range the written cells cover ("A1" for none), as the sheet's dimension names it.
  std::string Dimension() const;

  // The part's XML before the rows, naming Dimension(); of the same length whatever the
  // range, so that the opening written before the rows can be written again after them.
  std::string Opening() const;
  // The part's XML after the rows.
  static std::string_view Closing();

 private:
  int m_nOpenRow = -1;  // the row whose element is open, -1 for none
  int m_nFirstRow = kRows;
  int m_nLastRow = 0;
  int m_nFirstColumn = kColumns;
  int m_nLastColumn = 0;
};
