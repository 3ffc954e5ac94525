#include "datastore/helpers/csv_reader.h"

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
        const char byte = At(line, position);
        if (EndsCountedLine(byte)) {
          return {-1, position};  // the quote is never closed
        }
        if (byte != '"') {
          ++position;
          continue;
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
      for (;;) {
        const char byte = At(line, position);
        if (byte == ',') {
          ++position;
          break;
        }
        if (EndsCountedLine(byte)) {
          return {count, position};
        }
        if (byte == '"') {
          return {-1, position};
        }
        ++position;
      }
    }
  }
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
  field.clear();
  if (At(rest, 0) == '"') {
    std::size_t position = 1;
    for (;;) {
      const char byte = At(rest, position);
      if (byte == '\0' || IsCrLf(rest, position)) {
        field.clear();
        return -1;
      }
      if (byte == '"') {
        if (At(rest, position + 1) != '"') {
          break;  // what follows the closing quote is not this function's concern
        }
        ++position;
      }
      field.push_back(byte);
      ++position;
    }
  } else {
    std::size_t position = 0;
    for (;;) {
      const char byte = At(rest, position);
      if (byte == '\0' || byte == ',' || IsCrLf(rest, position)) {
        break;
      }
      if (byte == '"') {
        field.clear();
        return -1;
      }
      ++position;
    }
    field.assign(rest.substr(0, position));
  }
  return static_cast<int>(field.size()) + 1;
}
