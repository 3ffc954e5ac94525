#pragma once
// An export file as an xlsx workbook: every record is one row whose cells are its fields,
// converted to UTF-8. Rows count from 0 in the order written; the rows of ranges formatted
// apart on a job's threads (XlsxRowFormat) follow the rows written before them.
#include <functional>
#include <memory>
#include <string>

#include "output/export/COutputFile.h"
#include "output/export/ExcelWriter.h"
#include "output/export/xlsx_row_format.h"
#include "platform/work_chunks.h"

class CExcelOutputFile : public COutputFile {
 public:
  // `whileWorking` is called while the workbook waits for its helpers and at each step of its
  // close, and may throw to stop the writing; the sheet is compressed on `compressionThreads`
  // threads beside the writing one, by default the job's other threads (see ExcelWriter).
  CExcelOutputFile(std::filesystem::path path, std::function<void()> whileWorking,
                   int compressionThreads = platform::WorkThreads() - 1)
      : COutputFile(std::move(path)),
        m_whileWorking(std::move(whileWorking)),
        m_nCompressionThreads(compressionThreads) {}

  bool Open() override;
  bool WriteRecord(const std::vector<std::string>& fields) override;
  bool Close() override;
  void Discard() override;

  int RowsWritten() const { return m_nRow; }
  // `rows` whole rows, numbered from RowsWritten() on.
  bool WriteRowsXml(std::string_view xml, int rows);
  // The rows written so far are in the file, as far as ExcelWriter::PauseCompression goes, and
  // the compression threads are let go; false when the file could not be written.
  bool PauseCompression() { return m_writer != nullptr && m_writer->PauseCompression(); }
  // Takes the cells a format formatted into the sheet's range, once its rows are written.
  void IncludeCells(const XlsxSheetXml& formatted);

 private:
  std::function<void()> m_whileWorking;
  int m_nCompressionThreads;
  std::unique_ptr<ExcelWriter> m_writer;
  int m_nRow = 0;
  bool m_bClosed = false;
  XlsxRowFormat m_format;  // the rows written one by one
  std::string m_xml;       // reused for every row
};
