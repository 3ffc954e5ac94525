#pragma once
// An export file of cp932 text: records as quoted comma-separated lines, basic-file lines as
// they stand, every line ending in CR LF.
#include "output/export/COutputFile.h"
#include "platform/text_lines.h"

class CTextOutputFile : public COutputFile {
 public:
  using COutputFile::COutputFile;

  bool Open() override;
  bool WriteRecord(const std::vector<std::string>& fields) override;
  // Lines formatted already, each ending in CR LF.
  bool WriteText(std::string_view lines) { return m_writer.Write(lines); }
  // Appends a line of a basic file as the store holds it, line end included or not, ending
  // in CR LF.
  static void AppendBasicLine(std::string_view line, std::string& text);
  bool Close() override;
  void Discard() override;

 private:
  platform::LineWriter m_writer;
  std::string m_line;  // reused for every record
};
