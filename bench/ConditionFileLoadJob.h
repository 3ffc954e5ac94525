#pragma once
// Times loading a condition file in the search dialog (reading it and splitting its texts
// into alternatives), on a file whose company and address texts hold 40,000 alternatives
// each, about ten times what a long hand-made list holds.
#include "bench/BenchJob.h"
#include "datastore/conditions/CSearchItem.h"

class ConditionFileLoadJob : public BenchJob {
 public:
  bool Setup(const BenchData& data, std::string& error) override;
  bool Run(const BenchData& data, std::string& error) override;

 private:
  std::filesystem::path m_path;
  CSearchItem m_item;
};
