/*
 * Starts comparison jobs on a store. Every starter goes through Start, which refuses while a job
 * runs, puts the store first in the page list, installs a fresh empty result, hands the pages to
 * the store and starts a job. That job builds a CHikakuWorker and calls one of its member
 * functions. The increase/decrease starter picks the member by page count and by substance choice;
 * the regional starter also empties the other pages' results first.
 */
#include "comparison/hikaku_jobs.h"

#include <memory>

#include "comparison/CHikakuWorker.h"
#include "comparison/CTotalDataHikaku.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/CVelmoraData.h"

namespace {

constexpr std::size_t kIncsPages = 2;

using Work = void (CHikakuWorker::*)();

// Runs one worker; a cancelled comparison clears the request it has answered.
void RunWorker(CVelmoraData& store, Work work) {
  // Only EInsideClassException is caught. A cancel clears the store's cancel request, and every
  // caught value is rethrown, so the job still ends through its exception.
  try {
    CHikakuWorker worker(store);
    (worker.*work)();
  } catch (EInsideClassException inside) {
    if (inside == INSIDE_CANCEL) {
      store.SetCancel(0);
    }
    throw;
  }
}

bool Start(CVelmoraData& store, std::vector<CVelmoraData*> pages, Work work) {
  // While a job runs, the starter returns false before any result or page list changes.
  if (store.GetJobState() == JOB_RUNNING) {
    return false;
  }
  // When the first entry is not the store, the store is inserted at the front: pages {A, B} for
  // store S become {S, A, B}.
  if (pages.empty() || pages.front() != &store) {
    pages.insert(pages.begin(), &store);
  }
  // The new result is bound to this store's condition and replaces the old result before the job
  // starts.
  store.SetHikakuResult(std::make_unique<CTotalDataHikaku>(&store.GetHikakuItem()));
  // The read-only pointers are copied before `pages` is moved into SetCompareTabs.
  std::vector<const CVelmoraData*> readStores(pages.begin(), pages.end());
  store.SetCompareTabs(std::move(pages));
  // The job captures the store by reference, so the store must outlive the job.
  return store.StartJob([&store, work] { RunWorker(store, work); }, JOB_IDLE,
                        std::move(readStores));
}

}  // namespace

bool StartCompareAway(CVelmoraData& store, std::vector<CVelmoraData*> pages) {
  return Start(store, std::move(pages), &CHikakuWorker::CompareAway);
}

bool StartCompareIncs(CVelmoraData& store, std::vector<CVelmoraData*> pages) {
  // The count is checked on the list as passed, before Start would put the store in front of it.
  if (pages.size() != kIncsPages) {
    // Only a target and a base can be compared: the job reports the condition error.
    return Start(store, std::move(pages), &CHikakuWorker::RejectCondition);
  }
  // Only exactly -1 selects the all-substances worker; any other value compares one substance.
  const bool allSubstances = store.GetHikakuItem().m_nIncsMatter == -1;
  return Start(store, std::move(pages),
               allSubstances ? &CHikakuWorker::CompareAllSubstances
                             : &CHikakuWorker::CompareIncsOneSubstance);
}

bool StartComparePair(CVelmoraData& store, std::vector<CVelmoraData*> pages) {
  // The running check is repeated here so that no other page's result is replaced while a job
  // runs.
  if (store.GetJobState() == JOB_RUNNING) {
    return false;
  }
  for (CVelmoraData* page : pages) {
    if (page != &store) {
      // Each other page gets an empty result bound to this store's condition, not to its own.
      page->SetHikakuResult(std::make_unique<CTotalDataHikaku>(&store.GetHikakuItem()));
    }
  }
  return Start(store, std::move(pages), &CHikakuWorker::ComparePair);
}

CTotalDataHikaku* GetCompareResult(CVelmoraData& store) {
  // The cast yields nullptr when the store has no result or holds a result of another type.
  return dynamic_cast<CTotalDataHikaku*>(store.GetHikakuResult());
}
