/*
 * Builds one Line per record of a code table, ticked from the table's selection flags. The window
 * changes the ticks by hand, all at once, or by typed codes. Store writes each tick back to the
 * record of the same index, so the lines stay one per record and in table order. In code mode each
 * line carries its code as a number, which TickRange compares with the typed bounds; in name mode
 * every code stays 0.
 */
#include "datastore/dialog_models/CSearchListSelectModel.h"

#include <algorithm>
#include <limits>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/conditions/condition_text.h"
#include "platform/numbers.h"

namespace {

// IsSubstanceLayout compares a title with these whole.
const char* const kSubstanceTitles[] = {"検索・抽出条件 - 第一種指定化学物質",
                                        "集計条件 - 第一種指定化学物質"};

// The code is padded with blanks to five characters, then one more blank is added: "12" and "abc"
// give "12    abc". A longer code is kept whole.
std::string CodeAndName(std::string_view code, std::string_view name) {
  std::string line(code);
  if (line.size() < 5) {
    line.resize(5, ' ');
  }
  line += ' ';
  line += name;
  return line;
}

// Only the byte 0x20 is removed. No cp932 trail byte is 0x20, so double-byte characters stay
// intact, and a full-width blank stays.
std::string WithoutBlanks(std::string_view text) {
  std::string result;
  for (const char byte : text) {
    if (byte != ' ') {
      result += byte;
    }
  }
  return result;
}

}  // namespace

bool CSearchListSelectModel::IsSubstanceLayout(std::string_view title) {
  return std::any_of(std::begin(kSubstanceTitles), std::end(kSubstanceTitles),
                     [title](const char* substanceTitle) { return title == substanceTitle; });
}

// Unlike IsSubstanceLayout, any title that contains the substance words counts here.
bool CSearchListSelectModel::IsSubstanceSize(std::string_view title) {
  return ContainsText(title, "第一種指定化学物質");
}

CSearchListSelectModel::CSearchListSelectModel(CSearchTypeMaster& table, int codeMode,
                                               std::string_view title,
                                               const CSearchItem* formatter)
    : m_table(table) {
  // The substance display needs both a substance title and a formatter. The year is taken from the
  // formatter, or 0 without one.
  const bool substances = IsSubstanceLayout(title) && formatter != nullptr;
  const int year = formatter != nullptr ? platform::AtoI(formatter->m_strYear) : 0;
  m_lines.reserve(static_cast<std::size_t>(table.m_nRecords));
  for (int record = 0; record < table.m_nRecords; ++record) {
    const std::string_view code = table.CellView(0, record);
    const std::string_view name = table.CellView(1, record);
    Line line;
    // Code mode 0 shows the name alone and leaves the code at 0.
    if (codeMode == 0) {
      line.text = name;
    } else {
      if (substances) {
        formatter->FormatNumberName(year, code, name, line.text);
      } else {
        line.text = CodeAndName(code, name);
      }
      line.code = platform::AtoI(code);
    }
    // Only a flag value of 1 counts as ticked.
    line.ticked = table.IsSelected(record) == 1;
    m_lines.push_back(std::move(line));
  }
}

void CSearchListSelectModel::SetTicked(int line, bool ticked) {
  if (line >= 0 && line < static_cast<int>(m_lines.size())) {
    m_lines[static_cast<std::size_t>(line)].ticked = ticked;
  }
}

void CSearchListSelectModel::TickAll() {
  for (Line& line : m_lines) {
    line.ticked = true;
  }
}

void CSearchListSelectModel::ClearAll() {
  for (Line& line : m_lines) {
    line.ticked = false;
  }
}

// For example, "1, 3-5" is split into "1" and " 3-5". This ticks codes 1, 3, 4 and 5 and returns
// "1,3-5".
std::string CSearchListSelectModel::TickByCodes(std::string_view codeText) {
  if (!codeText.empty()) {
    for (std::size_t start = 0;;) {
      const std::size_t comma = codeText.find(',', start);
      // Without a further comma the count runs past the end, which takes the rest.
      TickCodePart(codeText.substr(start, comma - start));
      if (comma == std::string_view::npos) {
        break;
      }
      start = comma + 1;
    }
  }
  return WithoutBlanks(codeText);
}

void CSearchListSelectModel::TickCodePart(std::string_view rawPart) {
  const std::string part = WithoutBlanks(rawPart);
  // An empty part (a doubled or trailing comma, blanks only) names no code.
  if (part.empty()) {
    return;
  }
  const std::size_t hyphen = part.find('-');
  // A part without a hyphen ticks the single code it reads as.
  if (hyphen == std::string::npos) {
    const int code = platform::AtoI(part);
    TickRange(static_cast<unsigned int>(code), static_cast<unsigned int>(code));
    return;
  }
  const std::string_view before = std::string_view(part).substr(0, hyphen);
  const std::string_view after = std::string_view(part).substr(hyphen + 1);
  // A part with two hyphens, such as "1-2-3", ticks nothing.
  if (after.find('-') != std::string_view::npos) {
    return;
  }
  // An open end takes the smallest or largest unsigned value: "-5" ticks 0 to 5, and "7-" ticks 7
  // upward. Reversed bounds are swapped, so "9-3" ticks 3 to 9.
  unsigned int low = 0;
  unsigned int high = std::numeric_limits<unsigned int>::max();
  if (hyphen == 0) {
    high = static_cast<unsigned int>(platform::AtoI(after));
  } else if (after.empty()) {
    low = static_cast<unsigned int>(platform::AtoI(before));
  } else {
    low = static_cast<unsigned int>(platform::AtoI(before));
    high = static_cast<unsigned int>(platform::AtoI(after));
  }
  TickRange(std::min(low, high), std::max(low, high));
}

void CSearchListSelectModel::TickRange(unsigned int low, unsigned int high) {
  for (Line& line : m_lines) {
    // Codes and bounds are compared as unsigned numbers.
    const unsigned int code = static_cast<unsigned int>(line.code);
    if (code >= low && code <= high) {
      line.ticked = true;
    }
  }
}

void CSearchListSelectModel::Store() const {
  for (int record = 0; record < static_cast<int>(m_lines.size()); ++record) {
    // Unticked lines clear their flag, so the table ends up with exactly the ticks shown.
    m_table.SetSelected(record, m_lines[static_cast<std::size_t>(record)].ticked ? 1 : 0);
  }
}
