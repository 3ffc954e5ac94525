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

void SetClock(std::optional<LocalTime> fixed) {
  std::lock_guard<std::mutex> lock(clockMutex);
  fixedTime = fixed;
}

}  // namespace platform
