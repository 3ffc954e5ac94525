/*
 * Takes readings of the monotonic clock and the process CPU-time clock at construction and
 * subtracts them on each query.
 */
#include "bench/Stopwatch.h"

#include <ctime>

namespace {

double NowMilliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  // For example, 3 s and 500,000,000 ns give 3500 ms.
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Stopwatch::Stopwatch()
    : started_(NowMilliseconds(CLOCK_MONOTONIC)),
      cpuStarted_(NowMilliseconds(CLOCK_PROCESS_CPUTIME_ID)) {}

double Stopwatch::Milliseconds() const { return NowMilliseconds(CLOCK_MONOTONIC) - started_; }

double Stopwatch::CpuMilliseconds() const {
  return NowMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStarted_;
}
