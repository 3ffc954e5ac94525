/*
 * Benchmarks writing a generated sample data set of data.year into the scratch generate folder;
 * Teardown removes that folder.
 */
#include "bench/GenerateJob.h"

#include <exception>

#include "tools/generator/SampleDataSet.h"

namespace {

std::filesystem::path Output(const BenchData& data) { return data.scratch / "generate"; }

}  // namespace

bool GenerateJob::Run(const BenchData& data, std::string& error) {
  // Zero or a negative count falls back to the default of 10000 facilities.
  const int facilities = data.facilities > 0 ? data.facilities : kDefaultFacilities;
  try {
    SampleDataSet(1).Write(Output(data), data.year, facilities, true);
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
  return true;
}

void GenerateJob::Teardown(const BenchData& data) {
  std::error_code ignored;
  std::filesystem::remove_all(Output(data), ignored);
}
