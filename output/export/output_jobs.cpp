/*
 * Hands an export request to the store and runs it as one of the store's jobs.
 */
#include "output/export/output_jobs.h"

#include "datastore/store/CVelmoraData.h"
#include "output/export/COutputWorker.h"

void PrepareOutput(CVelmoraData& store, const COutputSettings& request) {
  store.ClearJobError();
  store.SetOutputSettings(request);
  MarkSelectedRecords(store);
}

bool StartOutput(CVelmoraData& store) {
  // The worker gets only the store, so PrepareOutput must run first.
  return store.StartJob([&store] { COutputWorker(store).Run(); }, JOB_IDLE);
}
