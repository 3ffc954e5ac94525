#pragma once
// Writes xlsx workbooks from lines whose cells are separated by TAB characters: one row of a
// workbook's single worksheet per line, every cell a string without format. The result
// windows hand it all lines of a file at once; the export writes row by row through
// ExcelWriter, which this writer uses too.
#include <filesystem>
#include <string>
#include <vector>

class ExcelAgent {
 public:
  virtual ~ExcelAgent() = default;

  // One workbook with line i as row i. True only when the file was written whole; on any
  // failure no file is left.
  bool WriteXlsxFile(const std::filesystem::path& fileName, const std::vector<std::string>& lines);
};
