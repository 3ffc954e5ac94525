#pragma once
// Times "チェック済を表示": the lines of the facility list that --check ticked, with their rows,
// become the lists.
#include "bench/ListJob.h"

class CheckedRowsJob : public ListJob {
 public:
  bool Setup(const BenchData& data, std::string& error) override;
  bool Run(const BenchData& data, std::string& error) override;
};
