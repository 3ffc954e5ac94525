#include "bench/ImportAggregateJob.h"

#include "aggregation/SyukeiKind.h"
#include "bench/AggregateJob.h"

bool ImportAggregateJob::Run(const BenchData& data, std::string& error) {
  if (!ImportJob::Run(data, error)) {
    return false;
  }
  // The import loads the code tables, and with them the choices of areas and items.
  ChooseAggregation(Store().GetSyukeiItem(), SYUKEI_EXHAUST, AREA_PREFECTURE);
  return Aggregate(Store(), error);
}
