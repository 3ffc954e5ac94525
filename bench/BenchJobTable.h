#pragma once
// The jobs the bench driver knows, by name.
#include <memory>
#include <string_view>
#include <vector>

#include "bench/BenchJob.h"

struct BenchJobEntry {
  const char* name;
  const char* description;
  std::unique_ptr<BenchJob> (*make)();
};

const std::vector<BenchJobEntry>& BenchJobs();
// The entry named `name`, nullptr when there is none.
const BenchJobEntry* FindBenchJob(std::string_view name);
