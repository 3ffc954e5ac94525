/*
 * Lets the user tick municipalities one prefecture at a time, editing the selections of the shared
 * prefecture and city tables in place. Both selections are copied at construction, so Cancel can
 * restore them. Ticks live in m_lines until StoreTicks writes them to the city table, which
 * happens on a prefecture switch and on Ok.
 */
#include "datastore/dialog_models/CSearchCitySelectModel.h"

#include <algorithm>
#include <string_view>

#include "datastore/masters/CSearchTypeMaster.h"

namespace {

std::vector<int> SelectionOf(const CSearchTypeMaster& table) {
  std::vector<int> flags;
  flags.reserve(static_cast<std::size_t>(table.m_nRecords));
  for (int record = 0; record < table.m_nRecords; ++record) {
    flags.push_back(table.IsSelected(record));
  }
  return flags;
}

// Writes the flags back by record index, so the table must keep the record count it had when the
// flags were copied.
void RestoreSelection(CSearchTypeMaster& table, const std::vector<int>& flags) {
  for (int record = 0; record < static_cast<int>(flags.size()); ++record) {
    table.SetSelected(record, flags[static_cast<std::size_t>(record)]);
  }
}

// Keeps the last three bytes of the code, pads them to five bytes, then adds a space and the name.
// For example, "13101" becomes "101" followed by three spaces and the name.
std::string LineText(std::string_view code, std::string_view name) {
  std::string text(code.size() > 3 ? code.substr(code.size() - 3) : code);
  if (text.size() < 5) {
    text.resize(5, ' ');
  }
  text += ' ';
  text += name;
  return text;
}

}  // namespace

CSearchCitySelectModel::CSearchCitySelectModel(CSearchTypeMaster& prefectures,
                                               CSearchTypeMaster& cities, int prefectureIndex,
                                               int keepSelection, int singlePrefecture)
    : m_prefectures(prefectures),
      m_cities(cities),
      m_nPrefIndex(prefectureIndex),
      m_bSinglePrefecture(singlePrefecture != 0),
      m_prefectureSelection(SelectionOf(prefectures)),
      m_citySelection(SelectionOf(cities)) {
  // The snapshots are taken before this clearing, so Cancel also brings back a selection cleared
  // here.
  if (keepSelection == 0) {
    m_cities.ClearSelection();
    m_prefectures.ClearSelection();
  }
  FillList();
}

std::vector<std::string> CSearchCitySelectModel::PrefectureNames() const {
  std::vector<std::string> names;
  for (int record = 0; record < m_prefectures.m_nRecords; ++record) {
    names.emplace_back(m_prefectures.CellView(1, record));
  }
  return names;
}

void CSearchCitySelectModel::FillList() {
  m_lines.clear();
  const std::string_view prefectureCode = m_prefectures.CellView(0, m_nPrefIndex);
  for (int record = 0; record < m_cities.m_nRecords; ++record) {
    const std::string_view code = m_cities.CellView(0, record);
    // A city belongs to the prefecture when the first two bytes of its code equal the prefecture's
    // code, for example "13101" under "13".
    if (code.substr(0, 2) != prefectureCode) {
      continue;
    }
    m_lines.push_back({LineText(code, m_cities.CellView(1, record)), record,
                       m_cities.IsSelected(record) == 1});
  }
}

// Only the cities of the listed prefecture are written; cities of other prefectures keep their
// table selection.
void CSearchCitySelectModel::StoreTicks() {
  for (const Line& line : m_lines) {
    m_cities.SetSelected(line.record, line.ticked ? 1 : 0);
  }
}

void CSearchCitySelectModel::SelectPrefecture(int prefectureIndex) {
  // Storing before switching keeps the ticks of the old prefecture, which FillList would otherwise
  // discard.
  StoreTicks();
  m_nPrefIndex = prefectureIndex;
  FillList();
}

void CSearchCitySelectModel::SetTicked(int line, bool ticked) {
  if (line >= 0 && line < static_cast<int>(m_lines.size())) {
    m_lines[static_cast<std::size_t>(line)].ticked = ticked;
  }
}

void CSearchCitySelectModel::TickAll() {
  for (Line& line : m_lines) {
    line.ticked = true;
  }
}

void CSearchCitySelectModel::ClearAll() {
  for (Line& line : m_lines) {
    line.ticked = false;
  }
}

bool CSearchCitySelectModel::IsPrefectureBoxEnabled() const {
  // In single-prefecture mode the prefecture can be changed only while nothing in the current list
  // is ticked.
  return !m_bSinglePrefecture ||
         std::none_of(m_lines.begin(), m_lines.end(), [](const Line& line) { return line.ticked; });
}

void CSearchCitySelectModel::Ok() { StoreTicks(); }

// Also undoes ticks stored by earlier prefecture switches.
void CSearchCitySelectModel::Cancel() {
  RestoreSelection(m_prefectures, m_prefectureSelection);
  RestoreSelection(m_cities, m_citySelection);
}
