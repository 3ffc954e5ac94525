/*
 * Sets the store's sort order from the job's column and direction, then sorts the chosen list and
 * waits for it.
 */
#include "bench/SortJob.h"

void SortJob::Prepare(CVelmoraData& store) { store.SetSortOrder({m_nColumn, m_nDirection}); }

bool SortJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  CVelmoraData& store = Store();
  return Finish(store, m_bPlantList ? store.StartSortPlantList() : store.StartSortRowList(), error);
}
