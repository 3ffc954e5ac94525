#include "bench/BenchJobTable.h"

#include "bench/GenerateJob.h"

namespace {

template <typename Job>
std::unique_ptr<BenchJob> Make() {
  return std::make_unique<Job>();
}

}  // namespace

const std::vector<BenchJobEntry>& BenchJobs() {
  static const std::vector<BenchJobEntry> jobs = {
      {"generate", "writes a sample data set of --generate N facilities (10000 without)",
       &Make<GenerateJob>},
  };
  return jobs;
}

const BenchJobEntry* FindBenchJob(std::string_view name) {
  for (const BenchJobEntry& entry : BenchJobs()) {
    if (name == entry.name) {
      return &entry;
    }
  }
  return nullptr;
}
