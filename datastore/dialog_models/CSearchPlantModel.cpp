/*
 * Lists the facilities of one prefecture from a store's facility list and keeps their ticks
 * against the caller's list of chosen reference numbers. The constructor builds the unticked lines
 * once into m_facilities. FillList copies them and ticks those whose reference number is in the
 * result. Narrow filters the shown lines, ShowAll rebuilds them while carrying the ticks over by
 * facility record, and Ok appends the new ticked numbers. The result is held by reference, so it
 * must outlive the model.
 */
#include "datastore/dialog_models/CSearchPlantModel.h"

#include <unordered_set>

#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/conditions/condition_text.h"
#include "platform/cp932.h"
#include "platform/numbers.h"

namespace {

constexpr int kFieldBuffer = 1024;

// Calls `visit` with the main-sheet record of every facility of the store's facility list
// that lies in the prefecture, in list order.
template <typename Visit>
void ForEachFacility(const CVelmoraData* store, const CSearchTypeMaster& prefectures,
                     int prefRecord, Visit visit) {
  // Without a store, or for a record outside the table, nothing is visited, so the count is 0 and
  // the list is empty.
  if (store == nullptr || prefRecord < 0 || prefRecord >= prefectures.m_nRecords) {
    return;
  }
  const std::string_view prefectureCode = prefectures.CellView(0, prefRecord);
  std::string code;
  const int count = store->GetPlantListCount();
  for (int entry = 0; entry < count; ++entry) {
    // Each list entry names a data row whose ROW_PLANT_REC value is the facility's main-sheet
    // record. The facility's prefecture code is compared whole with field 0 of the prefecture
    // record.
    const int record = store->GetRowValue(ROW_PLANT_REC, store->GetPlantListValue(LIST_ROW, entry));
    code.clear();
    store->GetPlantIndexText(PLANTIDX_PREF, record, code);
    if (code == prefectureCode) {
      visit(record);
    }
  }
}

}  // namespace

int CSearchPlantModel::CountFacilitiesInPrefecture(const CVelmoraData* store,
                                                   const CSearchTypeMaster& prefectures,
                                                   int prefRecord) {
  int count = 0;
  // The count uses the same walk as FacilitiesInPrefecture, so it equals the number of lines that
  // call returns.
  ForEachFacility(store, prefectures, prefRecord, [&count](int) { ++count; });
  return count;
}

std::vector<CSearchPlantModel::Line> CSearchPlantModel::FacilitiesInPrefecture(
    const CVelmoraData* store, const CSearchTypeMaster& prefectures, int prefRecord) {
  std::vector<Line> lines;
  ForEachFacility(store, prefectures, prefRecord, [&lines, store](int record) {
    Line line;
    line.plantRecord = record;
    std::string field;
    store->GetPlantField(record, kReferenceColumn, kFieldBuffer, field);
    line.refNo = platform::ToUpperCp932(field);
    // The facility's year chooses the column of its name through PlantColumn. The line text is the
    // company field, a blank, then the name.
    store->GetPlantField(record, kPlantYearColumn, kFieldBuffer, field);
    const int nameColumn = PlantColumn(kPlantFacilityNameColumn, platform::AtoI(field));
    store->GetPlantField(record, kPlantCompanyColumn, kFieldBuffer, line.text);
    store->GetPlantField(record, nameColumn, kFieldBuffer, field);
    line.text += ' ';
    line.text += field;
    lines.push_back(std::move(line));
  });
  return lines;
}

CSearchPlantModel::CSearchPlantModel(const CVelmoraData* store,
                                     const CSearchTypeMaster& prefectures, int prefRecord,
                                     std::vector<std::string>& result)
    : m_facilities(FacilitiesInPrefecture(store, prefectures, prefRecord)), m_result(result) {
  FillList();
}

void CSearchPlantModel::SetTicked(int line, bool ticked) {
  if (line >= 0 && line < static_cast<int>(m_lines.size())) {
    m_lines[static_cast<std::size_t>(line)].ticked = ticked;
  }
}

void CSearchPlantModel::FillList() {
  // Ticks are taken from the result alone, so ticks not yet confirmed by Ok are lost here; ShowAll
  // carries them over itself.
  const std::unordered_set<std::string> chosen(m_result.begin(), m_result.end());
  m_lines = m_facilities;
  for (Line& line : m_lines) {
    line.ticked = chosen.count(line.refNo) != 0;
  }
}

void CSearchPlantModel::Narrow(std::string_view findText) {
  const std::string_view part = TrimBlanks(findText);
  std::vector<Line> shown;
  // The swap empties the shown list first, so an empty search text leaves nothing shown. Because
  // only the shown lines are searched, two searches in a row narrow twice.
  shown.swap(m_lines);
  if (part.empty()) {
    return;
  }
  for (Line& line : shown) {
    if (ContainsText(line.text, part)) {
      m_lines.push_back(std::move(line));
    }
  }
}

void CSearchPlantModel::ShowAll() {
  // The ticks are collected by facility record before FillList resets them, and are then added to
  // the ticks taken from the result.
  std::unordered_set<int> ticked;
  for (const Line& line : m_lines) {
    if (line.ticked) {
      ticked.insert(line.plantRecord);
    }
  }
  FillList();
  for (Line& line : m_lines) {
    if (ticked.count(line.plantRecord) != 0) {
      line.ticked = true;
    }
  }
}

void CSearchPlantModel::Ok() {
  // Only the shown lines are read, so a tick on a line hidden by Narrow is not appended. The set
  // keeps a number from being appended twice.
  std::unordered_set<std::string> chosen(m_result.begin(), m_result.end());
  for (const Line& line : m_lines) {
    if (line.ticked && chosen.insert(line.refNo).second) {
      m_result.push_back(line.refNo);
    }
  }
}
