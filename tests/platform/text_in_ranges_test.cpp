// Text formatted in ranges on several threads comes in item order; items of long text may ask
// for ranges no longer than they say, however many items there are.
#include "platform/text_in_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
