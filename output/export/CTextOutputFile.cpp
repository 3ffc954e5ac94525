#include "output/export/CTextOutputFile.h"

#include "output/export/quoted_csv_line.h"
#include "platform/paths.h"

bool CTextOutputFile::Open() {
  m_bOpened = m_writer.Open(GetPath());
  return m_bOpened;
}

bool CTextOutputFile::WriteRecord(const std::vector<std::string>& fields) {
  FormatQuotedCsvLine(fields, m_line);
  return m_writer.WriteLine(m_line);
}

bool CTextOutputFile::WriteBasicLine(std::string_view line) {
  // The last line of a file may lack its line end; without one the next record would be
  // glued to it.
  if (!line.empty() && line.back() == '\n') {
    return m_writer.Write(line);
  }
  if (!line.empty() && line.back() == '\r') {
    m_writer.Write(line);
    return m_writer.Write("\n");
  }
  return m_writer.WriteLine(line);
}

bool CTextOutputFile::Close() { return m_writer.Close(); }

void CTextOutputFile::Discard() {
  m_writer.Close();
  // Only what this file created or emptied is removed, and never a device such as /dev/full.
  if (m_bOpened) {
    platform::RemoveRegularFile(GetPath());
  }
}
