#pragma once
// An export file as an xlsx workbook: every record or basic-file line is one row whose
// cells are its fields, converted to UTF-8. Rows count from 0 in the order written.
#include <functional>
#include <memory>

#include "datastore/import/CCsvLineFields.h"
#include "output/export/COutputFile.h"
#include "output/export/ExcelWriter.h"

class CExcelOutputFile : public COutputFile {
 public:
  // `whileWorking` is called while the workbook waits for its helpers and at each step of its
  // close, and may throw to stop the writing (see ExcelWriter).
  CExcelOutputFile(std::filesystem::path path, std::function<void()> whileWorking)
      : COutputFile(std::move(path)), m_whileWorking(std::move(whileWorking)) {}

  bool Open() override;
  bool WriteRecord(const std::vector<std::string>& fields) override;
  bool WriteBasicLine(std::string_view line) override;
  bool Close() override;
  void Discard() override;

 private:
  std::function<void()> m_whileWorking;
  std::unique_ptr<ExcelWriter> m_writer;
  int m_nRow = 0;
  bool m_bClosed = false;
  CCsvLineFields m_lineFields;        // reused for every line
  std::vector<std::string> m_cells;   // reused for every row
};
