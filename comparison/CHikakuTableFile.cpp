/*
 * Writes each file of one table output, either as CSV line by line through m_writer, or by
 * gathering UTF-8 lines in m_lines and writing the xlsx at Close. m_created records a CSV path as
 * soon as its file opens, and a workbook path only once it is written. That way Fail removes
 * exactly the files this output left on disk and remembers the one that failed.
 */
#include "comparison/CHikakuTableFile.h"

#include "output/export/ExcelAgent.h"
#include "output/export/quoted_csv_line.h"
#include "platform/cp932.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

bool CHikakuTableFile::Open(const fs::path& path) {
  m_current = path;
  m_lines.clear();
  if (!m_bExcel) {
    if (!m_writer.Open(path)) {
      return false;
    }
    // The CSV file exists from here on, so it is listed for removal before any line is written.
    m_created.push_back(path);
  }
  m_bOpen = true;
  return true;
}

bool CHikakuTableFile::AddRecord(const Record& fields) {
  if (!m_bExcel) {
    FormatQuotedCsvLine(fields, m_line);
    return m_writer.WriteLine(m_line);
  }
  m_line.clear();
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if (field > 0) {
      m_line += '\t';
    }
    m_line += fields[field];
  }
  // Workbook cells are joined by tabs and converted from cp932 to UTF-8; no quoting is applied.
  m_lines.push_back(platform::Cp932ToUtf8(m_line));
  return true;
}

bool CHikakuTableFile::AddLine(std::string_view text) {
  if (!m_bExcel) {
    return m_writer.WriteLine(text);
  }
  m_lines.push_back(platform::Cp932ToUtf8(text));
  return true;
}

bool CHikakuTableFile::Close() {
  m_bOpen = false;
  if (!m_bExcel) {
    return m_writer.Close();
  }
  ExcelAgent agent;
  // If writing the workbook fails, the path is not listed, so Fail removes only the earlier files.
  if (!agent.WriteXlsxFile(m_current, m_lines)) {
    return false;
  }
  m_created.push_back(m_current);
  m_lines.clear();
  return true;
}

bool CHikakuTableFile::Fail() {
  if (m_writer.IsOpen()) {
    m_writer.Discard();
  }
  m_bOpen = false;
  m_lines.clear();
  // Removes the CSVs and the written workbooks alike, then clears the list so a repeated Fail
  // removes nothing twice.
  for (const fs::path& file : m_created) {
    platform::RemoveRegularFile(file);
  }
  m_created.clear();
  m_failed = m_current;
  return false;
}
