/*
 * Reads an aggregation condition file into an AggregationRequest and carries it onto the program's
 * aggregation objects. Read goes line by line. It drops text from "#", skips blank lines, and
 * needs every other line to hold a one-word key, a colon and a value that is checked against fixed
 * word lists or number ranges. The first bad line stops it with that line's number. A repeated key
 * overwrites the earlier one. The first ApplyTo fills a CSyukeiItem before aggregating; the second
 * ApplyTo sorts and trims the finished CTotalDataSyukei.
 */
#include "bench/AggregationRequest.h"

#include <charconv>
#include <sstream>

#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/SyukeiTableCanvas.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/numbers.h"
#include "platform/text_lines.h"

namespace {

// Splits on runs of whitespace, so "01  13" gives two words and blank text gives an empty vector.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  std::string word;
  while (stream >> word) {
    words.push_back(word);
  }
  return words;
}

// The end check makes from_chars consume the whole text: "12x" fails at 'x', and a leading '+' or
// blank fails too. Text beyond int gives an out-of-range errc, and both bounds are inclusive.
bool ParseNumber(const std::string& text, int low, int high, int& value) {
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size() && value >= low &&
         value <= high;
}

// Clears first, so an empty value gives an empty list and true. On failure `values` keeps the
// numbers read before the bad word.
bool ParseNumbers(const std::string& text, int low, int high, std::vector<int>& values) {
  values.clear();
  for (const std::string& word : Words(text)) {
    int value = 0;
    if (!ParseNumber(word, low, high, value)) {
      return false;
    }
    values.push_back(value);
  }
  return true;
}

// One of `names` (its position), or -1.
int Choice(const std::string& value, std::initializer_list<const char*> names) {
  int position = 0;
  for (const char* name : names) {
    if (value == name) {
      return position;
    }
    ++position;
  }
  return -1;
}

// Chooses the records whose code (field 0) is one of `codes`; integer codes are compared as
// numbers.
template <class Code>
bool ChooseCodes(CSearchTypeMaster& master, const std::vector<Code>& codes, const char* what,
                 std::string& error) {
  // The selection is cleared first, so an empty `codes` returns true with no record selected.
  master.ClearSelection();
  for (const Code& code : codes) {
    bool found = false;
    // A linear scan for each code, so the cost is codes × records. The first matching record wins,
    // and a repeated code reselects the same record.
    for (int record = 0; record < master.m_nRecords; ++record) {
      const std::string_view cell = master.CellView(0, record);
      bool equal = false;
      if constexpr (std::is_same_v<Code, int>) {
        // For int codes, empty cells are skipped before conversion, and a cell such as "0167" is
        // compared by its converted number rather than its text.
        equal = !cell.empty() && platform::AtoI(cell) == code;
      } else {
        // String codes must match the cell exactly, so "1" does not find "01".
        equal = cell == code;
      }
      if (equal) {
        master.SetSelected(record, 1);
        found = true;
        break;
      }
    }
    if (!found) {
      std::ostringstream message;
      // The stream prints both an int and a string code, so one message serves both
      // instantiations.
      message << "no " << what << " " << code << " in the data year's table";
      error = message.str();
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<AggregationRequest> AggregationRequest::Read(const std::filesystem::path& path,
                                                           std::string& error) {
  std::string contents;
  if (!platform::ReadWholeFile(path, contents)) {
    error = "cannot read the condition file " + path.string();
    return std::nullopt;
  }
  AggregationRequest request;
  platform::LineReader lines(contents);
  std::string_view raw;
  int number = 0;
  while (lines.Next(raw)) {
    ++number;
    // The comment is cut off before the colon is searched, so a colon inside a comment is never
    // taken as the separator.
    std::string line(raw.substr(0, raw.find('#')));
    const std::size_t colon = line.find(':');
    if (Words(line).empty()) {
      continue;
    }
    // A key of two words, such as "sort key: 1", leaves `name` empty and the line is rejected.
    const std::vector<std::string> key = Words(line.substr(0, colon));
    const std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
    const std::vector<std::string> words = Words(value);
    const std::string first = words.empty() ? std::string() : words.front();
    const std::string name = key.size() == 1 ? key.front() : std::string();
    bool ok = true;
    if (colon == std::string::npos) {
      ok = false;
    } else if (name == "kind") {
      request.kind = Choice(first, {"destination", "industry", "substance"});
      ok = request.kind >= 0;
    } else if (name == "range") {
      request.area = Choice(first, {"nation", "prefectures", "municipalities"});
      ok = request.area >= 0;
    } else if (name == "prefectures") {
      // List keys take their words unchecked; ApplyTo rejects codes the tables lack.
      request.prefectures = words;
    } else if (name == "municipalities") {
      request.municipalities = words;
    } else if (name == "industries") {
      request.industries = words;
    } else if (name == "substances") {
      ok = ParseNumbers(value, 0, 1000000, request.substances);
    } else if (name == "sort") {
      ok = words.size() == 1 && ParseNumber(first, 0, 11, request.sortKey);
    } else if (name == "direction") {
      const int choice = Choice(first, {"ascending", "descending"});
      request.direction = choice == 1 ? -1 : 1;
      ok = choice >= 0;
    } else if (name == "top") {
      int top = 0;
      // "top: 0" is accepted and still engages the optional, so ApplyTo applies it.
      ok = words.size() == 1 && ParseNumber(first, 0, 1000000, top);
      request.top = top;
    } else if (name == "columns") {
      std::vector<int> columns;
      // The upper bound keeps every index valid for m_bColumns in ApplyTo. A bare "columns:" gives
      // an engaged empty list, which clears every column.
      ok = ParseNumbers(value, 0, SYUKEI_COLUMN_COUNT - 1, columns);
      request.columns = columns;
    } else if (name == "output") {
      const int choice = Choice(first, {"per-area", "one-file"});
      request.oneFile = choice == 1;
      ok = choice >= 0;
    } else if (name == "format") {
      const int choice = Choice(first, {"csv", "xlsx"});
      request.excel = choice == 1;
      ok = choice >= 0;
    } else {
      ok = false;
    }
    if (!ok) {
      // The message quotes the raw line, comment included.
      error = path.string() + " line " + std::to_string(number) + ": cannot read \"" +
              std::string(raw) + "\"";
      return std::nullopt;
    }
  }
  return request;
}

bool AggregationRequest::ApplyTo(CSyukeiItem& item, std::string& error) const {
  // Kind and area are written before any code is checked, so a false return leaves the item partly
  // changed.
  item.m_nKind = kind;
  item.m_nArea = area;
  // The && chain stops at the first table with an unknown code, and the tables after it keep their
  // earlier selection.
  return ChooseCodes(item.m_mstPref, prefectures, "prefecture", error) &&
         ChooseCodes(item.m_mstCity, municipalities, "municipality", error) &&
         ChooseCodes(item.m_mstIndustry, industries, "industry", error) &&
         ChooseCodes(item.m_mstChem, substances, "substance", error);
}

void AggregationRequest::ApplyTo(CTotalDataSyukei& result) const {
  // Sorting comes first so that the top N taken below are the leading items in the chosen order.
  result.Sort(kind, direction, sortKey);
  // This tests whether top was given, not its value, so 0 also goes through the canvas.
  if (top) {
    // As the result window takes its top N: 0 shows one item, more than there are all.
    SyukeiTableCanvas table;
    table.SetResult(result);
    table.SetDisplayCount(*top);
    result.m_nDisplayCount = table.GetDisplayCount();
  }
  if (columns) {
    // All columns are cleared and then the listed ones set; a repeated index is harmless.
    for (int& column : result.m_bColumns) {
      column = 0;
    }
    for (int column : *columns) {
      result.m_bColumns[column] = 1;
    }
  }
  result.m_bOneFile = oneFile ? 1 : 0;
  result.m_bExcel = excel ? 1 : 0;
}
