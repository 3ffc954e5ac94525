// The list sort jobs: one key per list entry is read from the basic files (an amount from the
// amounts the import kept), then the entries are sorted by key with the reference and
// attachment numbers breaking ties, and written back.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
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
#include "platform/page_allocator.h"
#include "platform/parallel_radix_sort.h"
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
// are the rows sorted to find the ranks. When the rows are in that order and no two are equal,
// each row's rank is the row itself and the vector is left empty.
std::vector<std::uint32_t> RowKeyRanks(const CVelmoraData& store) {
  const int rows = store.GetRowCount();
  if (rows < 2) {
    return {};
  }
  const auto compare = [&store](int left, int right) {
    return CompareRowKeys(*store.RowInJob(left), *store.RowInJob(right));
  };
  // Side by side, each range counts the steps up from its first row's predecessor and keeps
  // each row's count so far; the ranges' totals then give the ranks.
  const platform::ItemRanges ranges(static_cast<std::size_t>(rows), kLeastEntriesPerChunk);
  std::vector<std::uint32_t> ranks(static_cast<std::size_t>(rows));
  std::vector<std::uint32_t> rangeSteps(static_cast<std::size_t>(ranges.Count()));
  std::atomic<bool> unordered = false;
  platform::RunChunks(ranges.Count(), [&](int range, int) {
    std::uint32_t steps = 0;
    for (std::size_t row = std::max<std::size_t>(ranges.Begin(range), 1);
         row < ranges.End(range) && row < ranks.size(); ++row) {
      const int order = compare(static_cast<int>(row) - 1, static_cast<int>(row));
      if (order > 0) {
        unordered = true;
        return;
      }
      steps += order != 0;
      ranks[row] = steps;
    }
    rangeSteps[static_cast<std::size_t>(range)] = steps;
  });
  if (!unordered) {
    std::uint32_t before = 0;
    std::vector<std::uint32_t> rangeBase(rangeSteps.size());
    for (std::size_t range = 0; range < rangeSteps.size(); ++range) {
      rangeBase[range] = before;
      before += rangeSteps[range];
    }
    if (before == static_cast<std::uint32_t>(rows - 1)) {
      return {};
    }
    platform::RunChunks(ranges.Count(), [&](int range, int) {
      const std::uint32_t base = rangeBase[static_cast<std::size_t>(range)];
      for (std::size_t row = ranges.Begin(range); row < ranges.End(range) && row < ranks.size();
           ++row) {
        ranks[row] += base;
      }
    });
    return ranks;
  }
  std::vector<int> order(static_cast<std::size_t>(rows));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&compare](int left, int right) { return compare(left, right) < 0; });
  std::uint32_t rank = 0;
  ranks[static_cast<std::size_t>(order.front())] = 0;
  for (std::size_t position = 1; position < order.size(); ++position) {
    if (compare(order[position - 1], order[position]) != 0) {
      ++rank;
    }
    ranks[static_cast<std::size_t>(order[position])] = rank;
  }
  return ranks;
}

// The bits of a number key as an unsigned integer in the same order; -0 is 0, as the numbers
// compare equal.
std::uint64_t OrderBits(double number) {
  if (number == 0) {
    number = 0.0;
  }
  std::uint64_t bits = 0;
  std::memcpy(&bits, &number, sizeof bits);
  constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
  return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

// Sorts entries with number keys by key and then tie rank, both turned round when
// `direction` < 0, entries equal in both keeping their order: first into the order of their
// tie ranks, then by key. `betweenPasses` is called before each pass over the entries.
template <class BetweenPasses>
void SortByNumberKeys(std::vector<CSortEntry>& entries, int direction,
                      BetweenPasses betweenPasses) {
  const std::uint64_t turn = direction < 0 ? ~std::uint64_t{0} : 0;
  bool rising = true;
  bool strictlyRising = true;
  for (std::size_t index = 1; index < entries.size() && rising; ++index) {
    rising = entries[index - 1].m_nTieRank <= entries[index].m_nTieRank;
    strictlyRising = strictlyRising && entries[index - 1].m_nTieRank < entries[index].m_nTieRank;
  }
  std::vector<CSortEntry> scratch;
  if (direction < 0 && strictlyRising) {
    std::reverse(entries.begin(), entries.end());
  } else if (!rising || direction < 0) {
    platform::ParallelRadixSort(
        entries, scratch,
        [turn](const CSortEntry& entry) { return (entry.m_nTieRank ^ turn) & 0xFFFFFFFF; },
        [](double, double) {});
  }
  platform::ParallelRadixSort(
      entries, scratch,
      [turn](const CSortEntry& entry) { return OrderBits(entry.m_key.number) ^ turn; },
      betweenPasses);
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
    platform::ResizeOnLargePages(entries, list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
      entries[index].m_nRow = static_cast<std::uint32_t>(list[index].m_nRow);
      entries[index].m_bChecked = list[index].m_bChecked != 0;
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
        entry.m_nTieRank = ranks.empty() ? entry.m_nRow : ranks[entry.m_nRow];
      }
    }

    // The direction turns the whole comparison round, ties included.
    const int direction = CompareValues(order.m_nDirection, 0);
    if (direction != 0 && column.comparator != SORTCMP_STRING) {
      SortByNumberKeys(entries, direction, [this](double done, double total) {
        ThrowIfCancelled();
        SetProgressRatio(kKeyShare + (1 - kKeyShare) * done / total, 1);
      });
    } else if (direction != 0) {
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
  }

  // Keys read from a file that changed meanwhile do not order the list.
  ThrowIfFilesChanged();
  std::vector<CDataListEntry> list;
  platform::ResizeOnLargePages(list, static_cast<std::size_t>(count));
  for (std::size_t index = 0; index < list.size(); ++index) {
    list[index] = {static_cast<int>(entries[index].m_nRow),
                   static_cast<std::int8_t>(entries[index].m_bChecked), 0};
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
      const CDataRowRecord* row = RowInJob(static_cast<int>(entry.m_nRow));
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
        entry.m_key.number = platform::AtoF(key);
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
