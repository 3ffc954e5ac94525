#pragma once
// Runs one job as the driver measures it: first once in a fresh process (the cold run, as a
// user meets the job after starting the program), then a warm-up run and K timed runs in the
// driver's own process; reports elapsed and CPU time of the cold run, their medians over the
// timed runs, and the peak memory of each.
#include <string>

#include "bench/BenchJob.h"

struct BenchTimes {
  double milliseconds = 0;
  double cpuMilliseconds = 0;  // every thread of the process
};

struct BenchResult {
  BenchTimes cold;
  long long coldPeakKilobytes = -1;
  BenchTimes median;
  long long peakKilobytes = -1;
  bool peakIsOwn = true;  // false when the peak could not be reset before the job
};

class BenchRunner {
 public:
  // False with `error` set when a setup or run failed. `job` must not have run yet: the cold
  // run's process starts from it as it is.
  static bool Measure(BenchJob& job, const BenchData& data, int repeat, BenchResult& result,
                      std::string& error);
};
