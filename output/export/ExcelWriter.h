#pragma once
// One xlsx workbook with one worksheet, written row by row while a job runs. The library
// keeps only the current row in memory and writes the file when the workbook is closed.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;

class ExcelWriter {
 public:
  // An empty name gives a writer without workbook: it creates and deletes nothing, and every
  // row it is asked to write fails.
  explicit ExcelWriter(const std::filesystem::path& fileName);
  // Closes the workbook when Close() has not been called.
  virtual ~ExcelWriter();
  ExcelWriter(const ExcelWriter&) = delete;
  ExcelWriter& operator=(const ExcelWriter&) = delete;

  bool HasWorkbook() const { return m_pWorkbook != nullptr; }
  const std::filesystem::path& GetFileName() const { return m_strFileName; }

  // Row `row` (from 0, ascending from call to call) from a UTF-8 line with TABs between cells.
  bool WriteRow(int row, std::string_view line);
  // Row `row` from UTF-8 cells.
  bool WriteCells(int row, const std::vector<std::string>& cells);

  // The output is to be discarded: the close writes nothing and removes the file.
  void SetDeleteOnClose(bool deleteOnClose) { m_bDeleteOnClose = deleteOnClose; }

  // Writes the file (or discards it, see SetDeleteOnClose). False when the file could not be
  // written whole; what the library left of it is then removed. A writer without workbook
  // closes successfully only when it was given no name.
  bool Close();

 private:
  std::filesystem::path m_strFileName;
  lxw_workbook* m_pWorkbook = nullptr;
  lxw_worksheet* m_pWorksheet = nullptr;
  bool m_bDeleteOnClose = false;
  bool m_bClosed = false;
};
