// Field access by kind number to the store's index entries, rows, lists and print groups.
#include <cstring>
#include <utility>

#include "datastore/store/CVelmoraData.h"
#include "datastore/store/CMatterAmountCache.h"
#include "datastore/helpers/text_helpers.h"

namespace {

// Replaces the array by `count` cleared entries. The old array is freed first, so when the
// new one cannot be had the array stays empty and std::bad_alloc goes on to the job.
template <class Entries>
void Allocate(Entries& entries, int count) {
  entries = {};
  // A count of zero or below stops here and leaves the array empty, so a negative count such as -1
  // never reaches assign as a huge size.
  if (count > 0) {
    entries.assign(static_cast<std::size_t>(count), typename Entries::value_type{});
  }
}

// The entry at `index`, or nullptr outside the array; const for a const array.
template <class Entries>
auto Element(Entries& entries, int index) -> decltype(&entries[0]) {
  // The size_t cast runs only after index >= 0 has held, so an index of -1 is rejected and cannot
  // wrap to a large unsigned value that passes the size test.
  return index >= 0 && static_cast<std::size_t>(index) < entries.size()
             ? &entries[static_cast<std::size_t>(index)]
             : nullptr;
}

// Any nonzero value becomes 1, for example Flag(-5) is 1, so a stored flag is always 0 or 1 and
// the == 0 tests on selected flags elsewhere see one set value.
std::int8_t Flag(int value) { return value != 0 ? 1 : 0; }

// Stores at most N - 1 bytes of `text`, whole characters only, NUL-terminated.
template <std::size_t N>
void StoreText(char (&destination)[N], std::string_view text) {
  // With N = 9 at most 8 bytes are kept, so the NUL written at kept.size() lands at index 8 at
  // most, inside the array.
  const std::string kept = LeftString(text, static_cast<int>(N - 1));
  std::memcpy(destination, kept.data(), kept.size());
  destination[kept.size()] = '\0';
}

// A missing entry or an unknown kind reads as 0, the same value as row 0 or an unchecked entry, so
// a caller that must tell them apart checks the index against the list count first.
int GetListValue(const CDataListEntry* entry, int kind) {
  if (entry == nullptr) {
    return 0;
  }
  switch (kind) {
    case LIST_ROW:
      return entry->m_nRow;
    case LIST_CHECKED:
      return entry->m_bChecked;
    case LIST_SELECTED:
      return entry->m_nSelected;
    default:
      return 0;
  }
}

// A missing entry or an unknown kind changes nothing. LIST_SELECTED keeps only the low 16 bits, so
// 70000 is stored as 4464.
void SetListValue(CDataListEntry* entry, int kind, int value) {
  if (entry == nullptr) {
    return;
  }
  switch (kind) {
    case LIST_ROW:
      entry->m_nRow = value;
      break;
    case LIST_CHECKED:
      entry->m_bChecked = Flag(value);
      break;
    case LIST_SELECTED:
      entry->m_nSelected = static_cast<std::int16_t>(value);
      break;
    default:
      break;
  }
}

}  // namespace

// These lookups take no lock; the methods in this document call them with m_lock held. A returned
// pointer is only good until the array is reallocated or replaced.
const CPlantIndexEntry* CVelmoraData::PlantEntry(int record) const {
  return Element(m_plantIndex, record);
}

const CMatterIndexEntry* CVelmoraData::MatterEntry(int record) const {
  return Element(m_matterIndex, record);
}

const CIndustryIndexEntry* CVelmoraData::IndustryEntry(int record) const {
  return Element(m_industryIndex, record);
}

// The non-const overload is the one the setters below use to write into a group.
CPrintGroup* CVelmoraData::PrintGroup(int group) { return Element(m_printGroups, group); }

const CPrintGroup* CVelmoraData::PrintGroup(int group) const {
  return Element(m_printGroups, group);
}

// ---- indexes ------------------------------------------------------------------------------

void CVelmoraData::AllocPlantIndex(int count) {
  std::lock_guard lock(m_lock);
  Allocate(m_plantIndex, count);
}

void CVelmoraData::AllocMatterIndex(int count) {
  std::lock_guard lock(m_lock);
  // The matter cache is cleared in the same locked step that reallocates the matter index, so no
  // caller sees the new index beside the old cache.
  m_matterAmounts.Clear();
  Allocate(m_matterIndex, count);
}

void CVelmoraData::AllocIndustryIndex(int count) {
  std::lock_guard lock(m_lock);
  Allocate(m_industryIndex, count);
}

void CVelmoraData::ReplacePlantIndex(platform::LargeArray<CPlantIndexEntry> index) {
  std::lock_guard lock(m_lock);
  m_plantIndex = std::move(index);
}

void CVelmoraData::ReplaceMatterIndex(platform::LargeArray<CMatterIndexEntry> index,
                                      platform::LargeArray<CKeptMatterLine> keptLines) {
  std::lock_guard lock(m_lock);
  // The kept lines and the new index are both installed under the one lock, so readers see both
  // changes or neither.
  m_matterAmounts.Keep(std::move(keptLines));
  m_matterIndex = std::move(index);
}

void CVelmoraData::ReplaceIndustryIndex(platform::LargeArray<CIndustryIndexEntry> index) {
  std::lock_guard lock(m_lock);
  m_industryIndex = std::move(index);
}

int CVelmoraData::GetPlantCount() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_plantIndex.size());
}

int CVelmoraData::GetMatterCount() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_matterIndex.size());
}

int CVelmoraData::GetIndustryCount() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_industryIndex.size());
}

void CVelmoraData::GetPlantIndexText(int kind, int record, std::string& text) const {
  std::lock_guard lock(m_lock);
  const CPlantIndexEntry* entry = PlantEntry(record);
  if (entry == nullptr) {
    // For a missing record only PREF and CITY clear the caller's text; any other kind, found or
    // not, leaves the text as it was.
    if (kind == PLANTIDX_PREF || kind == PLANTIDX_CITY) {
      text.clear();
    }
    return;
  }
  if (kind == PLANTIDX_PREF) {
    text = entry->m_szPref;
  } else if (kind == PLANTIDX_CITY) {
    text = entry->m_szCity;
  }
}

void CVelmoraData::SetPlantIndexText(int kind, int record, std::string_view text) {
  std::lock_guard lock(m_lock);
  // Element is used instead of PlantEntry because PlantEntry hands back a const entry and this
  // method writes.
  CPlantIndexEntry* entry = Element(m_plantIndex, record);
  if (entry == nullptr) {
    return;
  }
  if (kind == PLANTIDX_PREF) {
    StoreText(entry->m_szPref, text);
  } else if (kind == PLANTIDX_CITY) {
    StoreText(entry->m_szCity, text);
  }
}

// An unknown record or kind reads as 0.
int CVelmoraData::GetPlantIndexValue(int kind, int record) const {
  std::lock_guard lock(m_lock);
  const CPlantIndexEntry* entry = PlantEntry(record);
  if (entry == nullptr) {
    return 0;
  }
  switch (kind) {
    case PLANTIDX_OFFSET:
      return entry->m_nOffset;
    case PLANTIDX_FIRST_MATTER:
      return entry->m_nFirstMatter;
    case PLANTIDX_MATTER_COUNT:
      return entry->m_nMatterCount;
    case PLANTIDX_SELECTED:
      return entry->m_bSelected;
    case PLANTIDX_COLUMNS:
      return entry->m_nColumns;
    default:
      return 0;
  }
}

int CVelmoraData::GetMatterIndexValue(int kind, int record) const {
  std::lock_guard lock(m_lock);
  const CMatterIndexEntry* entry = MatterEntry(record);
  if (entry == nullptr) {
    return 0;
  }
  switch (kind) {
    case MATTERIDX_OFFSET:
      return entry->m_nOffset;
    case MATTERIDX_SELECTED:
      return entry->m_bSelected;
    case MATTERIDX_COLUMNS:
      return entry->m_nColumns;
    default:
      return 0;
  }
}

int CVelmoraData::GetIndustryIndexValue(int kind, int record) const {
  std::lock_guard lock(m_lock);
  const CIndustryIndexEntry* entry = IndustryEntry(record);
  if (entry == nullptr) {
    return 0;
  }
  switch (kind) {
    case INDUSTRYIDX_OFFSET:
      return entry->m_nOffset;
    case INDUSTRYIDX_SELECTED:
      return entry->m_bSelected;
    default:
      return 0;
  }
}

void CVelmoraData::SetPlantIndexValue(int kind, int record, int value) {
  std::lock_guard lock(m_lock);
  CPlantIndexEntry* entry = Element(m_plantIndex, record);
  if (entry == nullptr) {
    return;
  }
  switch (kind) {
    // A new offset also zeroes m_nLength and sets m_nIndustryCodeLength to -1; a new column count
    // below resets only m_nIndustryCodeLength.
    case PLANTIDX_OFFSET:
      entry->m_nOffset = value;
      entry->m_nLength = 0;
      entry->m_nIndustryCodeLength = -1;  // read from the line now there
      break;
    case PLANTIDX_FIRST_MATTER:
      entry->m_nFirstMatter = value;
      break;
    case PLANTIDX_MATTER_COUNT:
      // The count is narrowed to 16 unsigned bits: 70000 is stored as 4464 and -1 as 65535.
      entry->m_nMatterCount = static_cast<std::uint16_t>(value);
      break;
    case PLANTIDX_SELECTED:
      entry->m_bSelected = Flag(value);
      break;
    case PLANTIDX_COLUMNS:
      entry->m_nColumns = value;
      entry->m_nIndustryCodeLength = -1;
      break;
    default:
      break;
  }
}

void CVelmoraData::SetMatterIndexValue(int kind, int record, int value) {
  std::lock_guard lock(m_lock);
  CMatterIndexEntry* entry = Element(m_matterIndex, record);
  if (entry == nullptr) {
    return;
  }
  if (kind == MATTERIDX_OFFSET || kind == MATTERIDX_COLUMNS) {
    // The cache is told about the record before its offset or column count changes; a selection
    // change leaves the cache alone.
    m_matterAmounts.ReadFromItsLine(record);  // another line or layout
  }
  switch (kind) {
    case MATTERIDX_OFFSET:
      entry->m_nOffset = value;
      entry->m_nLength = 0;
      break;
    case MATTERIDX_SELECTED:
      entry->m_bSelected = Flag(value);
      break;
    case MATTERIDX_COLUMNS:
      entry->m_nColumns = value;
      break;
    default:
      break;
  }
}

void CVelmoraData::SetIndustryIndexValue(int kind, int record, int value) {
  std::lock_guard lock(m_lock);
  CIndustryIndexEntry* entry = Element(m_industryIndex, record);
  if (entry == nullptr) {
    return;
  }
  switch (kind) {
    // As with the other indexes, a new offset zeroes the length stored for the entry.
    case INDUSTRYIDX_OFFSET:
      entry->m_nOffset = value;
      entry->m_nLength = 0;
      break;
    case INDUSTRYIDX_SELECTED:
      entry->m_bSelected = Flag(value);
      break;
    default:
      break;
  }
}

// ---- joined rows --------------------------------------------------------------------------

void CVelmoraData::AllocRows(int count) {
  std::lock_guard lock(m_lock);
  Allocate(m_rows, count);
}

int CVelmoraData::GetRowCount() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_rows.size());
}

void CVelmoraData::ReplaceRows(platform::LargeArray<CDataRowRecord> rows) {
  std::lock_guard lock(m_lock);
  m_rows = std::move(rows);
}

// The copy into a LargeArray is built before the other overload takes the lock, so m_lock is held
// only for the move.
void CVelmoraData::ReplaceRows(const std::vector<CDataRowRecord>& rows) {
  ReplaceRows(platform::LargeArray<CDataRowRecord>(rows.begin(), rows.end()));
}

void CVelmoraData::GetRowKey(int kind, int row, std::string& key) const {
  // A kind other than ROW_KEY returns without touching `key`; a missing row gives an empty key.
  if (kind != ROW_KEY) {
    return;
  }
  std::lock_guard lock(m_lock);
  const CDataRowRecord* record = Element(m_rows, row);
  key = record == nullptr ? "" : record->m_szKey;
}

void CVelmoraData::SetRowKey(int kind, int row, std::string_view key) {
  if (kind != ROW_KEY) {
    return;
  }
  std::lock_guard lock(m_lock);
  CDataRowRecord* record = Element(m_rows, row);
  if (record != nullptr) {
    StoreText(record->m_szKey, key);
  }
}

int CVelmoraData::GetRowValue(int kind, int row) const {
  std::lock_guard lock(m_lock);
  const CDataRowRecord* record = Element(m_rows, row);
  if (record == nullptr) {
    return 0;
  }
  // An unknown kind reads as 0, as does a missing row.
  switch (kind) {
    case ROW_ATTACH_NO:
      return record->m_nAttachNo;
    case ROW_PLANT_REC:
      return record->m_nPlantRecord;
    case ROW_MATTER_REC:
      return record->m_nMatterRecord;
    case ROW_FIRST_MATTER:
      return record->m_nFirstMatter;
    case ROW_FIRST_INDUSTRY:
      return record->m_nFirstIndustry;
    case ROW_MATTER_COUNT:
      return record->m_nMatterCount;
    case ROW_INDUSTRY_COUNT:
      return record->m_nIndustryCount;
    case ROW_HIT:
      return record->m_bHit;
    default:
      return 0;
  }
}

void CVelmoraData::SetRowValue(int kind, int row, int value) {
  std::lock_guard lock(m_lock);
  CDataRowRecord* record = Element(m_rows, row);
  if (record == nullptr) {
    return;
  }
  switch (kind) {
    case ROW_ATTACH_NO:
      // This field and the two counts below are narrowed to 16 unsigned bits, so 65536 is stored
      // as 0.
      record->m_nAttachNo = static_cast<std::uint16_t>(value);
      break;
    case ROW_PLANT_REC:
      record->m_nPlantRecord = value;
      break;
    case ROW_MATTER_REC:
      record->m_nMatterRecord = value;
      break;
    case ROW_FIRST_MATTER:
      record->m_nFirstMatter = value;
      break;
    case ROW_FIRST_INDUSTRY:
      record->m_nFirstIndustry = value;
      break;
    case ROW_MATTER_COUNT:
      record->m_nMatterCount = static_cast<std::uint16_t>(value);
      break;
    case ROW_INDUSTRY_COUNT:
      record->m_nIndustryCount = static_cast<std::uint16_t>(value);
      break;
    case ROW_HIT:
      record->m_bHit = Flag(value);
      break;
    default:
      break;
  }
}

// The lock is released on return, so the pointer is only good while m_rows is not reallocated or
// replaced.
const CDataRowRecord* CVelmoraData::GetRowRecord(int row) const {
  std::lock_guard lock(m_lock);
  return Element(m_rows, row);
}

// Takes no lock at all; it reads m_rows as it stands at the call.
const CDataRowRecord* CVelmoraData::RowInJob(int row) const { return Element(m_rows, row); }

// ---- lists --------------------------------------------------------------------------------

void CVelmoraData::AllocRowList(int count) {
  std::lock_guard lock(m_lock);
  Allocate(m_rowList, count);
}

void CVelmoraData::AllocPlantList(int count) {
  std::lock_guard lock(m_lock);
  Allocate(m_plantList, count);
}

int CVelmoraData::GetRowListCount() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_rowList.size());
}

int CVelmoraData::GetPlantListCount() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_plantList.size());
}

void CVelmoraData::ReplaceRowList(std::vector<CDataListEntry> list) {
  std::lock_guard lock(m_lock);
  m_rowList = std::move(list);
}

void CVelmoraData::ReplacePlantList(std::vector<CDataListEntry> list) {
  std::lock_guard lock(m_lock);
  m_plantList = std::move(list);
}

int CVelmoraData::GetRowListValue(int kind, int entry) const {
  std::lock_guard lock(m_lock);
  return GetListValue(Element(m_rowList, entry), kind);
}

// `rows` must hold `count` slots; list entries past the end are written as 0, and a count of zero
// or below writes nothing.
void CVelmoraData::GetRowListRows(int first, int count, int* rows) const {
  std::lock_guard lock(m_lock);
  for (int index = 0; index < count; ++index) {
    rows[index] = GetListValue(Element(m_rowList, first + index), LIST_ROW);
  }
}

int CVelmoraData::GetPlantListValue(int kind, int entry) const {
  std::lock_guard lock(m_lock);
  return GetListValue(Element(m_plantList, entry), kind);
}

void CVelmoraData::SetRowListValue(int kind, int entry, int value) {
  std::lock_guard lock(m_lock);
  SetListValue(Element(m_rowList, entry), kind, value);
}

void CVelmoraData::SetPlantListValue(int kind, int entry, int value) {
  std::lock_guard lock(m_lock);
  SetListValue(Element(m_plantList, entry), kind, value);
}

// The locking getters take and release m_lock for each entry; m_lock is not held across the loop.
int CVelmoraData::CountCheckedRows() const {
  int checked = 0;
  for (int entry = 0; entry < GetRowListCount(); ++entry) {
    checked += GetRowListValue(LIST_CHECKED, entry) != 0 ? 1 : 0;
  }
  return checked;
}

int CVelmoraData::CountCheckedPlants() const {
  int checked = 0;
  for (int entry = 0; entry < GetPlantListCount(); ++entry) {
    checked += GetPlantListValue(LIST_CHECKED, entry) != 0 ? 1 : 0;
  }
  return checked;
}

// The selected counts are only stored and returned here; they are not worked out from the list
// flags, unlike the counts of checked entries above.
void CVelmoraData::SetSelectedRowCount(int count) {
  std::lock_guard lock(m_lock);
  m_nSelectedRowCount = count;
}

int CVelmoraData::GetSelectedRowCount() const {
  std::lock_guard lock(m_lock);
  return m_nSelectedRowCount;
}

void CVelmoraData::SetSelectedPlantCount(int count) {
  std::lock_guard lock(m_lock);
  m_nSelectedPlantCount = count;
}

int CVelmoraData::GetSelectedPlantCount() const {
  std::lock_guard lock(m_lock);
  return m_nSelectedPlantCount;
}

// ---- print groups -------------------------------------------------------------------------

void CVelmoraData::AllocPrintGroups(int count) {
  std::lock_guard lock(m_lock);
  // Marking the sums stale makes the next page query re-add the group pages.
  m_bPrintPagesStale = true;
  Allocate(m_printGroups, count);
}

void CVelmoraData::ReplacePrintGroups(std::vector<CPrintGroup> groups) {
  std::lock_guard lock(m_lock);
  m_bPrintPagesStale = true;
  m_printGroups = std::move(groups);
}

int CVelmoraData::GetPrintGroupCount() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_printGroups.size());
}

int CVelmoraData::GetPrintGroupRow(int kind, int group, int index) const {
  // Only PGROUP_ROWS is read; any other kind, a missing group or an index outside the group's
  // records gives 0.
  if (kind != PGROUP_ROWS) {
    return 0;
  }
  std::lock_guard lock(m_lock);
  const CPrintGroup* printGroup = PrintGroup(group);
  if (printGroup == nullptr) {
    return 0;
  }
  const int* record = Element(printGroup->m_arrMatterRecords, index);
  return record == nullptr ? 0 : *record;
}

int CVelmoraData::GetPrintGroupValue(int kind, int group) const {
  std::lock_guard lock(m_lock);
  const CPrintGroup* printGroup = PrintGroup(group);
  if (printGroup == nullptr) {
    return 0;
  }
  switch (kind) {
    case PGROUP_PLANT_REC:
      return printGroup->m_nPlantRecord;
    case PGROUP_COUNT:
      // The count is the size of the group's record array, which setting PGROUP_COUNT replaces.
      return static_cast<int>(printGroup->m_arrMatterRecords.size());
    case PGROUP_INDUSTRY_COUNT:
      return printGroup->m_nIndustryCount;
    case PGROUP_FIRST_INDUSTRY:
      return printGroup->m_nFirstIndustry;
    case PGROUP_PAGES:
      return printGroup->m_nPages;
    default:
      return 0;
  }
}

void CVelmoraData::SetPrintGroupRow(int kind, int group, int index, int value) {
  if (kind != PGROUP_ROWS) {
    return;
  }
  std::lock_guard lock(m_lock);
  CPrintGroup* printGroup = PrintGroup(group);
  if (printGroup == nullptr) {
    return;
  }
  if (int* record = Element(printGroup->m_arrMatterRecords, index)) {
    *record = value;
  }
}

void CVelmoraData::SetPrintGroupValue(int kind, int group, int value) {
  std::lock_guard lock(m_lock);
  CPrintGroup* printGroup = PrintGroup(group);
  if (printGroup == nullptr) {
    return;
  }
  switch (kind) {
    case PGROUP_PLANT_REC:
      printGroup->m_nPlantRecord = value;
      break;
    case PGROUP_COUNT:
      // The records are reallocated and cleared, not resized: setting 3 on a group with 5 records
      // leaves 3 zeros, not its first 3 records.
      Allocate(printGroup->m_arrMatterRecords, value);
      break;
    case PGROUP_INDUSTRY_COUNT:
      printGroup->m_nIndustryCount = value;
      break;
    case PGROUP_FIRST_INDUSTRY:
      printGroup->m_nFirstIndustry = value;
      break;
    case PGROUP_PAGES:
      printGroup->m_nPages = value;
      // A page count change marks the sums stale, so with pages 3, 0 and 2 the next query sums
      // page ends 3, 3 and 5 anew.
      m_bPrintPagesStale = true;
      break;
    default:
      break;
  }
}
