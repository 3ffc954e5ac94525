#pragma once
// An xlsx workbook checked beyond what a reader forgives: Debian's python3 runs
// tests/output/data/check_xlsx.py over its package (every entry's CRC and headers, content
// types, relationships) and compares its parts with those of the workbook the xlsx library
// writes whole for the cells a reader sees in it. Shared by the test modules that write
// workbooks.
#include <xlsxwriter.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/cp932.h"
#include "xlsx_cells.h"

// The lines check_xlsx.py prints for `path`, compared with `reference` when one is given.
inline std::vector<std::string> XlsxPackageProblems(const std::filesystem::path& path,
                                                    const std::filesystem::path& reference = {}) {
  const std::filesystem::path checker =
      std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/output/data/check_xlsx.py";
  std::string command = "/usr/bin/python3 '" + checker.string() + "' '" + path.string() + "'";
  if (!reference.empty()) {
    command += " '" + reference.string() + "'";
  }
  std::vector<std::string> problems;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
      problems.emplace_back(line);
    }
    EXPECT_EQ(pclose(pipe), 0) << "the checker could not read " << path;
  }
  return problems;
}

// The workbook the library writes whole with `rows` of cp932 cells as strings, stating the
// local time `written` as its time, as the program writes its workbooks (constant memory,
// so every string inline).
inline void WriteXlsxWithLibrary(const std::filesystem::path& path,
                                 const std::vector<std::vector<std::string>>& rows,
                                 const platform::LocalTime& written) {
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
  ASSERT_NE(workbook, nullptr);
  lxw_doc_properties properties = {};
  properties.created = platform::TimeOf(written);
  workbook_set_properties(workbook, &properties);
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      const std::string cell = platform::Cp932ToUtf8(rows[row][column]);
      worksheet_write_string(worksheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                             cell.c_str(), nullptr);
    }
  }
  ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

// What is wrong with the workbook at `path`, written while the clock was fixed at `written`:
// the problems of its package, and every part that differs from the library's workbook of
// the cells a reader sees in it, written beside it for the while. A cell text that itself holds a
// run _xHHHH_ would differ, since the program escapes such a run and the library does not.
inline std::vector<std::string> XlsxProblemsAgainstLibrary(const std::filesystem::path& path,
                                                           const platform::LocalTime& written) {
  std::filesystem::path reference = path;
  reference += ".library.xlsx";
  WriteXlsxWithLibrary(reference, ReadXlsxCells(path), written);
  std::vector<std::string> problems = XlsxPackageProblems(path, reference);
  std::filesystem::remove(reference);
  return problems;
}
