#pragma once
// Measures a job as the driver reports it: once in a fresh process (the cold run, as a user
// meets the job after starting the program), then a warm-up run and K timed runs in the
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
  OutputWrite coldWrite;  // the cold run's output written once
  BenchTimes median;
  long long peakKilobytes = -1;
  bool peakIsOwn = true;  // false when the peak could not be reset before the job
};

// The plain work a job's time is read against: what it is and the median of its timed runs.
struct BenchReference {
  std::string what;
  double milliseconds = 0;
};

class BenchRunner {
 public:
  // The cold run. False with `error` set when it failed. `job` must not have run yet, nor any
  // other job in the driver: the cold run's process starts from the driver as it is, and a
  // child of a driver that ran jobs writes to memory the driver warmed (its heaps, its cached
  // thread stacks), paying a copy per page that a fresh process never pays.
  static bool MeasureCold(BenchJob& job, const BenchData& data, BenchResult& result,
                          std::string& error);
  // The warm-up and timed runs. False with `error` set when a setup or run failed.
  static bool MeasureWarm(BenchJob& job, const BenchData& data, int repeat, BenchResult& result,
                          std::string& error);
  // The job's reference work, a warm-up and K timed runs. False when the job has none, or
  // with `error` set when it failed.
  static bool MeasureReference(BenchJob& job, const BenchData& data, int repeat,
                               BenchReference& reference, std::string& error);
};
