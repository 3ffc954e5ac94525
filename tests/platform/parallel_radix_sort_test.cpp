/*
 * Checks that ParallelRadixSort puts items in ascending key order exactly as std::stable_sort
 * does, with 1, 3 and 8 work threads, and that an exception thrown from its progress callback ends
 * the sort. Each item carries its original position, so comparing positions as well as keys also
 * checks that equal keys keep their input order. ThreadsGuard sets the work threads back to 0 when
 * a test ends, even one that fails.
 */
#include "platform/parallel_radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/work_chunks.h"

namespace {

struct Item {
  std::uint64_t key;
  std::uint32_t position;
};

class ThreadsGuard {
 public:
  ~ThreadsGuard() { platform::SetWorkThreads(0); }
};

// Enough items for a range per thread of eight.
constexpr std::uint32_t kItems = 8 * platform::kLeastItemsPerRadixRange;

// Keys come from keyOf(position) and the position is the item's index, so among equal keys the
// expected order is the index order.
std::vector<Item> MakeItems(const std::function<std::uint64_t(std::uint64_t)>& keyOf) {
  std::vector<Item> items(kItems);
  for (std::uint32_t position = 0; position < kItems; ++position) {
    items[position] = {keyOf(position), position};
  }
  return items;
}

// Keys of every shape the sort meets: many ties, keys spread over all 64 bits, keys that
// differ in the top digit alone or in digits with a shared digit between them, equal keys.
TEST(ParallelRadixSort, OrdersAsAStableSortWhateverTheThreads) {
  const ThreadsGuard guard;
  struct Case {
    const char* name;
    std::function<std::uint64_t(std::uint64_t)> keyOf;
  };
  // The multiplier is odd, so with unsigned wraparound distinct positions give distinct 64-bit
  // keys.
  const auto spread = [](std::uint64_t value) { return value * 0x9E3779B97F4A7C15u; };
  const Case cases[] = {
      {"a few values", [&](std::uint64_t value) { return spread(value) % 7; }},
      {"all bits", spread},
      {"top digit only", [&](std::uint64_t value) { return spread(value) >> 61 << 61; }},
      {"a shared middle digit",
       [&](std::uint64_t value) { return (spread(value) & ~(0xFFFFull << 24)) | (0x5Aull << 24); }},
      {"all equal", [](std::uint64_t) { return std::uint64_t{42}; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The reference order is computed once per case; the sort under test then runs on fresh
    // copies.
    std::vector<Item> expected = MakeItems(test.keyOf);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Item& left, const Item& right) { return left.key < right.key; });
    for (int threads : {1, 3, 8}) {
      platform::SetWorkThreads(threads);
      // Fresh items for every thread count, because the sort reorders items in place.
      std::vector<Item> items = MakeItems(test.keyOf);
      std::vector<Item> scratch;
      // The progress callback does nothing here, and scratch starts empty.
      platform::ParallelRadixSort(
          items, scratch, [](const Item& item) { return item.key; }, [](double, double) {});
      ASSERT_EQ(items.size(), expected.size());
      EXPECT_TRUE(std::equal(items.begin(), items.end(), expected.begin(),
                             [](const Item& left, const Item& right) {
                               return left.key == right.key && left.position == right.position;
                             }))
          << threads << " threads";
    }
  }
}

TEST(ParallelRadixSort, AThrowBetweenPassesEndsTheSort) {
  // Keys fall from kItems to 1, so the input is in reverse order and the sort has work to do.
  std::vector<Item> items = MakeItems([](std::uint64_t value) { return kItems - value; });
  std::vector<Item> scratch;
  int passes = 0;
  EXPECT_THROW(platform::ParallelRadixSort(
                   items, scratch, [](const Item& item) { return item.key; },
                   [&passes](double done, double) {
                     // The first report, with nothing done yet, is counted; the next one throws.
                     // The expected count of 1 shows that the throw ended the sort.
                     if (done > 0) {
                       throw std::runtime_error("cancelled");
                     }
                     ++passes;
                   }),
               std::runtime_error);
  EXPECT_EQ(passes, 1);
}

}  // namespace
