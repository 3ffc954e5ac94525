// The marking of the records that an export or a notification-form print takes, and of the
// rows a comparison reads.
#include <algorithm>
#include <mutex>

#include "datastore/store/CVelmoraData.h"
#include "output/export/output_jobs.h"

namespace {

struct CMarkCounts {
  int plants = 0;
  int matters = 0;
  int industries = 0;
};

void ClearMarks(CVelmoraData& store) {
  for (int row = 0; row < store.GetRowCount(); ++row) {
    store.SetRowValue(ROW_HIT, row, 0);
  }
  for (int record = 0; record < store.GetPlantCount(); ++record) {
    store.SetPlantIndexValue(PLANTIDX_SELECTED, record, 0);
  }
  for (int record = 0; record < store.GetMatterCount(); ++record) {
    store.SetMatterIndexValue(MATTERIDX_SELECTED, record, 0);
  }
  for (int record = 0; record < store.GetIndustryCount(); ++record) {
    store.SetIndustryIndexValue(INDUSTRYIDX_SELECTED, record, 0);
  }
}

// Selects the row's facility with its industry lines, once per facility.
void SelectPlant(CVelmoraData& store, int row, CMarkCounts& counts) {
  const int plant = store.GetRowValue(ROW_PLANT_REC, row);
  if (store.GetPlantIndexValue(PLANTIDX_SELECTED, plant) != 0) {
    return;
  }
  store.SetPlantIndexValue(PLANTIDX_SELECTED, plant, 1);
  ++counts.plants;
  const int first = store.GetRowValue(ROW_FIRST_INDUSTRY, row);
  const int count = store.GetRowValue(ROW_INDUSTRY_COUNT, row);
  for (int industry = 0; industry < count; ++industry) {
    store.SetIndustryIndexValue(INDUSTRYIDX_SELECTED, first + industry, 1);
  }
  counts.industries += count;
}

void SelectMatter(CVelmoraData& store, int row, CMarkCounts& counts) {
  const int matter = store.GetRowValue(ROW_MATTER_REC, row);
  if (store.GetMatterIndexValue(MATTERIDX_SELECTED, matter) == 0) {
    store.SetMatterIndexValue(MATTERIDX_SELECTED, matter, 1);
    ++counts.matters;
  }
}

// The rows of the row list, all of them or only the checked ones.
void MarkListedRows(CVelmoraData& store, bool checkedOnly, CMarkCounts& counts) {
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    if (checkedOnly && store.GetRowListValue(LIST_CHECKED, entry) == 0) {
      continue;
    }
    const int row = store.GetRowListValue(LIST_ROW, entry);
    store.SetRowValue(ROW_HIT, row, 1);
    SelectPlant(store, row, counts);
    SelectMatter(store, row, counts);
  }
}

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
      SelectPlant(store, first, counts);
      for (int row = first; row < end; ++row) {
        store.SetRowValue(ROW_HIT, row, 1);
        SelectMatter(store, row, counts);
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
  ClearMarks(store);
  CMarkCounts counts;
  if (request.m_nSelection == OUTPUT_SELECT_CHECKED) {
    MarkListedRows(store, true, counts);
  } else {
    MarkNotifications(store, counts);
  }
  StoreCounts(store, request, counts);
}

void SelectListedRows(CVelmoraData& store) {
  // One batch under the store's lock: a comparison marks every row of up to five whole data
  // sets, and each field access would otherwise take the lock on its own.
  std::lock_guard lock(store.GetLock());
  COutputSettings request;
  store.GetOutputSettings(request);
  ClearMarks(store);
  CMarkCounts counts;
  MarkListedRows(store, false, counts);
  StoreCounts(store, request, counts);
}
