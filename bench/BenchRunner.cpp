#include "bench/BenchRunner.h"

#include <algorithm>
#include <vector>

#include "bench/PeakMemory.h"
#include "bench/Stopwatch.h"

namespace {

bool RunOnce(BenchJob& job, const BenchData& data, double& milliseconds, std::string& error) {
  if (!job.Setup(data, error)) {
    return false;
  }
  const Stopwatch stopwatch;
  const bool ok = job.Run(data, error);
  milliseconds = stopwatch.Milliseconds();
  job.Teardown(data);
  return ok;
}

}  // namespace

bool BenchRunner::Measure(BenchJob& job, const BenchData& data, int repeat, BenchResult& result,
                          std::string& error) {
  result.peakIsOwn = PeakMemory::Reset();
  double warmUp = 0;
  if (!RunOnce(job, data, warmUp, error)) {
    return false;
  }
  std::vector<double> times(static_cast<std::size_t>(repeat));
  for (double& time : times) {
    if (!RunOnce(job, data, time, error)) {
      return false;
    }
  }
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  result.medianMilliseconds =
      times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  result.peakKilobytes = PeakMemory::Kilobytes();
  return true;
}
