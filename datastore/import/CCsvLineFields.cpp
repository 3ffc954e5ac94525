#include "datastore/import/CCsvLineFields.h"

#include <algorithm>

#include "datastore/helpers/csv_reader.h"
#include "platform/cp932.h"

namespace {

// Bytes a field takes in the line: a quoted field adds its two quotes and doubles the quotes
// inside it.
std::size_t RawLength(std::string_view rest, std::string_view field) {
  if (rest.empty() || rest.front() != '"') {
    return field.size();
  }
  return field.size() + static_cast<std::size_t>(std::count(field.begin(), field.end(), '"')) + 2;
}

}  // namespace

void CCsvLineFields::Split(std::string_view line, int columns) {
  m_nCount = 0;
  std::size_t position = 0;
  while (m_nCount < columns) {
    if (static_cast<std::size_t>(m_nCount) == m_fields.size()) {
      m_fields.emplace_back();
      m_unquoted.emplace_back();
    }
    const auto column = static_cast<std::size_t>(m_nCount);
    std::string_view& field = m_fields[column];
    const std::string_view rest = line.substr(std::min(position, line.size()));
    std::string& copy = m_unquoted[column];
    if (ReadCsvField(rest, copy, field) < 0) {
      return;  // this field and every later one are unreadable
    }
    if (!m_bViewsLine && field.data() != copy.data()) {
      copy.assign(field);
      field = copy;
    }
    ++m_nCount;
    position += RawLength(rest, field);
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
