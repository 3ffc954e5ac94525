/*
 * Starts an aggregation as a store job. A new result of the condition's kind is bound to the
 * condition and to the listed rows' search conditions, then handed to the store. A worker fills it
 * on the job's thread.
 */
#include "aggregation/aggregation_jobs.h"

#include <memory>
#include <stdexcept>

#include "aggregation/CSyukeiWorker.h"
#include "aggregation/CTotalDataSyukeiExhaust.h"
#include "aggregation/CTotalDataSyukeiIndustry.h"
#include "aggregation/CTotalDataSyukeiMatter.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/CVelmoraData.h"

namespace {

std::unique_ptr<CTotalDataSyukei> MakeResult(int kind) {
  switch (kind) {
    case SYUKEI_EXHAUST:
      return std::make_unique<CTotalDataSyukeiExhaust>();
    case SYUKEI_INDUSTRY:
      return std::make_unique<CTotalDataSyukeiIndustry>();
    case SYUKEI_MATTER:
      return std::make_unique<CTotalDataSyukeiMatter>();
    default:
      // Unknown kinds give no result; StartAggregate still stores the empty pointer, and the job
      // body then throws.
      return nullptr;
  }
}

}  // namespace

bool StartAggregate(CVelmoraData& store) {
  if (store.GetJobState() == JOB_RUNNING) {
    return false;
  }
  CSyukeiItem& item = store.GetSyukeiItem();
  std::unique_ptr<CTotalDataSyukei> result = MakeResult(item.m_nKind);
  CTotalDataSyukei* filled = result.get();
  if (filled != nullptr) {
    filled->SetCondition(&item);
    filled->SetSearchConditions(store.GetListedConditions());
  }
  store.SetSyukeiResult(std::move(result));
  return store.StartJob(
      [&store, filled] {
        if (filled == nullptr) {
          throw std::logic_error("no aggregation result for this kind");
        }
        CSyukeiWorker(store, *filled).Run();
      },
      JOB_IDLE);
}

CTotalDataSyukei* GetAggregateResult(CVelmoraData& store) {
  // dynamic_cast gives nullptr both when nothing is stored and when the stored object is not an
  // aggregation result.
  return dynamic_cast<CTotalDataSyukei*>(store.GetSyukeiResult());
}
