// The search and extraction job: rebuilds both display lists from the joined rows that the
// search conditions (or the user's check marks) keep.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "datastore/conditions/CSearchConditionSnapshot.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/conditions/CSearchMatcher.h"
#include "datastore/conditions/ESearchMode.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/store/EViewMode.h"
#include "platform/page_allocator.h"
#include "platform/work_chunks.h"

bool CVelmoraData::StartSearch(int mode, int viewMode) {
  SetSearchMode(mode);
  // A cancelled search ends JOB_DONE: the page keeps showing the previous lists.
  return StartJob([this, viewMode] { RunSearch(viewMode); }, JOB_DONE);
}

void CVelmoraData::RunSearch(int viewMode) {
  // What the new row list is made by: the conditions tested, or none for every row. The
  // checked rows are picked from the listed ones and keep their conditions. Only lists the
  // search replaced (it was not cancelled) change them.
  std::shared_ptr<const CSearchConditionSnapshot> conditions;
  switch (GetSearchMode()) {
    case SEARCH_NEW:
      conditions = std::make_shared<const CSearchConditionSnapshot>(*m_searchItem);
      SearchNew();
      break;
    case SEARCH_NARROW:
      conditions = std::make_shared<const CSearchConditionSnapshot>(*m_searchItem);
      SearchNarrow();
      break;
    case SEARCH_ALL:
      SearchShowAll();
      break;
    case SEARCH_CHECKED:
      SearchCheckedOnly(viewMode);
      return;
    default:
      return;  // the main frame passes no other mode
  }
  std::lock_guard lock(m_lock);
  m_listedConditions = std::move(conditions);
}

std::shared_ptr<const CSearchConditionSnapshot> CVelmoraData::GetListedConditions() const {
  std::lock_guard lock(m_lock);
  return m_listedConditions;
}

namespace {

// Rows are tested in chunks of at least this many, each chunk in pieces of kRowsPerPiece rows
// whose lines are read together; the cancel request and the progress are looked at once per
// piece.
constexpr std::size_t kLeastRowsPerChunk = 2048;
constexpr std::size_t kRowsPerPiece = 512;

// Sets hits[row] to 1 for each of the `count` rows rowAt(0 .. count - 1) that passes the search
// conditions. The rows are tested in chunks on the job's threads.
template <class RowAt>
void MatchRows(CVelmoraData& store, const CSearchItem& item, std::size_t count, const RowAt& rowAt,
               std::int8_t* hits) {
  CSearchMatcher matcher(store, item);
  platform::WorkCrew crew;
  const platform::ItemRanges chunks(count, kLeastRowsPerChunk, 4, crew.Workers());
  std::atomic<std::size_t> tested = 0;
  // One scratch per thread, kept from chunk to chunk: fresh memory is slow to touch the first
  // time, and a buffer freed at the end of every chunk could be fresh again in the next.
  std::vector<CSearchMatcher::Scratch> scratches(static_cast<std::size_t>(crew.Workers()));
  crew.RunChunks(chunks.Count(), [&](int chunk, int worker) {
    CSearchMatcher::Scratch& scratch = scratches.at(static_cast<std::size_t>(worker));
    std::vector<int>& rows = scratch.rows;
    for (std::size_t piece = chunks.Begin(chunk); piece < chunks.End(chunk);
         piece += kRowsPerPiece) {
      store.ThrowIfCancelled();
      const std::size_t done = tested += kRowsPerPiece;
      store.SetProgressRatio(static_cast<double>(std::min(done, count)),
                             static_cast<double>(count));
      rows.clear();
      for (std::size_t index = piece; index < std::min(piece + kRowsPerPiece, chunks.End(chunk));
           ++index) {
        rows.push_back(rowAt(index));
      }
      // A row is listed once, so no two threads write the same flag.
      matcher.MatchRows(rows, scratch, hits);
    }
  });
}

}  // namespace

void CVelmoraData::SearchNew() {
  const auto count = static_cast<std::size_t>(GetRowCount());
  platform::LargeArray<std::int8_t> hits = NewSearchFlags(count);
  MatchRows(
      *this, *m_searchItem, count, [](std::size_t index) { return static_cast<int>(index); },
      hits.data());
  BuildListsFromHits(hits);
}

void CVelmoraData::SearchNarrow() {
  // The listed rows in the store's order, whatever the list's: the hits do not depend on it,
  // and the rows' lines are then met in runs of their files.
  std::vector<int> listed;
  {
    std::lock_guard lock(m_lock);
    std::vector<char> isListed(m_rows.size(), 0);
    for (const CDataListEntry& entry : m_rowList) {
      isListed[static_cast<std::size_t>(entry.m_nRow)] = 1;
    }
    listed.reserve(m_rowList.size());
    for (std::size_t row = 0; row < isListed.size(); ++row) {
      if (isListed[row] != 0) {
        listed.push_back(static_cast<int>(row));
      }
    }
  }
  platform::LargeArray<std::int8_t> hits = NewSearchFlags(static_cast<std::size_t>(GetRowCount()));
  MatchRows(
      *this, *m_searchItem, listed.size(), [&listed](std::size_t index) { return listed[index]; },
      hits.data());
  BuildListsFromHits(hits);
}

void CVelmoraData::SearchCheckedOnly(int viewMode) {
  std::vector<std::int8_t> hits;
  {
    std::lock_guard lock(m_lock);
    hits.assign(m_rows.size(), 0);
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
        const CDataRowRecord& row = m_rows[static_cast<std::size_t>(entry.m_nRow)];
        if (checkedPlants[static_cast<std::size_t>(row.m_nPlantRecord)] != 0) {
          hits[static_cast<std::size_t>(entry.m_nRow)] = 1;
        }
      }
    } else {
      for (const CDataListEntry& entry : m_rowList) {
        if (entry.m_bChecked != 0) {
          hits[static_cast<std::size_t>(entry.m_nRow)] = 1;
        }
      }
    }
  }
  BuildListsFromHits(hits);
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
void CVelmoraData::BuildListsFromHits(std::span<const std::int8_t> hits) {
  // Rows tested against lines of a file that changed meanwhile are neither marked nor listed.
  ThrowIfFilesChanged();
  std::vector<CDataListEntry> rowList;
  std::vector<CDataListEntry> plantList;
  {
    std::lock_guard lock(m_lock);
    hits = hits.first(std::min(hits.size(), m_rows.size()));
    // Fresh memory is slow to touch the first time: the lists are not moved as they grow, and
    // what the facility list reserves beyond its entries is never written, so never touched.
    const auto kept = static_cast<std::size_t>(
        std::count_if(hits.begin(), hits.end(), [](std::int8_t hit) { return hit != 0; }));
    rowList.reserve(kept);
    plantList.reserve(std::min(kept, m_plantIndex.size()));
    int previousPlant = -1;
    for (std::size_t row = 0; row < hits.size(); ++row) {
      CDataRowRecord& record = m_rows[row];
      record.m_bHit = hits[row];
      if (hits[row] == 0) {
        continue;
      }
      rowList.push_back({static_cast<int>(row), 1, 0});
      if (plantList.empty() || record.m_nPlantRecord != previousPlant) {
        plantList.push_back({static_cast<int>(row), 1, 0});
      }
      previousPlant = record.m_nPlantRecord;
    }
  }
  std::lock_guard lock(m_lock);  // the page never sees one list new and the other old
  ReplaceRowList(std::move(rowList));
  ReplacePlantList(std::move(plantList));
  ClearSortOrder();
}
