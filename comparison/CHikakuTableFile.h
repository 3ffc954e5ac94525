#pragma once
// The files of one output of a comparison table: CSV text in cp932 written line by line, or
// xlsx workbooks whose lines are gathered and written when their file is closed. A writer
// opens, adds and closes file after file; on the first failure it calls Fail, which removes
// every file this output created and keeps the path that failed.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_lines.h"

class CHikakuTableFile {
 public:
  // The cp932 fields of one line: quoted CSV fields, or the cells of a workbook row.
  using Record = std::vector<std::string>;

  explicit CHikakuTableFile(bool excel) : m_bExcel(excel) {}

  bool IsExcel() const { return m_bExcel; }
  // Starts the file `path`; the CSV file is created (an existing one replaced) at once.
  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return m_bOpen; }
  // A line of fields: each in double quotes with its own quotes doubled, or one cell each.
  bool AddRecord(const Record& fields);
  // A line of text as it stands: not quoted in CSV, one cell (none when empty) in a workbook.
  bool AddLine(std::string_view text);
  // Ends the file: closes the CSV file, or writes the gathered workbook.
  bool Close();
  // Removes every file of this output and returns false: the end of a failed output.
  bool Fail();
  const std::filesystem::path& FailedFile() const { return m_failed; }

 private:
  bool m_bExcel;
  bool m_bOpen = false;
  platform::LineWriter m_writer;
  std::vector<std::string> m_lines;  // UTF-8 lines of the open workbook
  std::string m_line;
  std::filesystem::path m_current;
  std::vector<std::filesystem::path> m_created;
  std::filesystem::path m_failed;
};
