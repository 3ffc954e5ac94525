#include "platform/text_in_ranges.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/range_window.h"

namespace platform {

namespace {

// Many small ranges: a buffer holds a small part of the text, and a thread that waits for its
// turn waits for little.
constexpr std::size_t kRangesPerThread = 32;

}  // namespace

void FormatTextInRanges(WorkCrew& crew, std::size_t count, std::size_t leastPerRange,
                        const FormatItems& format, const HandOnText& handOn,
                        std::size_t mostPerRange) {
  const auto threads = static_cast<std::size_t>(crew.Workers());
  const std::size_t mostPerThread = count / std::max<std::size_t>(mostPerRange, 1) / threads;
  const ItemRanges ranges(count, leastPerRange, std::max(kRangesPerThread, mostPerThread + 1),
                          crew.Workers());
  // Every range before a range's turn has been taken by a thread that is not waiting for a
  // later one, so the turns always come.
  const auto rangeCount = static_cast<std::size_t>(ranges.Count());
  RangeWindow window(rangeCount, rangeCount);
  std::atomic<bool> failed{false};
  std::vector<std::string> buffers(threads);
  crew.RunChunks(ranges.Count(), [&](int range, int worker) {
    const auto index = static_cast<std::size_t>(range);
    try {
      std::string& text = buffers.at(static_cast<std::size_t>(worker));
      text.clear();
      const std::size_t lines = format(ranges.Begin(range), ranges.End(range), worker, text);
      window.WaitForTurn(index);
      // After a failed range the text has a gap: nothing more is handed on.
      if (!failed) {
        handOn(text, lines);
      }
    } catch (...) {
      failed = true;
      window.End(index);  // the ranges waiting for their turn go on
      throw;
    }
    window.End(index);
  });
}

}  // namespace platform
