#include "output/export/ExcelWriter.h"

#include <xlsxwriter.h>

#include "output/export/ExcelAgent.h"
#include "platform/paths.h"

ExcelWriter::ExcelWriter(const std::filesystem::path& fileName) : m_strFileName(fileName) {
  if (m_strFileName.empty()) {
    return;
  }
  // Rows go to a temporary file as they are written, so a large export holds no rows.
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  m_pWorkbook = workbook_new_opt(m_strFileName.c_str(), &options);
  if (m_pWorkbook != nullptr) {
    m_pWorksheet = workbook_add_worksheet(m_pWorkbook, nullptr);
    if (m_pWorksheet == nullptr) {
      lxw_workbook_free(m_pWorkbook);
      m_pWorkbook = nullptr;
    }
  }
}

ExcelWriter::~ExcelWriter() {
  if (!m_bClosed) {
    Close();
  }
}

bool ExcelWriter::WriteRow(int row, std::string_view line) {
  return m_pWorksheet != nullptr && ExcelAgent::WriteRow(m_pWorksheet, row, line);
}

bool ExcelWriter::WriteCells(int row, const std::vector<std::string>& cells) {
  return m_pWorksheet != nullptr && ExcelAgent::WriteCells(m_pWorksheet, row, cells);
}

bool ExcelWriter::Close() {
  m_bClosed = true;
  if (m_pWorkbook == nullptr) {
    return m_strFileName.empty();
  }
  lxw_workbook* workbook = m_pWorkbook;
  m_pWorkbook = nullptr;
  m_pWorksheet = nullptr;
  if (m_bDeleteOnClose) {
    lxw_workbook_free(workbook);
    platform::RemoveRegularFile(m_strFileName);
    return true;
  }
  if (workbook_close(workbook) != LXW_NO_ERROR) {
    platform::RemoveRegularFile(m_strFileName);
    return false;
  }
  return true;
}
