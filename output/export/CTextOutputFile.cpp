#include "output/export/CTextOutputFile.h"

#include "output/export/quoted_csv_line.h"

bool CTextOutputFile::Open() {
  return m_replacement.Begin() && m_writer.Open(m_replacement.WritePath());
}

bool CTextOutputFile::WriteRecord(const std::vector<std::string>& fields) {
  FormatQuotedCsvLine(fields, m_line);
  return m_writer.WriteLine(m_line);
}

void CTextOutputFile::AppendBasicLine(std::string_view line, std::string& text) {
  text += line;
  // The last line of a file may lack its line end; without one the next record would be
  // glued to it.
  if (line.empty() || line.back() != '\n') {
    text += line.empty() || line.back() != '\r' ? "\r\n" : "\n";
  }
}

bool CTextOutputFile::Close() { return m_writer.Close(); }

void CTextOutputFile::Discard() {
  m_writer.Close();
  m_replacement.Abandon();
}
