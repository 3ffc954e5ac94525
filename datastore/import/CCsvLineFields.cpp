#include "datastore/import/CCsvLineFields.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "datastore/helpers/csv_byte_set.h"
#include "datastore/helpers/csv_reader.h"
#include "platform/cp932.h"

namespace {

using namespace std::string_view_literals;

// Bytes that end or break a field without quotes: a comma, a quote, CR (of CR LF) or NUL.
constexpr CsvByteSet kFieldBreaks(",\"\r\0"sv);

// The breaks of one line, marked 64 bytes at a time and kept while the fields are read from
// left to right.
class FieldBreaks {
 public:
  explicit FieldBreaks(std::string_view line) : m_line(line) {}

  // The first position from `position` on that holds a break, or the line's end.
  std::size_t Next(std::size_t position) {
    while (position < m_line.size()) {
      if (position < m_from || position >= m_from + 64) {
        m_from = position;
        m_marks = kFieldBreaks.Mark64(m_line, position);
      }
      const std::uint64_t marks = m_marks >> (position - m_from);
      if (marks != 0) {
        return position + static_cast<std::size_t>(__builtin_ctzll(marks));
      }
      position = m_from + 64;
    }
    return m_line.size();
  }

 private:
  std::string_view m_line;
  std::size_t m_from = std::numeric_limits<std::size_t>::max();
  std::uint64_t m_marks = 0;
};

// Bytes a field takes in the line: a quoted field adds its two quotes and doubles the quotes
// inside it.
std::size_t QuotedLength(std::string_view field) {
  return field.size() + static_cast<std::size_t>(std::count(field.begin(), field.end(), '"')) + 2;
}

}  // namespace

void CCsvLineFields::Split(std::string_view line, int columns) {
  m_nCount = 0;
  FieldBreaks breaks(line);
  std::size_t position = 0;
  while (m_nCount < columns) {
    if (static_cast<std::size_t>(m_nCount) == m_fields.size()) {
      m_fields.emplace_back();
      m_unquoted.emplace_back();
    }
    const auto column = static_cast<std::size_t>(m_nCount);
    std::string_view& field = m_fields[column];
    if (position < line.size() && line[position] == '"') {
      if (ReadCsvField(line.substr(position), m_unquoted[column], field) < 0) {
        return;  // this field and every later one are unreadable
      }
      position += QuotedLength(field);
    } else {
      // As ReadCsvField reads a field without quotes: a lone CR is data.
      std::size_t end = breaks.Next(position);
      while (end < line.size() && line[end] == '\r' &&
             (end + 1 == line.size() || line[end + 1] != '\n')) {
        end = breaks.Next(end + 1);
      }
      if (end < line.size() && line[end] == '"') {
        return;
      }
      field = line.substr(position, end - position);
      if (!m_bViewsLine) {
        std::string& copy = m_unquoted[column];
        copy.assign(field);
        field = copy;
      }
      position = end;
    }
    ++m_nCount;
    // Only a comma leads to a further field; the line's end or anything else ends the line.
    if (position >= line.size() || line[position] != ',') {
      return;
    }
    ++position;
  }
}

std::string_view CCsvLineFields::WholeField(int column) const {
  if (column < 0 || column >= m_nCount) {
    return {};
  }
  return m_fields[static_cast<std::size_t>(column)];
}

std::string_view CCsvLineFields::Field(int column) const {
  const std::string_view field = WholeField(column);
  constexpr std::size_t kMaxBytes = kFieldBufferSize - 1;
  if (field.size() <= kMaxBytes) {
    return field;
  }
  // A double-byte character that the cut would split is left out whole.
  return field.substr(0, platform::CharacterStart(field, kMaxBytes));
}
