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

// Seconds since 1970 back from the local time they name, across a year's and a leap day's end.
TEST(Clock, TheMomentALocalTimeNames) {
  for (const std::time_t moment :
       {std::time_t{0}, std::time_t{951868799}, std::time_t{1704067199}, std::time_t{1704164645}}) {
    std::tm parts = {};
    localtime_r(&moment, &parts);
    const platform::LocalTime local{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                                    parts.tm_hour,        parts.tm_min,     parts.tm_sec};
    EXPECT_EQ(platform::TimeOf(local), moment);
  }
}

}  // namespace
