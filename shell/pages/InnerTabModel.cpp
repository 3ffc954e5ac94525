/*
 * Supplies a report list's cell texts, check marks and sort state from a data store, in one of two
 * views: an entry list in VIEWMODE_MATTER, and a facility list in any other mode. A list line maps
 * through LIST_ROW to a row of the store. The row in turn gives a facility record and a substance
 * record, whose fields are read and then decorated with "*" when a name lookup returns kNoCode.
 * Every cell text is cut to kMaxCellText bytes. Check marks are kept separately for each list, and
 * a toggle is mirrored onto the other list's entries of the same facility. Reads return empty
 * results while m_bListBusy is set, and changes are also refused while a job runs.
 */
#include "shell/pages/InnerTabModel.h"

#include <mutex>

#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/CSortOrder.h"
#include "datastore/store/EJobState.h"
#include "datastore/store/EViewMode.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/numbers.h"

namespace {

// Size of the buffer a field is read into: at most kMaxCellText bytes of it are kept.
constexpr int kFieldSize = InnerTabModel::kMaxCellText + 1;
// Substance number and name as the list shows them (at most 4 and 249 bytes).
constexpr int kSubstanceNumberSize = 5;
// Buffer sizes passed to the field reader, each one byte larger than the longest text kept.
constexpr int kSubstanceNameSize = 250;

// The code a lookup gives for a name that no record of its table has.
constexpr const char* kNoCode = "99999";

// Columns of the facility list after the six shared ones.
constexpr int kPlantColumnZip = 7;
// Facility list columns 7 to 11, read by GetPlantCellText.
constexpr int kPlantColumnAddress = 8;
constexpr int kPlantColumnMatterCount = 9;
constexpr int kPlantColumnEmployees = 10;
constexpr int kPlantColumnIndustry = 11;
// Columns of the row list after the six shared ones.
constexpr int kRowColumnAddress = 7;
// Entry list columns: 10 to 14 are the five amounts, and 15 is the off-site value.
constexpr int kRowColumnIndustry = 8;
constexpr int kRowColumnSubstance = 9;
constexpr int kRowColumnFirstAmount = 10;
constexpr int kRowColumnLast = 15;
// Columns 1 to this one come from GetNotifierColumnText in both lists.
constexpr int kSharedColumnLast = 6;

}  // namespace

// A new model starts in VIEWMODE_JIGYOSYO, so it shows the facility list.
InnerTabModel::InnerTabModel() : m_nViewMode(VIEWMODE_JIGYOSYO) {}

int InnerTabModel::IsNewFormatData() const { return m_data.IsNewFormatData(); }

int InnerTabModel::GetShownCount() const {
  return m_nViewMode == VIEWMODE_MATTER ? m_data.GetRowListCount() : m_data.GetPlantListCount();
}

int InnerTabModel::GetListRow(int viewMode, int line) const {
  return viewMode == VIEWMODE_MATTER ? m_data.GetRowListValue(LIST_ROW, line)
                                     : m_data.GetPlantListValue(LIST_ROW, line);
}

// Scans the chosen list linearly and returns the list's count when no line refers to the row, so
// callers must compare the result with the count.
int InnerTabModel::FindLineOfRow(int viewMode, int row) const {
  const int count =
      viewMode == VIEWMODE_MATTER ? m_data.GetRowListCount() : m_data.GetPlantListCount();
  for (int line = 0; line < count; ++line) {
    if (GetListRow(viewMode, line) == row) return line;
  }
  return count;
}

int InnerTabModel::PlantRecordOfRow(int row) const { return m_data.GetRowValue(ROW_PLANT_REC, row); }

// Maps a logical facility field to its column in the old or the new file layout.
int InnerTabModel::PlantFieldNumber(int field) const {
  return PlantColumnInLayout(field, IsNewFormatData() != 0);
}

void InnerTabModel::GetPlantText(int plantRecord, int field, std::string& text) const {
  m_data.GetPlantField(plantRecord, PlantFieldNumber(field), kFieldSize, text);
}

// The "*" mark is added when either the prefecture or the city index text is empty; the three
// address parts are then joined without separators.
void InnerTabModel::GetAddressText(int plantRecord, std::string& text) const {
  std::string pref;
  std::string city;
  m_data.GetPlantIndexText(PLANTIDX_PREF, plantRecord, pref);
  m_data.GetPlantIndexText(PLANTIDX_CITY, plantRecord, city);
  std::string part;
  text = pref.empty() || city.empty() ? "*" : "";
  for (const int field : {kPlantPrefectureColumn, kPlantMunicipalityColumn, kPlantTownColumn}) {
    GetPlantText(plantRecord, field, part);
    text += part;
  }
}

void InnerTabModel::GetIndustryText(int plantRecord, std::string& text) {
  std::string code;
  std::string name;
  GetPlantText(plantRecord, kPlantIndustryCodeColumn, code);
  GetPlantText(plantRecord, kPlantIndustryNameColumn, name);
  // The "*" mark means the industry name has no code in the search tables; the stored code and the
  // name follow.
  text = m_data.GetSearchItem().GetIndustryCode(name) == kNoCode ? "*" : "";
  text += RightAligned(code, 4);
  text += ' ';
  text += name;
}

// Columns 1 to 6, the same in both lists.
void InnerTabModel::GetNotifierColumnText(int column, int plantRecord, std::string& text) {
  switch (column) {
    case 1:
      GetPlantText(plantRecord, kReferenceColumn, text);
      break;
    case 2:
    case 3: {
      std::string name;
      GetPlantText(plantRecord, column == 2 ? kPlantNoticeColumn : kPlantSubmitColumn, name);
      const CSearchItem& item = m_data.GetSearchItem();
      const std::string code =
          column == 2 ? item.GetNoticeCode(name) : item.GetSubmitCode(name);
      // The name gets the "*" mark when its notice or submit code lookup returns kNoCode.
      text = code == kNoCode ? "*" + name : name;
      break;
    }
    case 4:
      GetPlantText(plantRecord, kPlantCompanyColumn, text);
      break;
    case 5:
      if (IsNewFormatData()) {
        // Only new-format data has this field, and it is read by its fixed column number rather
        // than through PlantFieldNumber; old data shows "-".
        m_data.GetPlantField(plantRecord, kPlantCorporateNumberColumn, kFieldSize, text);
      } else {
        text = "-";
      }
      break;
    case 6:
      GetPlantText(plantRecord, kPlantFacilityNameColumn, text);
      break;
    default:
      break;
  }
}

void InnerTabModel::GetSubstanceText(int plantRecord, int matterRecord, std::string& text) {
  std::string year;
  std::string number;
  std::string name;
  // The facility's year is parsed as a number and passed to FormatNumberName along with the
  // substance number and name.
  m_data.GetPlantField(plantRecord, kPlantYearColumn, kFieldSize, year);
  m_data.GetMatterField(matterRecord, kMatterNumberColumn, kSubstanceNumberSize, number);
  m_data.GetMatterField(matterRecord, kMatterNameColumn, kSubstanceNameSize, name);
  m_data.GetSearchItem().FormatNumberName(platform::AtoI(year), number, name, text);
}

void InnerTabModel::GetPlantCellText(int column, int line, std::string& text) {
  text.clear();
  // Lines outside the facility list give an empty text, because text is cleared first.
  if (line < 0 || line >= m_data.GetPlantListCount()) return;
  const int plantRecord = PlantRecordOfRow(m_data.GetPlantListValue(LIST_ROW, line));
  if (column >= 1 && column <= kSharedColumnLast) {
    GetNotifierColumnText(column, plantRecord, text);
  } else if (column == kPlantColumnZip) {
    GetPlantText(plantRecord, kPlantPostalCodeColumn, text);
  } else if (column == kPlantColumnAddress) {
    GetAddressText(plantRecord, text);
  } else if (column == kPlantColumnMatterCount) {
    GetPlantText(plantRecord, kPlantMatterCountColumn, text);
  } else if (column == kPlantColumnEmployees) {
    GetPlantText(plantRecord, kPlantEmployeesColumn, text);
  } else if (column == kPlantColumnIndustry) {
    GetIndustryText(plantRecord, text);
  }
  // Texts longer than kMaxCellText bytes are cut to their left part.
  if (static_cast<int>(text.size()) > kMaxCellText) text = LeftString(text, kMaxCellText);
}

void InnerTabModel::GetRowCellText(int column, int line, std::string& text) {
  text.clear();
  if (line < 0 || line >= m_data.GetRowListCount()) return;
  const int row = m_data.GetRowListValue(LIST_ROW, line);
  const int plantRecord = PlantRecordOfRow(row);
  const int matterRecord = m_data.GetRowValue(ROW_MATTER_REC, row);
  static constexpr int kAmountFields[] = {kMatterAirColumn, kMatterWaterColumn,
                                          kMatterSoilColumn, kMatterLandfillColumn,
                                          kMatterSewerColumn};
  if (column >= 1 && column <= kSharedColumnLast) {
    GetNotifierColumnText(column, plantRecord, text);
  } else if (column == kRowColumnAddress) {
    GetAddressText(plantRecord, text);
  } else if (column == kRowColumnIndustry) {
    GetIndustryText(plantRecord, text);
  } else if (column == kRowColumnSubstance) {
    GetSubstanceText(plantRecord, matterRecord, text);
  } else if (column == kRowColumnLast) {
    // The off-site value's column depends on how many columns the substance record has; a record
    // with exactly kMatterColumnCount columns is read with GetMatterField, and any other count
    // with GetMatterFieldAlt.
    const int columnCount = m_data.GetMatterIndexValue(MATTERIDX_COLUMNS, matterRecord);
    const int offsite = MatterOffsiteColumn(columnCount);
    if (columnCount == kMatterColumnCount) {
      m_data.GetMatterField(matterRecord, offsite, kFieldSize, text);
    } else {
      m_data.GetMatterFieldAlt(matterRecord, offsite, kFieldSize, text);
    }
  } else if (column >= kRowColumnFirstAmount && column < kRowColumnLast) {
    // Columns 10 to 14 index kAmountFields from 0. For example, column 12 reads kMatterSoilColumn.
    m_data.GetMatterField(matterRecord, kAmountFields[column - kRowColumnFirstAmount], kFieldSize,
                          text);
  }
  if (static_cast<int>(text.size()) > kMaxCellText) text = LeftString(text, kMaxCellText);
}

void InnerTabModel::GetCellText(int line, int column, std::string& text) {
  // While the list is busy, for column 0 and past the last line, text is returned untouched;
  // negative lines reach the per-list readers, which clear text and return.
  if (m_bListBusy != 0 || column <= 0 || line >= GetShownCount()) return;
  if (m_nViewMode == VIEWMODE_MATTER) {
    GetRowCellText(column, line, text);
  } else {
    GetPlantCellText(column, line, text);
  }
}

bool InnerTabModel::IsLineChecked(int line) {
  if (m_bListBusy != 0 || line >= GetShownCount()) return false;
  const int checked = m_nViewMode == VIEWMODE_MATTER ? m_data.GetRowListValue(LIST_CHECKED, line)
                                                     : m_data.GetPlantListValue(LIST_CHECKED, line);
  return checked != 0;
}

bool InnerTabModel::IsListLocked() const {
  return m_bListBusy != 0 || m_data.GetJobState() == JOB_RUNNING;
}

bool InnerTabModel::ToggleCheck(int line) {
  // A toggle is refused while the list is locked or when the line is out of range; the return
  // value tells the caller whether anything changed.
  if (IsListLocked() || line < 0 || line >= GetShownCount()) return false;
  const bool facilityList = m_nViewMode != VIEWMODE_MATTER;
  const int checked = facilityList ? m_data.GetPlantListValue(LIST_CHECKED, line)
                                   : m_data.GetRowListValue(LIST_CHECKED, line);
  const int value = checked != 0 ? 0 : 1;
  const int plantRecord = PlantRecordOfRow(GetListRow(m_nViewMode, line));
  if (facilityList) {
    m_data.SetPlantListValue(LIST_CHECKED, line, value);
  } else {
    m_data.SetRowListValue(LIST_CHECKED, line, value);
  }
  // The entries of the other list that belong to the same facility follow the click.
  const int otherMode = facilityList ? VIEWMODE_MATTER : VIEWMODE_JIGYOSYO;
  const int otherCount = facilityList ? m_data.GetRowListCount() : m_data.GetPlantListCount();
  // The other list is swept in full, and every entry with the same facility record gets the new
  // mark; other lines of the clicked list are not changed.
  for (int other = 0; other < otherCount; ++other) {
    if (PlantRecordOfRow(GetListRow(otherMode, other)) != plantRecord) continue;
    if (facilityList) {
      m_data.SetRowListValue(LIST_CHECKED, other, value);
    } else {
      m_data.SetPlantListValue(LIST_CHECKED, other, value);
    }
  }
  return true;
}

// Both lists are set regardless of which one is shown, so they stay consistent with each other.
bool InnerTabModel::CheckAllEntries(int checked) {
  if (IsListLocked()) return false;
  const int value = checked != 0 ? 1 : 0;
  for (int line = 0, count = m_data.GetRowListCount(); line < count; ++line) {
    m_data.SetRowListValue(LIST_CHECKED, line, value);
  }
  for (int line = 0, count = m_data.GetPlantListCount(); line < count; ++line) {
    m_data.SetPlantListValue(LIST_CHECKED, line, value);
  }
  return true;
}

bool InnerTabModel::AreAllChecked() const {
  const int count = GetShownCount();
  const int checked =
      m_nViewMode == VIEWMODE_MATTER ? m_data.CountCheckedRows() : m_data.CountCheckedPlants();
  // An empty list never counts as all checked.
  return count > 0 && checked == count;
}

bool InnerTabModel::SortByColumn(int direction) {
  // m_nSortColumn is a 1-based list column, so the store key is one less. Column 0 gives a
  // negative key and no sort, and column 5 gives key 4, which old-format data cannot sort.
  const int key = m_nSortColumn - 1;
  // 法人番号 exists only in data after 2022.
  constexpr int kCorporateNumberKey = 4;
  if (key < 0 || (!IsNewFormatData() && key == kCorporateNumberKey)) return false;
  CSortOrder order;
  order.m_nColumn = key;
  order.m_nDirection = direction;
  m_data.SetSortOrder(order);
  // The new order is stored before the sort of the shown list starts; the result is whatever the
  // store's start call returns.
  return m_nViewMode == VIEWMODE_MATTER ? m_data.StartSortRowList() : m_data.StartSortPlantList();
}

int InnerTabModel::GetSortImage(int column) const {
  CSortOrder order;
  m_data.GetSortOrder(order);
  // Only the sorted column gets an image: image 0 for a direction of 1 or more, image 1 for a
  // negative direction, and -1 when unsorted.
  if (order.m_nDirection == 0 || column != order.m_nColumn + 1) return -1;
  return order.m_nDirection >= 1 ? 0 : 1;
}
