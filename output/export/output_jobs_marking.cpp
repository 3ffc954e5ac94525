// The marking of the records that an export or a notification-form print takes, and of the
// rows a comparison reads.
#include <algorithm>

#include "datastore/store/CVelmoraData.h"
#include "output/export/output_jobs.h"

namespace {

// Every row of each facility that has a checked row. A facility's rows follow each other;
// its first row counts them.
void MarkNotifications(CVelmoraData& store, CMarkCounts& counts) {
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    if (store.GetRowListValue(LIST_CHECKED, entry) != 0) {
      store.SetRowValue(ROW_HIT, store.GetRowListValue(LIST_ROW, entry), 1);
    }
  }
  const int rowCount = store.GetRowCount();
  int first = 0;
  while (first < rowCount) {
    const int rows = std::max(1, store.GetRowValue(ROW_MATTER_COUNT, first));
    const int end = std::min(rowCount, first + rows);
    bool hit = false;
    for (int row = first; row < end && !hit; ++row) {
      hit = store.GetRowValue(ROW_HIT, row) != 0;
    }
    if (hit) {
      for (int row = first; row < end; ++row) {
        store.MarkRowForOutput(row, counts);
      }
    }
    first = end;
  }
}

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
    MarkNotifications(store, counts);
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
