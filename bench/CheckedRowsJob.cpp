/*
 * Times the checked-rows search on the list job's store, and refuses to set up without --check
 * ticks.
 */
#include "bench/CheckedRowsJob.h"

#include "datastore/conditions/ESearchMode.h"
#include "datastore/store/EViewMode.h"

bool CheckedRowsJob::Setup(const BenchData& data, std::string& error) {
  // Checked before ListJob::Setup, so no store is loaded when --check is missing.
  if (data.checkEvery == 0) {
    error = "search-checked needs the lines to tick (--check every:N:K)";
    return false;
  }
  return ListJob::Setup(data, error);
}

bool CheckedRowsJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  return Finish(Store(), Store().StartSearch(SEARCH_CHECKED, VIEWMODE_JIGYOSYO), error);
}
