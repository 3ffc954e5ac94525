#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, TestsFixTheClockAndReturnToTheRealOne) {
  platform::LocalTime fixed;
  fixed.year = 2004;
  fixed.month = 2;
  fixed.day = 29;
  fixed.hour = 23;
  fixed.minute = 59;
  fixed.second = 58;
  platform::SetClock(fixed);
  const platform::LocalTime now = platform::Now();
  EXPECT_EQ(now.year, 2004);
  EXPECT_EQ(now.month, 2);
  EXPECT_EQ(now.day, 29);
  EXPECT_EQ(now.hour, 23);
  EXPECT_EQ(now.minute, 59);
  EXPECT_EQ(now.second, 58);

  platform::SetClock(std::nullopt);
  const platform::LocalTime real = platform::Now();
  EXPECT_GE(real.year, 2024);  // calendar years and months, not struct tm offsets
  EXPECT_GE(real.month, 1);
  EXPECT_LE(real.month, 12);
  EXPECT_GE(real.day, 1);
  EXPECT_LE(real.day, 31);
}

}  // namespace
