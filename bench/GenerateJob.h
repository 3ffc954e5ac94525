#pragma once
// Times the sample-data generator writing the basic files of one data year.
#include "bench/BenchJob.h"

class GenerateJob : public BenchJob {
 public:
  static constexpr int kDefaultFacilities = 10000;

  bool Run(const BenchData& data, std::string& error) override;
  void Teardown(const BenchData& data) override;
};
