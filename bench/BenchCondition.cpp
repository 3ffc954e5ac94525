/*
 * Reads the comparison condition file into a BenchCondition and writes it into a CSyukeiItem. Read
 * splits each line on blanks after dropping text from "#", dispatches on the first word and checks
 * the count and contents of the values. The first failure stops it with the line number and key.
 * Apply turns codes into records through the condition's own code tables, selecting them. It then
 * fills the facility, range, medium and substance fields, partly through HikakuAwayChoices. Fields
 * absent from the file keep their defaults.
 */
#include "bench/BenchCondition.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "aggregation/SyukeiKind.h"
#include "comparison/dialog_models/HikakuAwayChoices.h"
#include "comparison/hikaku_kinds.h"
#include "datastore/conditions/CSyukeiItem.h"

namespace {

// Every code table is searched and matched on this field.
constexpr int kCodeField = 0;

// Whole-text parse with no range check, so the sort key, direction and top accept any int,
// negatives included.
bool ToInt(const std::string& text, int& value) {
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size();
}

// A bound: a number, or "-" for none.
bool ToBound(const std::string& text, int& value) {
  // "-" becomes the largest int, the same value as the defaults of rangeMin and rangeMax, so an
  // open bound equals an unset one.
  if (text == "-") {
    value = 2147483647;
    return true;
  }
  return ToInt(text, value);
}

// Stores the index of `text` in `names`; an unknown word leaves `value` untouched and returns
// false.
bool ToName(const std::string& text, const std::vector<std::string>& names, int& value) {
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (text == names[index]) {
      value = static_cast<int>(index);
      return true;
    }
  }
  return false;
}

// Selects the records whose code is one of `codes`; false naming the first unknown code.
bool SelectCodes(CSearchTypeMaster& table, const std::vector<std::string>& codes,
                 std::string& error) {
  // Cleared first, so an empty list selects nothing; the error names the table by its m_strTitle.
  table.ClearSelection();
  for (const std::string& code : codes) {
    const int record = table.Find(kCodeField, code);
    if (record < 0) {
      error = "no " + table.m_strTitle + " record has the code " + code;
      return false;
    }
    table.SetSelected(record, 1);
  }
  return true;
}

}  // namespace

bool BenchCondition::Read(const std::filesystem::path& path, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read " + path.string();
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string key;
    // Lines blank after removing the comment are skipped, though they still count toward the line
    // number.
    if (!(words >> key)) {
      continue;
    }
    std::vector<std::string> values;
    for (std::string value; words >> value;) {
      values.push_back(value);
    }
    // `first(n)` checks for exactly n values, so "kind pair away" fails.
    const auto first = [&](std::size_t count) { return values.size() == count; };
    bool ok = true;
    if (key == "kind") {
      ok = first(1) && ToName(values[0], {"pair", "away", "incs"}, kind);
    } else if (key == "area") {
      ok = first(1) && ToName(values[0], {"nation", "prefecture", "city"}, area);
    } else if (key == "prefecture") {
      ok = first(1);
      // With a wrong count the old prefecture is kept, but Read fails anyway.
      prefecture = ok ? values[0] : prefecture;
    } else if (key == "prefectures") {
      prefectures = values;
    } else if (key == "municipalities") {
      municipalities = values;
    } else if (key == "facilities") {
      facilities = values;
    } else if (key == "substance") {
      // The key is singular while the field is plural; every value word is taken as a substance
      // code.
      substances = values;
    } else if (key == "range") {
      // Needs a unit and two bounds: "range kg 10 -" gives unit 1, min 10 and max the largest int.
      ok = first(3) && ToName(values[0], {"percent", "kg"}, rangeUnit) &&
           ToBound(values[1], rangeMin) && ToBound(values[2], rangeMax);
    } else if (key == "medium") {
      int chosen = 0;
      // The medium must lie in 0..MEDIUM_COUNT-1.
      ok = first(1) && ToInt(values[0], chosen) && chosen >= 0 && chosen < MEDIUM_COUNT;
      medium = chosen;
    } else if (key == "sort") {
      ok = first(2) && ToInt(values[0], sortKey) && ToInt(values[1], sortDirection);
    } else if (key == "top") {
      int count = 0;
      ok = first(1) && ToInt(values[0], count);
      // Any int engages top, so 0 and negatives are passed on as given.
      top = count;
    } else if (key == "output") {
      int choice = 0;
      ok = first(1) && ToName(values[0], {"per-area", "one-file"}, choice);
      oneFile = choice == 1;
    } else {
      ok = false;
    }
    if (!ok) {
      // The message names only the key, not the whole line.
      error = path.string() + " line " + std::to_string(number) + ": cannot read \"" + key + "\"";
      return false;
    }
  }
  return true;
}

bool BenchCondition::Apply(CSyukeiItem& condition, std::string& error) const {
  condition.m_nCompareKind = kind;
  condition.m_nArea = area;
  // The prefecture's record index, not its code, goes into both m_nPref and m_nCityPref; an
  // unknown code fails before any table is touched.
  const int prefectureRecord = condition.m_mstPref.Find(kCodeField, prefecture);
  if (prefectureRecord < 0) {
    error = "no prefecture has the code " + prefecture;
    return false;
  }
  condition.m_nPref = prefectureRecord;
  condition.m_nCityPref = prefectureRecord;
  // Facility reference numbers are copied as given, without a table check.
  condition.m_arrPlants = facilities;
  if (!SelectCodes(condition.m_mstPref, prefectures, error)) {
    return false;
  }
  if (municipalities.empty()) {
    // All municipalities of the prefecture.
    condition.m_mstCity.ClearSelection();
    for (int record = 0; record < condition.m_mstCity.m_nRecords; ++record) {
      // Selects every municipality whose code starts with the two prefecture characters, e.g.
      // "13101" under "13".
      if (condition.m_mstCity.CellView(kCodeField, record).substr(0, 2) == prefecture) {
        condition.m_mstCity.SetSelected(record, 1);
      }
    }
  } else if (!SelectCodes(condition.m_mstCity, municipalities, error)) {
    return false;
  }
  if (!SelectCodes(condition.m_mstChem, substances, error)) {
    return false;
  }
  // Only the first substance feeds the single-substance fields. SelectCodes has already found
  // every code, so this is -1 only when the list is empty.
  const int substance =
      substances.empty() ? -1 : condition.m_mstChem.Find(kCodeField, substances.front());
  // As the set-up dialog writes them: the medium can be chosen once a substance is.
  if (kind == HIKAKU_AWAY && medium && substance < 0) {
    error = "the facility comparison compares one medium of one substance only";
    return false;
  }
  HikakuAwayChoices choices;
  // Since `substance` is -1 only for an empty list, m_bMatter and m_bAwayMatter come out equal
  // here.
  choices.m_bMatter = substances.empty() ? 0 : 1;
  choices.m_bAwayMatter = substance >= 0 ? 1 : 0;
  choices.m_nMatterIndex = substance;
  choices.m_bExhaust = kind == HIKAKU_AWAY && medium ? 1 : 0;
  // Index 0 stands when no medium was given; m_bExhaust above records whether one was.
  choices.m_nExhaustIndex = medium.value_or(0);
  choices.WriteInto(condition);
  condition.m_nIncsMatter = substance;
  // A range is on exactly when a unit was read, -1 meaning none.
  condition.m_bRange = rangeUnit >= 0 ? 1 : 0;
  condition.m_nRangeUnit = rangeUnit;
  condition.m_nRangeMin = rangeMin;
  condition.m_nRangeMax = rangeMax;
  condition.m_nIncsExhaust = medium.value_or(0);
  return true;
}
