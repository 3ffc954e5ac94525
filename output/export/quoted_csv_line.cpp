#include "output/export/quoted_csv_line.h"

#include <algorithm>
#include <cstring>

namespace {

// A field longer than this is copied between its quotes with the library's block copy; a
// shorter one byte by byte.
constexpr std::size_t kShortField = 32;

}  // namespace

void FormatQuotedCsvLine(const std::vector<std::string>& fields, std::string& line) {
  line.clear();
  AppendQuotedCsvLine(fields, line);
}

void AppendQuotedCsvLine(const std::vector<std::string>& fields, std::string& text) {
  QuotedCsvText record(text);
  for (const std::string& field : fields) {
    record.Field(field);
  }
  record.EndRecord(false);
}

void QuotedCsvText::Grow(std::size_t bytes) {
  // Growing by at least what is written already keeps the text's zero filling in proportion
  // to its length.
  m_text.resize(m_nUsed + std::max(bytes, m_nUsed));
}

// No trail byte of cp932 is a quote, so a quote is doubled wherever it stands.
char* QuotedCsvText::CopyDoublingQuotes(std::string_view field, char* out) {
  if (field.size() <= kShortField) {
    for (const char byte : field) {
      *out++ = byte;
      if (byte == '"') {
        *out++ = '"';
      }
    }
    return out;
  }
  const char* rest = field.data();
  std::size_t left = field.size();
  while (const void* quote = std::memchr(rest, '"', left)) {
    const auto part = static_cast<std::size_t>(static_cast<const char*>(quote) - rest) + 1;
    std::memcpy(out, rest, part);
    out += part;
    *out++ = '"';
    rest += part;
    left -= part;
  }
  std::memcpy(out, rest, left);
  return out + left;
}

void QuotedCsvText::EndRecord(bool lineEnd) {
  if (lineEnd) {
    char* out = Room(2);
    out[0] = '\r';
    out[1] = '\n';
    m_nUsed += 2;
  }
  m_bInRecord = false;
}
