#pragma once
// One xlsx workbook with one worksheet, written row by row while a job runs. The sheet's XML
// is compressed in pieces on the job's other threads as the rows come and goes to the file
// at once, so neither the rows nor a long close are left for the end; the close adds the
// workbook's other parts.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "output/export/ParallelDeflate.h"
#include "output/export/xlsx_package.h"
#include "output/export/xlsx_sheet_xml.h"
#include "platform/work_chunks.h"

class ExcelWriter {
 public:
  // An empty name gives a writer without workbook: it creates and deletes nothing, and every
  // row it is asked to write fails. `whileWorking` is called while the writer waits for its
  // helpers, and at each step of the close; it may throw to stop the writing, which then
  // removes the file. The sheet is compressed on `compressionThreads` threads beside the
  // caller's: by default the job's other threads, for a caller that formats every row itself.
  explicit ExcelWriter(const std::filesystem::path& fileName,
                       std::function<void()> whileWorking = {},
                       int compressionThreads = platform::WorkThreads() - 1);
  // Closes the workbook when Close() has not been called (without calling whileWorking).
  virtual ~ExcelWriter();
  ExcelWriter(const ExcelWriter&) = delete;
  ExcelWriter& operator=(const ExcelWriter&) = delete;

  bool HasWorkbook() const { return m_nFile >= 0; }

  // Row `row` (from 0, ascending from call to call) from a UTF-8 line with TABs between
  // cells; an empty piece leaves its cell empty. False when any cell was refused.
  bool WriteRow(int row, std::string_view line);
  // Whole rows formatted apart as the sheet's XML (XlsxRowFormat), after the rows written
  // before; false when the file could not be written.
  bool WriteRowsXml(std::string_view xml);
  // Waits until the rows written so far that make whole pieces are compressed and in the file,
  // and lets the compression threads go until further rows come, so that the job's threads
  // may turn to other work; false when the file could not be written.
  bool PauseCompression();
  // Takes the cells `formatted` formatted into the sheet's range.
  void IncludeCells(const XlsxSheetXml& formatted) { m_sheet.Include(formatted); }

  // The output is to be discarded: the close writes nothing and removes the file.
  void SetDeleteOnClose(bool deleteOnClose) { m_bDeleteOnClose = deleteOnClose; }

  // Writes the rest of the file (or discards it, see SetDeleteOnClose). False when the file
  // could not be written whole; what was written of it is then removed. A writer without
  // workbook closes successfully only when it was given no name.
  bool Close();

 private:
  // Hands the sheet's XML gathered so far to the compression once it is large enough.
  bool PassOnPiece();
  bool WriteRest();
  // Closes the file and removes it (a device is left).
  void Remove();

  std::filesystem::path m_strFileName;
  std::function<void()> m_whileWorking;
  int m_nFile = -1;
  XlsxPackage m_package;
  XlsxSheetXml m_sheet;
  std::string m_piece;  // the sheet's XML not yet handed on
  std::unique_ptr<ParallelDeflate> m_deflate;
  bool m_bFailed = false;
  bool m_bDeleteOnClose = false;
  bool m_bClosed = false;
};
