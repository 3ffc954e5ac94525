// The search and extraction job: rebuilds both display lists from the joined rows that the
// search conditions (or the user's check marks) keep.
#include "datastore/conditions/CSearchItem.h"
#include "datastore/conditions/CSearchMatcher.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/conditions/ESearchMode.h"
#include "datastore/store/EViewMode.h"

bool CVelmoraData::StartSearch(int mode, int viewMode) {
  SetSearchMode(mode);
  // A cancelled search ends JOB_DONE: the page keeps showing the previous lists.
  return StartJob([this, viewMode] { RunSearch(viewMode); }, JOB_DONE);
}

void CVelmoraData::RunSearch(int viewMode) {
  switch (GetSearchMode()) {
    case SEARCH_NEW:
      SearchNew();
      break;
    case SEARCH_NARROW:
      SearchNarrow();
      break;
    case SEARCH_ALL:
      SearchShowAll();
      break;
    case SEARCH_CHECKED:
      SearchCheckedOnly(viewMode);
      break;
    default:
      break;  // the main frame passes no other mode
  }
}

void CVelmoraData::ClearHits() {
  std::lock_guard lock(m_lock);
  for (CDataRowRecord& row : m_rows) {
    row.m_bHit = 0;
  }
}

void CVelmoraData::SearchNew() {
  ClearHits();
  CSearchMatcher matcher(*this, *m_searchItem);
  const int rows = GetRowCount();
  for (int row = 0; row < rows; ++row) {
    SetProgressRatio(row, rows);
    ThrowIfCancelled();
    if (matcher.MatchRow(row)) {
      SetRowValue(ROW_HIT, row, 1);
    }
  }
  BuildListsFromHits();
}

void CVelmoraData::SearchNarrow() {
  ClearHits();
  CSearchMatcher matcher(*this, *m_searchItem);
  const int entries = GetRowListCount();
  for (int entry = 0; entry < entries; ++entry) {
    SetProgressRatio(entry, entries);
    ThrowIfCancelled();
    const int row = GetRowListValue(LIST_ROW, entry);
    if (matcher.MatchRow(row)) {
      SetRowValue(ROW_HIT, row, 1);
    }
  }
  BuildListsFromHits();
}

void CVelmoraData::SearchCheckedOnly(int viewMode) {
  ClearHits();
  {
    std::lock_guard lock(m_lock);
    if (viewMode == VIEWMODE_JIGYOSYO) {
      // The facility view shows facility marks, which may differ from the row marks (after
      // 全レコード表示 the facilities are checked and the rows not): keep the listed rows of
      // the checked facilities.
      std::vector<char> checkedPlants(m_plantIndex.size(), 0);
      for (const CDataListEntry& entry : m_plantList) {
        if (entry.m_bChecked != 0) {
          checkedPlants[static_cast<std::size_t>(m_rows[entry.m_nRow].m_nPlantRecord)] = 1;
        }
      }
      for (const CDataListEntry& entry : m_rowList) {
        CDataRowRecord& row = m_rows[static_cast<std::size_t>(entry.m_nRow)];
        if (checkedPlants[static_cast<std::size_t>(row.m_nPlantRecord)] != 0) {
          row.m_bHit = 1;
        }
      }
    } else {
      for (const CDataListEntry& entry : m_rowList) {
        if (entry.m_bChecked != 0) {
          m_rows[static_cast<std::size_t>(entry.m_nRow)].m_bHit = 1;
        }
      }
    }
  }
  BuildListsFromHits();
}

void CVelmoraData::SearchShowAll() {
  std::vector<CDataListEntry> rowList;
  std::vector<CDataListEntry> plantList;
  {
    std::lock_guard lock(m_lock);
    rowList.reserve(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
      rowList.push_back({static_cast<int>(row), 0, 0});
      if (row == 0 || m_rows[row].m_nPlantRecord != m_rows[row - 1].m_nPlantRecord) {
        plantList.push_back({static_cast<int>(row), 1, 0});
      }
    }
  }
  std::lock_guard lock(m_lock);  // the page never sees one list new and the other old
  ReplaceRowList(std::move(rowList));
  ReplacePlantList(std::move(plantList));
  ClearSortOrder();
}

// Both lists are built before either is replaced, so a failed allocation leaves the page
// showing its previous lists whole.
void CVelmoraData::BuildListsFromHits() {
  std::vector<CDataListEntry> rowList;
  std::vector<CDataListEntry> plantList;
  {
    std::lock_guard lock(m_lock);
    int previousPlant = -1;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
      if (m_rows[row].m_bHit == 0) {
        continue;
      }
      rowList.push_back({static_cast<int>(row), 1, 0});
      if (plantList.empty() || m_rows[row].m_nPlantRecord != previousPlant) {
        plantList.push_back({static_cast<int>(row), 1, 0});
      }
      previousPlant = m_rows[row].m_nPlantRecord;
    }
  }
  std::lock_guard lock(m_lock);  // the page never sees one list new and the other old
  ReplaceRowList(std::move(rowList));
  ReplacePlantList(std::move(plantList));
  ClearSortOrder();
}
