#pragma once
// Writes xlsx workbooks from lines whose cells are separated by TAB characters: one row of a
// workbook's single worksheet per line, every cell a string without format. The result
// windows hand it all lines of a file at once; the export writes row by row through
// ExcelWriter, which uses the same row writer.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct lxw_worksheet;

class ExcelAgent {
 public:
  virtual ~ExcelAgent() = default;

  // Cuts the UTF-8 line at each TAB and writes the pieces as cells 0, 1, 2 ... of `row`; an
  // empty piece leaves its cell empty. False when the library refused any cell.
  static bool WriteRow(lxw_worksheet* worksheet, int row, std::string_view line);
  // Writes the UTF-8 cells as cells 0, 1, 2 ... of `row`; false when any was refused.
  static bool WriteCells(lxw_worksheet* worksheet, int row, const std::vector<std::string>& cells);

  // One workbook with line i as row i. True only when the file was written whole; on any
  // failure no file is left.
  bool WriteXlsxFile(const std::filesystem::path& fileName, const std::vector<std::string>& lines);
  // WriteXlsxFile for each entry in the order of the names; stops at the first failure.
  bool WriteXlsxFiles(const std::map<std::filesystem::path, std::vector<std::string>>& files);
};
