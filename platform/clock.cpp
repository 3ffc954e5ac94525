/*
 * Gives the local time from the system clock or, once a test has set one, a fixed time kept under
 * a mutex. TimeOf turns a local time back into a time_t.
 */
#include "platform/clock.h"

#include <ctime>
#include <mutex>

namespace platform {

namespace {

std::mutex clockMutex;
std::optional<LocalTime> fixedTime;

}  // namespace

LocalTime Now() {
  {
    std::lock_guard<std::mutex> lock(clockMutex);
    // The lock covers only the fixed time. It is released before the system clock is read.
    if (fixedTime) {
      return *fixedTime;
    }
  }
  const std::time_t now = std::time(nullptr);
  std::tm parts = {};
  localtime_r(&now, &parts);
  LocalTime result;
  result.year = parts.tm_year + 1900;
  result.month = parts.tm_mon + 1;
  result.day = parts.tm_mday;
  result.hour = parts.tm_hour;
  result.minute = parts.tm_min;
  result.second = parts.tm_sec;
  return result;
}

std::time_t TimeOf(const LocalTime& local) {
  std::tm parts = {};
  parts.tm_year = local.year - 1900;
  parts.tm_mon = local.month - 1;
  parts.tm_mday = local.day;
  parts.tm_hour = local.hour;
  parts.tm_min = local.minute;
  parts.tm_sec = local.second;
  // -1 lets mktime work out whether summer time applies.
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

void SetClock(std::optional<LocalTime> fixed) {
  std::lock_guard<std::mutex> lock(clockMutex);
  fixedTime = fixed;
}

}  // namespace platform
