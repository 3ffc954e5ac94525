#pragma once
// Runs one job as the driver measures it: a warm-up run, then K timed runs; reports the
// median elapsed time and the peak memory of the job's runs.
#include <string>

#include "bench/BenchJob.h"

struct BenchResult {
  double medianMilliseconds = 0;
  long long peakKilobytes = -1;
  bool peakIsOwn = true;  // false when the peak could not be reset before the job
};

class BenchRunner {
 public:
  // False with `error` set when a setup or run failed.
  static bool Measure(BenchJob& job, const BenchData& data, int repeat, BenchResult& result,
                      std::string& error);
};
