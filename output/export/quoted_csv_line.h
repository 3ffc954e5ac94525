#pragma once
// The comma form of a record as the export writes it.
#include <string>
#include <string_view>
#include <vector>

// The fields, each in double quotes with its own quotes doubled, separated by commas, so that
// the program's CSV reader gives back exactly these fields. No line end is added.
void FormatQuotedCsvLine(const std::vector<std::string>& fields, std::string& line);
// The same line appended to `text`.
void AppendQuotedCsvLine(const std::vector<std::string>& fields, std::string& text);

// Appends records field by field in that comma form to a long text (the lines of an export
// range), writing each field in one pass into room made ahead in the text instead of
// appending its pieces one by one. The text holds exactly what was written once the writer
// ends.
class QuotedCsvText {
 public:
  explicit QuotedCsvText(std::string& text) : m_text(text), m_nUsed(text.size()) {}
  ~QuotedCsvText() { m_text.resize(m_nUsed); }
  QuotedCsvText(const QuotedCsvText&) = delete;
  QuotedCsvText& operator=(const QuotedCsvText&) = delete;

  // The next field of the current record.
  void Field(std::string_view field) {
    // At most: a comma, two quotes and every byte doubled.
    char* out = Room(2 * field.size() + 3);
    if (m_bInRecord) {
      *out++ = ',';
    }
    *out++ = '"';
    out = CopyDoublingQuotes(field, out);
    *out++ = '"';
    m_nUsed = static_cast<std::size_t>(out - m_text.data());
    m_bInRecord = true;
  }
  // Ends the record; with `lineEnd`, CR LF follows it. The next field begins a new record.
  void EndRecord(bool lineEnd);

 private:
  // Makes room for `bytes` more bytes after those written and returns where they go.
  char* Room(std::size_t bytes) {
    if (m_text.size() - m_nUsed < bytes) {
      Grow(bytes);
    }
    return m_text.data() + m_nUsed;
  }
  void Grow(std::size_t bytes);
  // Copies `field` to `out` with each quote doubled; returns the end of what it wrote.
  static char* CopyDoublingQuotes(std::string_view field, char* out);

  std::string& m_text;
  std::size_t m_nUsed;
  bool m_bInRecord = false;
};
