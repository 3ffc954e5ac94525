/*
 * Turns a job into BenchResult figures. The cold run goes to RunColdOnce in a forked child. The
 * warm measure runs the job here once untimed, then `repeat` timed times, and keeps the medians of
 * elapsed and CPU time. The reference work is timed the same way but without Setup, and only its
 * elapsed time is kept.
 */
#include "bench/BenchRunner.h"

#include <algorithm>
#include <vector>

#include "bench/ColdRun.h"
#include "bench/PeakMemory.h"
#include "bench/Stopwatch.h"

namespace {

// Setup and Teardown stay outside the stopwatch. Teardown runs even when Run failed, but a failed
// Setup returns before anything is torn down.
bool RunOnce(BenchJob& job, const BenchData& data, BenchTimes& times, std::string& error) {
  if (!job.Setup(data, error)) {
    return false;
  }
  const Stopwatch stopwatch;
  const bool ok = job.Run(data, error);
  times.milliseconds = stopwatch.Milliseconds();
  times.cpuMilliseconds = stopwatch.CpuMilliseconds();
  job.Teardown(data);
  return ok;
}

// Sorts a copy. Sorted 10, 20, 30, 40 give the mean of 20 and 30, which is 25. An odd count takes
// its single middle value.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

bool BenchRunner::MeasureCold(BenchJob& job, const BenchData& data, BenchResult& result,
                              std::string& error) {
  return RunColdOnce(job, data, result.cold, result.coldPeakKilobytes, result.coldWrite, error);
}

bool BenchRunner::MeasureWarm(BenchJob& job, const BenchData& data, int repeat,
                              BenchResult& result, std::string& error) {
  // Reset before the warm-up, so the peak read afterwards covers the warm-up and all timed runs.
  result.peakIsOwn = PeakMemory::Reset();
  BenchTimes warmUp;
  if (!RunOnce(job, data, warmUp, error)) {
    return false;
  }
  std::vector<double> elapsed;
  std::vector<double> cpu;
  for (int run = 0; run < repeat; ++run) {
    BenchTimes times;
    if (!RunOnce(job, data, times, error)) {
      return false;
    }
    elapsed.push_back(times.milliseconds);
    cpu.push_back(times.cpuMilliseconds);
  }
  result.median = {Median(elapsed), Median(cpu)};
  result.peakKilobytes = PeakMemory::Kilobytes();
  return true;
}

bool BenchRunner::MeasureReference(BenchJob& job, const BenchData& data, int repeat,
                                   BenchReference& reference, std::string& error) {
  // This untimed call is the warm-up, and its result also shows whether the job has reference work
  // at all.
  if (!job.RunReference(data, reference.what, error)) {
    return false;
  }
  std::vector<double> elapsed;
  for (int run = 0; run < repeat; ++run) {
    const Stopwatch stopwatch;
    if (!job.RunReference(data, reference.what, error)) {
      return false;
    }
    elapsed.push_back(stopwatch.Milliseconds());
  }
  reference.milliseconds = Median(elapsed);
  return true;
}
