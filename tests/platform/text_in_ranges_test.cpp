// Text formatted in ranges on several threads comes in item order; items of long text may ask
// for ranges no longer than they say, however many items there are. A range that fails, or a
// cancel, ends the text before the range's gap, however many later ranges wait their turn, and
// is rethrown.
#include "platform/text_in_ranges.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

#include "platform/work_chunks.h"

namespace {

TEST(TextInRangesTest, RangesOfAtMostTheItemsAskedForHandOnTheTextInOrder) {
  constexpr std::size_t kItems = 100000;
  platform::WorkCrew crew(4);
  for (const std::size_t most : {std::size_t{100}, std::numeric_limits<std::size_t>::max()}) {
    SCOPED_TRACE(most);
    std::string text;
    std::size_t longest = 0;
    std::size_t lines = 0;
    platform::FormatTextInRanges(
        crew, kItems, 10,
        [](std::size_t begin, std::size_t end, int, std::string& range) {
          for (std::size_t item = begin; item < end; ++item) {
            range += std::to_string(item) + '\n';
          }
          return end - begin;
        },
        [&](const std::string& range, std::size_t rangeLines) {
          text += range;
          lines += rangeLines;
          longest = std::max(longest, rangeLines);
        },
        most);
    std::string expected;
    for (std::size_t item = 0; item < kItems; ++item) {
      expected += std::to_string(item) + '\n';
    }
    EXPECT_TRUE(text == expected);
    EXPECT_EQ(lines, kItems);
    EXPECT_LE(longest, most);
  }
}

// What a job's check for a cancel request throws.
struct Cancelled {};

// Facilities of three lines each; the ranges, of at least ten lines, end inside facilities.
std::string FacilityLine(std::size_t item) {
  return "facility " + std::to_string(item / 3) + ", line " + std::to_string(item % 3) + '\n';
}

TEST(TextInRangesTest, AFailedRangeOrACancelEndsTheTextBeforeTheGapAndIsRethrown) {
  constexpr int kThreads = 8;
  constexpr std::size_t kItems = 3000;
  constexpr std::size_t kLeastPerRange = 10;
  enum class Failure { kFormat, kHandOn, kCancel };
  struct Case {
    const char* name;
    std::size_t failingItem;  // the range holding it fails
    Failure failure;
  };
  const Case cases[] = {
      {"a middle range throws", kItems / 2, Failure::kFormat},
      {"the last range throws", kItems - 1, Failure::kFormat},
      {"a middle range's text cannot be handed on", kItems / 2, Failure::kHandOn},
      {"a cancel arrives while later ranges wait", kItems / 3, Failure::kCancel},
  };
  std::string whole;
  for (std::size_t item = 0; item < kItems; ++item) {
    whole += FacilityLine(item);
  }
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    platform::WorkCrew crew(kThreads);
    std::atomic<std::size_t> failingBegin{kItems};
    // Ranges after the failing one that are formatted and wait for their turn.
    std::atomic<int> waitingLater{0};
    std::atomic<bool> cancelRequested{false};
    std::string file;
    const auto formatRange = [&](std::size_t begin, std::size_t end, int, std::string& text) {
      const bool failing = begin <= test.failingItem && test.failingItem < end;
      for (std::size_t item = begin; item < end; ++item) {
        if (test.failure == Failure::kCancel && cancelRequested) {
          throw Cancelled();
        }
        text += FacilityLine(item);
      }
      if (!failing) {
        if (begin > test.failingItem) {
          ++waitingLater;
        }
        return end - begin;
      }
      failingBegin = begin;
      // The other threads take later ranges and wait with them for this one's turn; the last
      // range has none after it.
      const int later = end < kItems ? kThreads - 1 : 0;
      for (int wait = 0; waitingLater < later && wait < 5000; ++wait) {
        ::usleep(1000);
      }
      switch (test.failure) {
        case Failure::kFormat:
          throw std::runtime_error("range");
        case Failure::kCancel:
          cancelRequested = true;
          throw Cancelled();
        case Failure::kHandOn:
          break;
      }
      return end - begin;
    };
    const auto handOn = [&](const std::string& text, std::size_t) {
      if (test.failure == Failure::kHandOn &&
          text.find(FacilityLine(test.failingItem)) != std::string::npos) {
        throw std::runtime_error("write");
      }
      file += text;
    };
    const auto run = [&] {
      platform::FormatTextInRanges(crew, kItems, kLeastPerRange, formatRange, handOn);
    };
    if (test.failure == Failure::kCancel) {
      EXPECT_THROW(run(), Cancelled);
    } else {
      EXPECT_THROW(run(), std::runtime_error);
    }
    // Whole ranges before the failed one, and nothing after its gap.
    ASSERT_LT(failingBegin.load(), kItems);
    std::string before;
    for (std::size_t item = 0; item < failingBegin; ++item) {
      before += FacilityLine(item);
    }
    EXPECT_LE(file.size(), before.size());
    EXPECT_TRUE(whole.compare(0, file.size(), file) == 0);
  }
}

}  // namespace
