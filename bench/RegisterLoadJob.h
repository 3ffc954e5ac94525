#pragma once
// Times loading the facility register as the main frame does at start, on a register of ten
// times a whole country's (400,000 facilities over the years 2001 to 2023), written once.
#include "bench/BenchJob.h"

class RegisterLoadJob : public BenchJob {
 public:
  bool Setup(const BenchData& data, std::string& error) override;
  bool Run(const BenchData& data, std::string& error) override;

 private:
  std::filesystem::path m_path;
};
