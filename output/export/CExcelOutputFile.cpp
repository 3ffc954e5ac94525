/*
 * Writes an export as an xlsx workbook through ExcelWriter, behind a file replacement. Open begins
 * the replacement and creates the writer on its write path. Each record, or block of rows
 * formatted elsewhere, advances the row count before its XML goes to the writer. Discard, unless
 * Close ran first, has the writer delete its file, then abandons the replacement.
 */
#include "output/export/CExcelOutputFile.h"

bool CExcelOutputFile::Open() {
  if (!m_replacement.Begin()) {
    return false;
  }
  m_writer = std::make_unique<ExcelWriter>(m_replacement.WritePath(), m_whileWorking,
                                           m_nCompressionThreads);
  m_nRow = 0;
  return m_writer->HasWorkbook();
}

bool CExcelOutputFile::WriteRecord(const std::vector<std::string>& fields) {
  if (m_writer == nullptr) {
    return false;
  }
  m_xml.clear();
  const bool ok = m_format.AppendRecord(m_xml, m_nRow, fields);
  m_format.EndRow(m_xml);
  IncludeCells(m_format.Sheet());
  return WriteRowsXml(m_xml, 1) && ok;
}

bool CExcelOutputFile::WriteRowsXml(std::string_view xml, int rows) {
  // The count advances even when the writer is missing or fails, so the numbering of later rows
  // stays in step.
  m_nRow += rows;
  return m_writer != nullptr && m_writer->WriteRowsXml(xml);
}

void CExcelOutputFile::IncludeCells(const XlsxSheetXml& formatted) {
  if (m_writer != nullptr) {
    m_writer->IncludeCells(formatted);
  }
}

bool CExcelOutputFile::Close() {
  m_bClosed = true;
  return m_writer != nullptr && m_writer->Close();
}

void CExcelOutputFile::Discard() {
  if (m_writer != nullptr && !m_bClosed) {
    m_writer->SetDeleteOnClose(true);
    m_writer->Close();
  }
  m_replacement.Abandon();
}
