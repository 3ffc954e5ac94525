#pragma once
// Times an import into a fresh store followed at once by the aggregation of every row by
// destination per prefecture: what a user who loads a data page and aggregates it waits for.
#include "bench/ImportJob.h"

class ImportAggregateJob : public ImportJob {
 public:
  bool Run(const BenchData& data, std::string& error) override;
};
