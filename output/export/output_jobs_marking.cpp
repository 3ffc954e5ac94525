// The marking of the records that an export or a notification-form print takes, and of the
// rows a comparison reads.
#include "datastore/store/CVelmoraData.h"
#include "output/export/output_jobs.h"

namespace {

void StoreCounts(CVelmoraData& store, COutputSettings& request, const CMarkCounts& counts) {
  request.m_nPlantCount = counts.plants;
  request.m_nMatterCount = counts.matters;
  request.m_nIndustryCount = counts.industries;
  store.SetOutputSettings(request);
}

}  // namespace

void MarkSelectedRecords(CVelmoraData& store) {
  COutputSettings request;
  store.GetOutputSettings(request);
  store.ClearOutputMarks();
  CMarkCounts counts;
  if (request.m_nSelection == OUTPUT_SELECT_CHECKED) {
    store.MarkListedRows(true, counts);
  } else {
    store.MarkCheckedFacilities(counts);
  }
  StoreCounts(store, request, counts);
}

void SelectListedRows(CVelmoraData& store, const CVelmoraData::ListedRowFilter& keep) {
  COutputSettings request;
  store.GetOutputSettings(request);
  store.ClearOutputMarks();
  CMarkCounts counts;
  store.MarkListedRows(counts, keep);
  StoreCounts(store, request, counts);
}
