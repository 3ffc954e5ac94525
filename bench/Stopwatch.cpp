#include "bench/Stopwatch.h"

#include <ctime>

namespace {

double NowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Stopwatch::Stopwatch() : started_(NowMilliseconds()) {}

double Stopwatch::Milliseconds() const { return NowMilliseconds() - started_; }
