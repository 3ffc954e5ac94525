#pragma once
// The local time, with a clock that tests can set.
#include <optional>

namespace platform {

struct LocalTime {
  int year = 0;
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

LocalTime Now();
// Tests fix the clock; std::nullopt returns to the real clock.
void SetClock(std::optional<LocalTime> fixed);

}  // namespace platform
