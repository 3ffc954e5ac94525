#pragma once
// A stable sort of items by an unsigned 64-bit key, least significant digit first, on the job's
// threads: each pass counts one digit of the keys range by range side by side, then moves the
// items, each range to its own places, so equal keys keep their order whatever the number of
// threads. A digit that every key shares costs no pass. Far cheaper than comparing items when
// the key is a plain number.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/page_allocator.h"
#include "platform/work_chunks.h"

namespace platform {

// Each pass orders the items by this many bits of the key.
inline constexpr int kRadixDigitBits = 11;
inline constexpr std::size_t kRadixDigitValues = std::size_t{1} << kRadixDigitBits;
inline constexpr int kRadixDigits = (64 + kRadixDigitBits - 1) / kRadixDigitBits;

// Fewer items than this per range are counted and moved on one thread.
inline constexpr std::size_t kLeastItemsPerRadixRange = 65536;

// `keyOf(item)` gives the key, called from several threads at once; `betweenPasses(done, of)`
// is called on the calling thread before each pass that moves items (for progress, or to throw
// to stop; the items are then left in some order). `scratch` is sized to the items' count
// when a pass needs it, so that a caller may keep it for several sorts.
template <class Item, class KeyOf, class BetweenPasses>
void ParallelRadixSort(std::vector<Item>& items, std::vector<Item>& scratch, KeyOf keyOf,
                       BetweenPasses betweenPasses) {
  using Counts = std::array<std::size_t, kRadixDigitValues>;
  const std::size_t count = items.size();
  if (count < 2) {
    return;
  }
  // One range per thread: with more, a range's share of a digit value would be a few items
  // and neighbouring ranges would write to the same cache lines.
  const std::size_t ranges = std::clamp<std::size_t>(count / kLeastItemsPerRadixRange, 1,
                                                     static_cast<std::size_t>(WorkThreads()));
  const auto forEachRange = [&](auto work) {
    RunChunks(static_cast<int>(ranges), [&](int range, int) {
      const auto index = static_cast<std::size_t>(range);
      work(index, count * index / ranges, count * (index + 1) / ranges);
    });
  };

  // One read counts every digit range by range. A digit that all keys share leaves the order
  // as it is; the first pass that moves items uses these counts, later ones count again, as
  // each pass changes which items a range holds.
  std::vector<std::array<Counts, kRadixDigits>> counts(ranges);
  forEachRange([&](std::size_t range, std::size_t begin, std::size_t end) {
    std::array<Counts, kRadixDigits>& rangeCounts = counts[range];
    for (Counts& digitCounts : rangeCounts) {
      digitCounts.fill(0);
    }
    for (std::size_t index = begin; index < end; ++index) {
      const std::uint64_t key = keyOf(items[index]);
      for (int digit = 0; digit < kRadixDigits; ++digit) {
        ++rangeCounts[digit][(key >> (kRadixDigitBits * digit)) & (kRadixDigitValues - 1)];
      }
    }
  });
  std::vector<int> passes;
  for (int digit = 0; digit < kRadixDigits; ++digit) {
    const std::size_t firstValue = (keyOf(items.front()) >> (kRadixDigitBits * digit)) &
                                   (kRadixDigitValues - 1);
    std::size_t sharing = 0;
    for (const std::array<Counts, kRadixDigits>& rangeCounts : counts) {
      sharing += rangeCounts[digit][firstValue];
    }
    if (sharing != count) {
      passes.push_back(digit);
    }
  }

  if (scratch.size() != count) {
    std::vector<Item>().swap(scratch);
    ResizeOnLargePages(scratch, count);
  }
  for (std::size_t pass = 0; pass < passes.size(); ++pass) {
    betweenPasses(static_cast<double>(pass), static_cast<double>(passes.size()));
    const int digit = passes[pass];
    const int shift = kRadixDigitBits * digit;
    const auto digitOf = [&](const Item& item) {
      return (keyOf(item) >> shift) & (kRadixDigitValues - 1);
    };
    if (pass > 0) {
      forEachRange([&](std::size_t range, std::size_t begin, std::size_t end) {
        Counts& rangeCounts = counts[range][digit];
        rangeCounts.fill(0);
        for (std::size_t index = begin; index < end; ++index) {
          ++rangeCounts[digitOf(items[index])];
        }
      });
    }
    // Each range's first place per digit value: after every smaller value, and after the
    // earlier ranges' items of the same value.
    std::size_t place = 0;
    for (std::size_t value = 0; value < kRadixDigitValues; ++value) {
      for (std::array<Counts, kRadixDigits>& rangeCounts : counts) {
        const std::size_t valueItems = rangeCounts[digit][value];
        rangeCounts[digit][value] = place;
        place += valueItems;
      }
    }
    forEachRange([&](std::size_t range, std::size_t begin, std::size_t end) {
      Counts& next = counts[range][digit];
      for (std::size_t index = begin; index < end; ++index) {
        scratch[next[digitOf(items[index])]++] = items[index];
      }
    });
    items.swap(scratch);
  }
}

}  // namespace platform
