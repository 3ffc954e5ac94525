// velmora_bench: the headless driver that times the program's jobs on a data set and
// reports, per job, the median elapsed time and the peak memory.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bench/BenchJobTable.h"
#include "bench/BenchOptions.h"
#include "bench/BenchRunner.h"
#include "bench/BenchWorkspace.h"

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
  BenchWorkspace workspace;
  if (!workspace.Prepare(*options, std::cout, error)) {
    std::cerr << error << '\n';
    return 1;
  }
  std::printf("%-16s %12s %8s %12s\n", "job", "median ms", "runs", "peak KiB");
  int status = 0;
  for (const std::string& name : options->jobs) {
    const auto job = FindBenchJob(name)->make();
    BenchResult result;
    if (!BenchRunner::Measure(*job, workspace.Data(), options->repeat, result, error)) {
      std::printf("%-16s failed: %s\n", name.c_str(), error.c_str());
      status = 1;
      continue;
    }
    std::printf("%-16s %12.1f %8d %12lld%s\n", name.c_str(), result.medianMilliseconds,
                options->repeat, result.peakKilobytes,
                result.peakIsOwn ? "" : " (peak not reset)");
  }
  return status;
}
