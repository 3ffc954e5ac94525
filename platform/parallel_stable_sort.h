#pragma once
// A stable sort that uses the job's threads: runs of the items are sorted side by side, then
// merged pairwise, each merge of a round on its own thread. Equal items keep their order, as
// with std::stable_sort, whatever the number of threads.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/page_allocator.h"
#include "platform/work_chunks.h"

namespace platform {

// Fewer items than this per run are sorted on one thread.
inline constexpr std::size_t kLeastItemsPerSortRun = 4096;

// `less` is called from several threads at once; an exception it throws ends the sort and is
// rethrown, leaving the items in some order.
template <class Item, class Less>
void ParallelStableSort(std::vector<Item>& items, Less less) {
  const std::size_t count = items.size();
  const std::size_t runs = std::clamp<std::size_t>(count / kLeastItemsPerSortRun, 1,
                                                   static_cast<std::size_t>(WorkThreads()));
  if (runs == 1) {
    std::stable_sort(items.begin(), items.end(), less);
    return;
  }
  std::vector<std::size_t> bounds(runs + 1);
  for (std::size_t run = 0; run <= runs; ++run) {
    bounds[run] = count * run / runs;
  }
  RunChunks(static_cast<int>(runs), [&](int run, int) {
    std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(bounds[run]),
                     items.begin() + static_cast<std::ptrdiff_t>(bounds[run + 1]), less);
  });
  std::vector<Item> merged;
  ResizeOnLargePages(merged, count);
  while (bounds.size() > 2) {
    const std::size_t sorted = bounds.size() - 1;
    const auto at = [](std::vector<Item>& from, std::size_t position) {
      return from.begin() + static_cast<std::ptrdiff_t>(position);
    };
    RunChunks(static_cast<int>((sorted + 1) / 2), [&](int pair, int) {
      const std::size_t first = 2 * static_cast<std::size_t>(pair);
      if (first + 1 == sorted) {  // an odd run out waits for the next round
        std::copy(at(items, bounds[first]), at(items, bounds[first + 1]),
                  at(merged, bounds[first]));
        return;
      }
      std::merge(at(items, bounds[first]), at(items, bounds[first + 1]),
                 at(items, bounds[first + 1]), at(items, bounds[first + 2]),
                 at(merged, bounds[first]), less);
    });
    items.swap(merged);
    std::vector<std::size_t> next;
    for (std::size_t bound = 0; bound < bounds.size(); bound += 2) {
      next.push_back(bounds[bound]);
    }
    if (next.back() != count) {
      next.push_back(count);
    }
    bounds.swap(next);
  }
}

}  // namespace platform
