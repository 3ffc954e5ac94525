/*
 * Benchmarks a new search on the plant view. Prepare clears the conditions and sets either
 * substance and river conditions or company-name and employee conditions, then Run starts
 * SEARCH_NEW and waits for it.
 */
#include "bench/SearchJob.h"

#include "datastore/conditions/CSearchItem.h"
#include "datastore/conditions/ESearchMode.h"
#include "datastore/store/EViewMode.h"

void SearchJob::Prepare(CVelmoraData& store) {
  CSearchItem& item = store.GetSearchItem();
  item.ClearConditions();
  if (m_bSubstanceConditions) {
    // Every other substance of the table, and a water body that is a river.
    for (int record = 0; record < item.m_mstChem.m_nRecords; record += 2) {
      item.m_mstChem.SetSelected(record, 1);
    }
    item.m_arrWater = {"川"};
  } else {
    item.m_arrCompany = {"化学", "ケミカル"};
    item.m_nEmployeeMin = 50;
  }
}

bool SearchJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  return Finish(Store(), Store().StartSearch(SEARCH_NEW, VIEWMODE_JIGYOSYO), error);
}
