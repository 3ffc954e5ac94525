// velmora_bench: the headless driver that times the program's jobs on a data set and
// reports, per job, elapsed and CPU time and peak memory of its first run in a fresh process
// (cold) and the median elapsed and CPU time and peak memory of repeated runs; for a job that
// writes files or text, the bytes of the cold run's output and the time of writing them once;
// for a job with a reference (the import: reading its files from the page cache), the
// reference's median time and the job's times as multiples of it.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchJobTable.h"
#include "bench/BenchOptions.h"
#include "bench/BenchRunner.h"
#include "bench/BenchWorkspace.h"
#include "platform/work_chunks.h"

namespace {

void PrintJobs() {
  std::cerr << "jobs:\n";
  for (const BenchJobEntry& entry : BenchJobs()) {
    std::cerr << "  " << entry.name << "  " << entry.description << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = BenchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << error << '\n' << BenchOptions::Usage();
    PrintJobs();
    return 2;
  }
  platform::SetWorkThreads(options->threads);
  BenchWorkspace workspace;
  if (!workspace.Prepare(*options, std::cout, error)) {
    std::cerr << error << '\n';
    return 1;
  }
  std::printf("%-22s %10s %10s %10s %10s %10s %6s %10s %12s %10s %8s\n", "job", "cold ms",
              "cold cpu", "cold KiB", "median ms", "median cpu", "runs", "peak KiB", "out bytes",
              "write ms", "x write");
  // Every job's cold run comes before any job runs in the driver (see MeasureCold).
  struct Measured {
    std::unique_ptr<BenchJob> job;
    BenchResult result;
    std::string error;
  };
  std::vector<Measured> measured;
  for (const std::string& name : options->jobs) {
    Measured& entry = measured.emplace_back();
    entry.job = FindBenchJob(name)->make();
    BenchRunner::MeasureCold(*entry.job, workspace.Data(), entry.result, entry.error);
  }
  int status = 0;
  for (std::size_t index = 0; index < measured.size(); ++index) {
    const char* const name = options->jobs[index].c_str();
    Measured& entry = measured[index];
    if (!entry.error.empty() || !BenchRunner::MeasureWarm(*entry.job, workspace.Data(),
                                                          options->repeat, entry.result,
                                                          entry.error)) {
      std::printf("%-22s failed: %s\n", name, entry.error.c_str());
      status = 1;
      continue;
    }
    const BenchResult& result = entry.result;
    std::printf("%-22s %10.1f %10.1f %10lld %10.1f %10.1f %6d %10lld", name,
                result.cold.milliseconds, result.cold.cpuMilliseconds, result.coldPeakKilobytes,
                result.median.milliseconds, result.median.cpuMilliseconds, options->repeat,
                result.peakKilobytes);
    // A writing job's cold run against writing its output once.
    const OutputWrite& write = result.coldWrite;
    if (write.bytes >= 0) {
      std::printf(" %12lld %10.1f %8.1f", write.bytes, write.milliseconds,
                  result.cold.milliseconds / std::max(write.milliseconds, 0.001));
    }
    std::printf("%s\n", result.peakIsOwn ? "" : " (peak not reset)");
    BenchReference reference;
    if (BenchRunner::MeasureReference(*entry.job, workspace.Data(), options->repeat, reference,
                                      entry.error)) {
      std::printf("%-22s %10.1f ms median of %d: %s; the job takes %.1f times that cold, %.1f "
                  "times in the median\n",
                  "  reference", reference.milliseconds, options->repeat, reference.what.c_str(),
                  result.cold.milliseconds / reference.milliseconds,
                  result.median.milliseconds / reference.milliseconds);
    } else if (!entry.error.empty()) {
      std::printf("%-22s failed: %s\n", "  reference", entry.error.c_str());
      status = 1;
    }
  }
  return status;
}
