#include "platform/large_page_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

// A block of any size is all zero at first and writable to its last byte, on a large-page
// bound; blocks side by side do not overlap.
TEST(LargePageBlock, GivesZeroedWritableMemoryOfTheSizeAsked) {
  for (const std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{2} << 20,
                                  (std::size_t{3} << 20) + 5}) {
    SCOPED_TRACE(bytes);
    platform::LargePageBlock block(bytes);
    platform::LargePageBlock other(bytes);
    ASSERT_EQ(block.Size(), bytes);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.Data()) % (std::uintptr_t{2} << 20), 0u);
    EXPECT_TRUE(std::all_of(block.Data(), block.Data() + bytes,
                            [](std::int8_t byte) { return byte == 0; }));
    std::fill(block.Data(), block.Data() + bytes, std::int8_t{7});
    EXPECT_TRUE(std::all_of(other.Data(), other.Data() + bytes,
                            [](std::int8_t byte) { return byte == 0; }));
    if (bytes > 0) {
      EXPECT_EQ(block.Data()[bytes - 1], 7);
    }
  }
}
