// Loading of a code table from its file, and the ward links of the municipality table.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CJobError.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/helpers/csv_reader.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/import/CCsvLineFields.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/cp932.h"
#include "platform/paths.h"
#include "platform/text_lines.h"

namespace {

constexpr std::size_t kMaxCellBytes = 255;
constexpr std::size_t kMaxRegisterCellBytes = 39;

// The register's field (data year - 2000) holds a facility's number in that year; fields
// beyond the last plausible year serve nothing, and a line of stray commas must not make
// every record that wide.
constexpr int kRegisterFields = kLastDataYear - 2000 + 1;

const char* const kCityTitle = "市区町村";
const char* const kCityMark = "市";
const char* const kWardMark = "区";

// The facility register grows with every year and facility; ten times a whole country's
// register still fits, a file beyond that is none.
constexpr std::uint64_t kLargestRegisterFile = std::uint64_t{1} << 30;

std::string ReadTable(const std::filesystem::path& path,
                      std::uint64_t largestSize = platform::kLargestWholeFile) {
  std::string contents;
  if (!platform::ReadWholeFile(path, contents, largestSize)) {
    throw CCsvfileFormatException(platform::Cp932FromPath(path), 0, JOBERR_FILE_OPEN);
  }
  return contents;
}

// The lines of a file read as raw bytes: split at LF, each without its CR LF; a last line
// without line end counts. A line of any length is one record.
std::vector<std::string_view> SplitRawLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t end = text.find('\n', position);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) {
      end = text.size();
    } else if (end > position && text[end - 1] == '\r') {
      --end;
    }
    lines.push_back(text.substr(position, end - position));
    position = next;
  }
  return lines;
}

std::vector<std::string_view> SplitTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  platform::LineReader reader(text);
  std::string_view line;
  while (reader.Next(line)) {
    lines.push_back(line);
  }
  return lines;
}

// A line whose fields the CSV reader would return exactly as the text between its commas.
bool IsPlainLine(std::string_view line) {
  return line.find_first_of(std::string_view("\"\r\0", 3)) == std::string_view::npos;
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Byte position of the double-byte character `character` in `text`, found character by
// character so that a trail byte never starts a match; npos when absent.
std::size_t FindDoubleByteCharacter(std::string_view text, std::string_view character) {
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t length = platform::CharacterLength(text, position);
    if (length == 2 && text.substr(position, 2) == character) {
      return position;
    }
    position += length;
  }
  return std::string_view::npos;
}

}  // namespace

int CSearchTypeMaster::Load(int fields, const std::filesystem::path& path,
                            const std::string& title) {
  Reset(fields, title);
  const std::string contents = ReadTable(path);
  Fill(SplitRawLines(contents), kMaxCellBytes, false);
  if (m_strTitle == kCityTitle) {
    LinkWards();
  }
  return 0;
}

int CSearchTypeMaster::LoadText(int fields, const std::filesystem::path& path,
                                const std::string& title) {
  if (!m_pCells.empty()) {
    return -1;
  }
  Reset(fields, title);
  const std::string contents = ReadTable(path);
  Fill(SplitTextLines(contents), kMaxCellBytes, false);
  return 0;
}

int CSearchTypeMaster::LoadAuto(const std::filesystem::path& path, const std::string& title) {
  Reset(0, title);
  const std::string contents = ReadTable(path, kLargestRegisterFile);
  std::vector<std::string_view> lines = SplitRawLines(contents);
  while (!lines.empty() && IsBlank(lines.back())) {
    lines.pop_back();
  }
  // Lines of one register may differ in length (a facility that stopped notifying may end
  // early), so every line is counted and the longest decides.
  int fields = 0;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    // A malformed line counts for nothing here; its fields read as empty.
    fields = std::max(fields, CountCsvFields(lines[index]));
  }
  fields = std::min(fields, kRegisterFields);
  if (fields < 1) {
    return 0;
  }
  m_nFields = fields;
  Fill(lines, kMaxRegisterCellBytes, true);
  return 0;
}

void CSearchTypeMaster::Fill(const std::vector<std::string_view>& lines, std::size_t maxCellBytes,
                             bool emptyIsAbsent) {
  if (lines.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::bad_alloc();
  }
  const std::size_t fields = static_cast<std::size_t>(m_nFields);
  std::size_t textBytes = 0;
  for (std::string_view line : lines) {
    textBytes += line.size();
  }
  m_cellText.reserve(textBytes);
  m_pCells.assign(lines.size() * fields, CellSpan());
  m_pSelected.assign(lines.size(), 0);
  m_nRecords = static_cast<int>(lines.size());

  CCsvLineFields quoted;
  for (std::size_t record = 0; record < lines.size(); ++record) {
    const std::string_view line = lines[record];
    const auto store = [&](std::size_t index, std::string_view text) {
      if (text.size() > maxCellBytes) {
        text = text.substr(0, LeftString(text, static_cast<int>(maxCellBytes)).size());
      }
      if (emptyIsAbsent && text.empty()) {
        return;
      }
      // Offsets are 32-bit to keep a register of many years small; beyond that is no memory.
      if (m_cellText.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::bad_alloc();
      }
      CellSpan& cell = m_pCells[record * fields + index];
      cell.offset = static_cast<std::uint32_t>(m_cellText.size());
      cell.length = static_cast<std::int32_t>(text.size());
      m_cellText += text;
    };
    if (IsPlainLine(line)) {
      // Without quotes a field is the text between commas: one pass over the line.
      std::size_t index = 0;
      for (std::size_t start = 0; index < fields;) {
        const std::size_t comma = line.find(',', start);
        store(index++, line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
          break;
        }
        start = comma + 1;
      }
      // Fields beyond the line's last one are empty (absent in the register).
      for (; index < fields; ++index) {
        store(index, {});
      }
    } else {
      quoted.Split(line, static_cast<int>(fields));
      for (std::size_t index = 0; index < fields; ++index) {
        store(index, quoted.WholeField(static_cast<int>(index)));
      }
    }
  }
  m_fieldIndexes.resize(fields);
}

void CSearchTypeMaster::LinkWards() {
  m_pWardLinks.assign(static_cast<std::size_t>(m_nRecords), std::string());
  for (int record = 0; record < m_nRecords; ++record) {
    const std::string_view name = CellView(1, record);
    const std::size_t city = FindDoubleByteCharacter(name, kCityMark);
    const std::size_t ward = FindDoubleByteCharacter(name, kWardMark);
    if (city == std::string_view::npos || ward == std::string_view::npos || city > ward) {
      continue;
    }
    const std::string_view parent = name.substr(0, city + 2);
    if (record > 0 && CellView(1, record - 1) == parent) {
      m_pWardLinks[static_cast<std::size_t>(record - 1)] = "1";
    }
    m_pWardLinks[static_cast<std::size_t>(record)] = std::string(parent);
  }
}
