/*
 * Fills the store with what a print needs before the preview opens: the stored request with its
 * page count and, for the forms print, the facility groups. PreparePlantPrint first stores the
 * request and marks the selected records. It then reads the stored settings back, uses their plant
 * count to size the groups, builds them under the store's lock, and stores the page total. The
 * list prints only compute a page count.
 */
#include "output/printing/print_preparation.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "datastore/store/CVelmoraData.h"
#include "output/export/output_jobs.h"
#include "output/printing/form_page_filling.h"

namespace {

// The groups of the facilities whose rows carry ROW_HIT. A facility's rows follow each
// other; its first row counts them.
std::vector<CPrintGroup> BuildPrintGroups(const CVelmoraData& store, int facilities,
                                          int& pages) {
  std::vector<CPrintGroup> groups;
  groups.reserve(static_cast<std::size_t>(std::max(0, facilities)));
  pages = 0;
  // The lock covers the whole walk over the rows and is released on return, before the caller
  // hands the groups to ReplacePrintGroups.
  std::lock_guard lock(store.GetLock());
  const int rowCount = store.GetRowCount();
  int first = 0;
  while (first < rowCount) {
    const CDataRowRecord* head = store.GetRowRecord(first);
    // The head row's matter count sets how many rows the facility spans; a count of 0 still
    // advances one row, and a span past the end is cut at the row count. For example, a head count
    // of 3 at row 0 covers rows 0 to 2, and the next head is row 3.
    const int end = std::min(rowCount, first + std::max<int>(1, head->m_nMatterCount));
    CPrintGroup group;
    for (int row = first; row < end; ++row) {
      const CDataRowRecord* record = store.GetRowRecord(row);
      if (record->m_bHit != 0) group.m_arrMatterRecords.push_back(record->m_nMatterRecord);
    }
    // A facility without any hit rows gets no group and adds no pages.
    if (!group.m_arrMatterRecords.empty()) {
      group.m_nPlantRecord = head->m_nPlantRecord;
      group.m_nFirstIndustry = head->m_nFirstIndustry;
      group.m_nIndustryCount = head->m_nIndustryCount;
      // Pages are counted only for the hit substances, not for every row of the facility.
      group.m_nPages = CountFormPages(static_cast<int>(group.m_arrMatterRecords.size()),
                                      group.m_nIndustryCount);
      pages += group.m_nPages;
      groups.push_back(std::move(group));
    }
    first = end;
  }
  return groups;
}

// Stores the request with the page count of a list of `entries` entries.
void PrepareListPrint(CVelmoraData& store, const COutputSettings& request, int entries) {
  store.ClearJobError();
  COutputSettings settings = request;
  // Rounds up, so 41 entries give 3 pages and 20 give 1, while zero or a negative count gives 0.
  settings.m_nPageCount = (std::max(0, entries) + kListEntriesPerPage - 1) / kListEntriesPerPage;
  store.SetOutputSettings(settings);
}

}  // namespace

void PreparePlantPrint(CVelmoraData& store, const COutputSettings& request) {
  store.ClearJobError();
  store.SetOutputSettings(request);
  MarkSelectedRecords(store);
  COutputSettings settings;
  // The settings are read back after marking instead of reusing request, and only their page count
  // changes before they are stored again.
  store.GetOutputSettings(settings);
  int pages = 0;
  store.ReplacePrintGroups(BuildPrintGroups(store, settings.m_nPlantCount, pages));
  settings.m_nPageCount = pages;
  store.SetOutputSettings(settings);
}

void PrepareRowListPrint(CVelmoraData& store, const COutputSettings& request) {
  PrepareListPrint(store, request, store.GetRowListCount());
}

void PreparePlantListPrint(CVelmoraData& store, const COutputSettings& request) {
  PrepareListPrint(store, request, store.GetPlantListCount());
}
