#pragma once
// The local time, with a clock that tests can set.
#include <ctime>
#include <optional>

namespace platform {

struct LocalTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

LocalTime Now();
// The moment a local time names (in a repeated hour of a change to or from summer time, one
// of the two).
std::time_t TimeOf(const LocalTime& local);
// Tests fix the clock; std::nullopt returns to the real clock.
void SetClock(std::optional<LocalTime> fixed);

}  // namespace platform
