#include "datastore/helpers/csv_reader.h"

#include <algorithm>

#include "datastore/helpers/csv_byte_set.h"

namespace {

// The byte at `position`, or NUL past the end: the end of the view acts as the line's NUL.
char At(std::string_view line, std::size_t position) {
  return position < line.size() ? line[position] : '\0';
}

bool IsCrLf(std::string_view line, std::size_t position) {
  return At(line, position) == '\r' && At(line, position + 1) == '\n';
}

// Line end as CountCsvFields sees it.
bool EndsCountedLine(char byte) { return byte == '\0' || byte == '\n' || byte == '\r'; }

using namespace std::string_view_literals;
// Counting: NUL, LF and CR end the line, a comma the field, a quote breaks or closes it.
constexpr CsvByteSet kCountedUnquoted(",\"\r\n\0"sv);
constexpr CsvByteSet kCountedQuoted("\"\r\n\0"sv);
// Reading: NUL and CR LF end the line (a lone CR or LF is data).
constexpr CsvByteSet kReadUnquoted(",\"\r\0"sv);
constexpr CsvByteSet kReadQuoted("\"\r\0"sv);

}  // namespace

int CountCsvFields(std::string_view line) { return ScanCsvLine(line, nullptr, 0).count; }

CsvLineScan ScanCsvLine(std::string_view line, std::uint32_t* starts, int maxStarts) {
  std::size_t position = 0;
  int count = 0;
  for (;;) {
    if (count < maxStarts) {
      starts[count] = static_cast<std::uint32_t>(position);
    }
    ++count;
    if (At(line, position) == '"') {
      ++position;
      for (;;) {
        position = kCountedQuoted.Find(line, position);
        const char byte = At(line, position);
        if (EndsCountedLine(byte)) {
          return {-1, position};  // the quote is never closed
        }
        const char next = At(line, position + 1);
        if (next == '"') {
          position += 2;
        } else if (next == ',') {
          position += 2;
          break;
        } else if (EndsCountedLine(next)) {
          return {count, position + 1};
        } else {
          return {-1, position};
        }
      }
    } else {
      position = kCountedUnquoted.Find(line, position);
      const char byte = At(line, position);
      if (EndsCountedLine(byte)) {
        return {count, position};
      }
      if (byte == '"') {
        return {-1, position};
      }
      ++position;  // past the comma
    }
  }
}

std::string_view ScannedCsvField(std::string_view line, const std::uint32_t* starts,
                                 const CsvLineScan& scan, int column, std::string& copy) {
  const std::size_t start = starts[column];
  // A comma follows the field: the scan met no NUL, CR or LF before it, so neither would the
  // copy.
  if (column + 1 < scan.count && line[start] != '"') {
    return line.substr(start, starts[column + 1] - 1 - start);
  }
  CopyCsvField(line.substr(std::min(start, line.size())), copy);
  return copy;
}

int GetCsvField(std::string_view line, int index, std::string& field) {
  field.clear();
  if (At(line, 0) == '\0' || IsCrLf(line, 0)) {
    return 1;
  }
  std::size_t position = 0;
  for (int skipped = 0; skipped < index; ++skipped) {
    if (At(line, position) == '"') {
      ++position;
      for (;;) {
        position = kReadQuoted.Find(line, position);
        const char byte = At(line, position);
        if (byte == '\0' || IsCrLf(line, position)) {
          return -1;
        }
        if (byte == '"') {
          const char next = At(line, position + 1);
          if (next == '"') {
            position += 2;
            continue;
          }
          if (next == ',') {
            position += 2;
            break;
          }
          return -1;  // also the line's end right after a quoted last field
        }
        ++position;
      }
    } else {
      for (;;) {
        position = kReadUnquoted.Find(line, position);
        const char byte = At(line, position);
        if (byte == '\0' || byte == '"' || IsCrLf(line, position)) {
          return -1;
        }
        ++position;
        if (byte == ',') {
          break;
        }
      }
    }
  }
  return CopyCsvField(position < line.size() ? line.substr(position) : std::string_view(), field);
}

int CopyCsvField(std::string_view rest, std::string& field) {
  std::string_view view;
  const int result = ReadCsvField(rest, field, view);
  if (view.data() != field.data()) {
    field.assign(view);
  }
  return result;
}

int ReadCsvField(std::string_view rest, std::string& unquoted, std::string_view& field) {
  field = {};
  if (At(rest, 0) == '"') {
    unquoted.clear();
    std::size_t position = 1;
    for (;;) {
      const std::size_t run = kReadQuoted.Find(rest, position);
      unquoted.append(rest.substr(position, run - position));
      position = run;
      const char byte = At(rest, position);
      if (byte == '\0' || IsCrLf(rest, position)) {
        unquoted.clear();
        field = unquoted;
        return -1;
      }
      if (byte == '"') {
        if (At(rest, position + 1) != '"') {
          break;  // what follows the closing quote is not this function's concern
        }
        ++position;
      }
      unquoted.push_back(byte);
      ++position;
    }
    field = unquoted;
  } else {
    std::size_t position = 0;
    for (;;) {
      position = kReadUnquoted.Find(rest, position);
      const char byte = At(rest, position);
      if (byte == '\0' || byte == ',' || IsCrLf(rest, position)) {
        break;
      }
      if (byte == '"') {
        return -1;
      }
      ++position;  // a lone CR
    }
    field = rest.substr(0, position);
  }
  return static_cast<int>(field.size()) + 1;
}
