#include "output/export/CExcelOutputFile.h"

#include <algorithm>

#include "datastore/helpers/csv_reader.h"
#include "platform/cp932.h"

bool CExcelOutputFile::Open() {
  if (!m_replacement.Begin()) {
    return false;
  }
  m_writer = std::make_unique<ExcelWriter>(m_replacement.WritePath(), m_whileWorking);
  m_nRow = 0;
  return m_writer->HasWorkbook();
}

bool CExcelOutputFile::WriteRecord(const std::vector<std::string>& fields) {
  if (m_writer == nullptr) {
    return false;
  }
  m_cells.resize(fields.size());
  for (std::size_t index = 0; index < fields.size(); ++index) {
    m_cells[index] = platform::Cp932ToUtf8(fields[index]);
  }
  return m_writer->WriteCells(m_nRow++, m_cells);
}

bool CExcelOutputFile::WriteBasicLine(std::string_view line) {
  // Fields as the program's reader gives them: a quoted field keeps its commas, and the
  // line's end belongs to no cell. The import admits well-formed lines only.
  if (m_writer == nullptr) {
    return false;
  }
  m_lineFields.Split(line);
  m_cells.resize(static_cast<std::size_t>(std::max(1, CountCsvFields(line))));
  for (std::size_t column = 0; column < m_cells.size(); ++column) {
    m_cells[column] = platform::Cp932ToUtf8(m_lineFields.Field(static_cast<int>(column)));
  }
  return m_writer->WriteCells(m_nRow++, m_cells);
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
