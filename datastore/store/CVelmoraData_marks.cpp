// The marks of the records an export, a print or a comparison takes: ROW_HIT of the rows and
// the selected flags of the index entries. Whole data sets are marked at once, so each
// operation takes the lock once and works on the arrays directly.
#include "datastore/store/CVelmoraData.h"

#include <algorithm>

namespace {

// The entry at `index`, nullptr outside the array.
template <typename Entries>
auto Entry(Entries& entries, int index) -> decltype(&entries[0]) {
  return index >= 0 && index < static_cast<int>(entries.size())
             ? &entries[static_cast<std::size_t>(index)]
             : nullptr;
}

}  // namespace

void CVelmoraData::ClearOutputMarks() {
  std::lock_guard lock(m_lock);
  for (CDataRowRecord& row : m_rows) {
    row.m_bHit = 0;
  }
  for (CPlantIndexEntry& entry : m_plantIndex) {
    entry.m_bSelected = 0;
  }
  for (CMatterIndexEntry& entry : m_matterIndex) {
    entry.m_bSelected = 0;
  }
  for (CIndustryIndexEntry& entry : m_industryIndex) {
    entry.m_bSelected = 0;
  }
}

void CVelmoraData::MarkRowForOutput(int row, CMarkCounts& counts) {
  std::lock_guard lock(m_lock);
  MarkRow(row, counts);
}

void CVelmoraData::MarkRow(int row, CMarkCounts& counts) {
  CDataRowRecord* record = Entry(m_rows, row);
  if (record == nullptr) {
    return;
  }
  record->m_bHit = 1;
  CPlantIndexEntry* plant = Entry(m_plantIndex, record->m_nPlantRecord);
  if (plant != nullptr && plant->m_bSelected == 0) {
    plant->m_bSelected = 1;
    ++counts.plants;
    for (int industry = 0; industry < record->m_nIndustryCount; ++industry) {
      if (CIndustryIndexEntry* line =
              Entry(m_industryIndex, record->m_nFirstIndustry + industry)) {
        line->m_bSelected = 1;
      }
    }
    counts.industries += record->m_nIndustryCount;
  }
  CMatterIndexEntry* matter = Entry(m_matterIndex, record->m_nMatterRecord);
  if (matter != nullptr && matter->m_bSelected == 0) {
    matter->m_bSelected = 1;
    ++counts.matters;
  }
}

void CVelmoraData::MarkListedRows(bool checkedOnly, CMarkCounts& counts) {
  std::lock_guard lock(m_lock);
  for (const CDataListEntry& entry : m_rowList) {
    if (!checkedOnly || entry.m_bChecked != 0) {
      MarkRow(entry.m_nRow, counts);
    }
  }
}

// A facility's rows follow each other; its first row counts them.
void CVelmoraData::MarkCheckedFacilities(CMarkCounts& counts) {
  std::lock_guard lock(m_lock);
  for (const CDataListEntry& entry : m_rowList) {
    CDataRowRecord* record = Entry(m_rows, entry.m_nRow);
    if (entry.m_bChecked != 0 && record != nullptr) {
      record->m_bHit = 1;
    }
  }
  const int rowCount = static_cast<int>(m_rows.size());
  int first = 0;
  while (first < rowCount) {
    const int rows = std::max(1, static_cast<int>(Entry(m_rows, first)->m_nMatterCount));
    const int end = std::min(rowCount, first + rows);
    bool hit = false;
    for (int row = first; row < end && !hit; ++row) {
      hit = Entry(m_rows, row)->m_bHit != 0;
    }
    if (hit) {
      for (int row = first; row < end; ++row) {
        MarkRow(row, counts);
      }
    }
    first = end;
  }
}

void CVelmoraData::MarkListedRows(CMarkCounts& counts, const ListedRowFilter& keep) {
  std::lock_guard lock(m_lock);
  for (const CDataListEntry& entry : m_rowList) {
    MarkRow(entry.m_nRow, counts);
    if (CDataRowRecord* record = Entry(m_rows, entry.m_nRow)) {
      if (!keep(entry.m_nRow, *record)) {
        record->m_bHit = 0;
      }
    }
  }
}
