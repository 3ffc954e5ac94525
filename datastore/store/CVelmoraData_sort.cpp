// The list sort jobs: one key per list entry is read from the basic files (an amount from the
// amounts the import kept), then the entries are sorted by key with the reference and
// attachment numbers breaking ties, and written back.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <numeric>
#include <string_view>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/CMatterAmountCache.h"
#include "datastore/store/CSortEntry.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/store/sort_columns.h"
#include "platform/numbers.h"
#include "platform/parallel_stable_sort.h"
#include "platform/work_chunks.h"

namespace {

// Progress: reading the keys fills the first half, sorting the second.
constexpr double kKeyShare = 0.5;
// The cancel request and the progress are looked at once per this many comparisons.
constexpr std::uint64_t kComparisonsPerCheck = 1u << 16;
// Keys are read in chunks of at least this many entries; the cancel request and the progress
// are looked at once per kEntriesPerCheck entries of a chunk.
constexpr std::size_t kLeastEntriesPerChunk = 4096;
constexpr std::size_t kEntriesPerCheck = 1024;

// -1, 0 or 1 by the order of `left` and `right`; compared, never subtracted, so that 9.5 and 10
// or the largest integers keep their order.
template <typename Value>
int CompareValues(Value left, Value right) {
  return (left > right) - (left < right);
}

int CompareRowKeys(const CDataRowRecord& left, const CDataRowRecord& right) {
  const int byKey = CompareValues(std::string_view(left.m_szKey).compare(right.m_szKey), 0);
  if (byKey != 0) {
    return byKey;
  }
  return CompareValues(left.m_nAttachNo, right.m_nAttachNo);
}

// Per row, its rank in the order of reference number and attachment number; rows that compare
// equal share a rank. The import joins the rows in the index's order, which is this order
// unless an attachment number does not fit the row's 16 bits (a negative one, say); only then
// are the rows sorted to find the ranks.
std::vector<std::uint32_t> RowKeyRanks(const CVelmoraData& store) {
  std::lock_guard lock(store.GetLock());
  const int rows = store.GetRowCount();
  const auto compare = [&store](int left, int right) {
    return CompareRowKeys(*store.GetRowRecord(left), *store.GetRowRecord(right));
  };
  std::vector<int> order;
  for (int row = 1; row < rows; ++row) {
    if (compare(row - 1, row) > 0) {
      order.resize(static_cast<std::size_t>(rows));
      std::iota(order.begin(), order.end(), 0);
      std::stable_sort(order.begin(), order.end(),
                       [&compare](int left, int right) { return compare(left, right) < 0; });
      break;
    }
  }
  const auto rowAt = [&order](int position) {
    return order.empty() ? position : order[static_cast<std::size_t>(position)];
  };
  std::vector<std::uint32_t> ranks(static_cast<std::size_t>(rows));
  std::uint32_t rank = 0;
  for (int position = 1; position < rows; ++position) {
    if (compare(rowAt(position - 1), rowAt(position)) != 0) {
      ++rank;
    }
    ranks[static_cast<std::size_t>(rowAt(position))] = rank;
  }
  return ranks;
}

// Three-way comparison of two entries by the column's comparator, ties by the row key rank.
int CompareEntries(ESortComparator comparator, std::string_view keyTexts, const CSortEntry& left,
                   const CSortEntry& right) {
  int byKey = 0;
  if (comparator == SORTCMP_STRING) {
    const std::string_view leftText =
        keyTexts.substr(left.m_key.text.offset, left.m_key.text.length);
    const std::string_view rightText =
        keyTexts.substr(right.m_key.text.offset, right.m_key.text.length);
    byKey = CompareValues(leftText.compare(rightText), 0);
  } else if (comparator == SORTCMP_INTEGER || comparator == SORTCMP_NUMBER) {
    byKey = CompareValues(left.m_key.number, right.m_key.number);
  }
  if (byKey != 0) {
    return byKey;
  }
  return CompareValues(left.m_nTieRank, right.m_nTieRank);
}

}  // namespace

bool CVelmoraData::StartSortPlantList() {
  return StartJob([this] { SortList(true); }, JOB_IDLE);
}

bool CVelmoraData::StartSortRowList() {
  return StartJob([this] { SortList(false); }, JOB_IDLE);
}

void CVelmoraData::SortList(bool plantList) {
  CSortOrder order;
  GetSortOrder(order);
  std::vector<CSortEntry> entries;
  {
    std::lock_guard lock(m_lock);
    const std::vector<CDataListEntry>& list = plantList ? m_plantList : m_rowList;
    entries.resize(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
      entries[index].m_nRow = list[index].m_nRow;
      entries[index].m_bChecked = list[index].m_bChecked;
    }
  }
  const int count = static_cast<int>(entries.size());

  CSortColumn column;
  // A column that sorts nothing leaves the entries in their present order.
  if (count > 1 && FindSortColumn(plantList, order.m_nColumn, IsNewFormatData() != 0, column)) {
    const std::string keyTexts = ReadSortKeys(column, entries);
    {
      const std::vector<std::uint32_t> ranks = RowKeyRanks(*this);
      for (CSortEntry& entry : entries) {
        entry.m_nTieRank = ranks[static_cast<std::size_t>(entry.m_nRow)];
      }
    }

    // The direction turns the whole comparison round, ties included.
    const int direction = CompareValues(order.m_nDirection, 0);
    const double expected = count * std::log2(static_cast<double>(count));
    std::atomic<std::uint64_t> checkedComparisons = 0;
    const std::string_view texts = keyTexts;
    platform::ParallelStableSort(entries, [&](const CSortEntry& left, const CSortEntry& right) {
      // Each thread counts its own comparisons, so that counting costs no shared write.
      thread_local std::uint64_t comparisons = 0;
      if (++comparisons % kComparisonsPerCheck == 0) {
        ThrowIfCancelled();
        const std::uint64_t done = checkedComparisons += kComparisonsPerCheck;
        SetProgressRatio(kKeyShare + (1 - kKeyShare) * std::min(done / expected, 1.0), 1);
      }
      return direction * CompareEntries(column.comparator, texts, left, right) < 0;
    });
  }

  std::vector<CDataListEntry> list(static_cast<std::size_t>(count));
  for (std::size_t index = 0; index < list.size(); ++index) {
    list[index] = {entries[index].m_nRow, entries[index].m_bChecked, 0};
  }
  if (plantList) {
    ReplacePlantList(std::move(list));
  } else {
    ReplaceRowList(std::move(list));
  }
}

// The entries are read in chunks side by side; each chunk gathers its key texts in a block of
// its own, and the blocks are joined in chunk order afterwards.
std::string CVelmoraData::ReadSortKeys(const CSortColumn& column,
                                       std::vector<CSortEntry>& entries) {
  const std::size_t count = entries.size();
  const platform::ItemRanges chunks(count, kLeastEntriesPerChunk);
  std::vector<std::string> chunkTexts(static_cast<std::size_t>(chunks.Count()));
  std::atomic<std::size_t> read = 0;
  // Amount keys are the amounts the import kept; an amount it did not keep is read from its
  // line.
  EMatterAmount amount = AMOUNT_AIR;
  const CMatterAmountCache* amounts =
      column.comparator == SORTCMP_NUMBER && FindSortAmount(column, amount)
          ? &MatterAmountsInJob()
          : nullptr;
  platform::RunChunks(chunks.Count(), [&](int chunk, int) {
    std::string& texts = chunkTexts[static_cast<std::size_t>(chunk)];
    std::string key;
    for (std::size_t index = chunks.Begin(chunk); index < chunks.End(chunk); ++index) {
      if ((index - chunks.Begin(chunk)) % kEntriesPerCheck == 0) {
        ThrowIfCancelled();
        const std::size_t done = read += kEntriesPerCheck;
        SetProgressRatio(
            static_cast<double>(std::min(done, count)) * kKeyShare, static_cast<double>(count));
      }
      CSortEntry& entry = entries[index];
      // The facility list reads the fields of its facility's first row.
      const CDataRowRecord* row = RowInJob(entry.m_nRow);
      const int matterRecord = row == nullptr ? 0 : row->m_nMatterRecord;
      if (amounts != nullptr && amounts->KeptAmount(matterRecord, amount, entry.m_key.number)) {
        continue;
      }
      ReadSortKey(*this, *m_searchItem, column, row == nullptr ? 0 : row->m_nPlantRecord,
                  matterRecord, key);
      if (column.comparator == SORTCMP_STRING) {
        if (texts.size() + key.size() > std::numeric_limits<std::uint32_t>::max()) {
          throw std::bad_alloc();
        }
        entry.m_key.text = {static_cast<std::uint32_t>(texts.size()),
                            static_cast<std::uint32_t>(key.size())};
        texts += key;
      } else if (column.comparator == SORTCMP_INTEGER) {
        entry.m_key.number = platform::AtoI(key);
      } else if (column.comparator == SORTCMP_NUMBER) {
        const double number = platform::AtoF(key);
        entry.m_key.number = std::isnan(number) ? 0.0 : number;  // keeps the order total
      }
    }
  });
  std::string keyTexts;
  if (column.comparator == SORTCMP_STRING) {
    for (int chunk = 0; chunk < chunks.Count(); ++chunk) {
      std::string& texts = chunkTexts[static_cast<std::size_t>(chunk)];
      if (keyTexts.size() + texts.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::bad_alloc();
      }
      const auto base = static_cast<std::uint32_t>(keyTexts.size());
      for (std::size_t index = chunks.Begin(chunk); index < chunks.End(chunk); ++index) {
        entries[index].m_key.text.offset += base;
      }
      keyTexts += texts;
      std::string().swap(texts);
    }
  }
  return keyTexts;
}
