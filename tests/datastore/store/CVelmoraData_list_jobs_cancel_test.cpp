#include <gtest/gtest.h>

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "datastore/store/CJobError.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/conditions/ESearchMode.h"
#include "datastore/store/EViewMode.h"
#include "list_jobs_fixture.h"

namespace {

// What the page shows of a store: both lists entry by entry (row, checked, highlighted) and
// the sort order.
struct PageState {
  std::vector<std::array<int, 3>> plantList;
  std::vector<std::array<int, 3>> rowList;
  int sortColumn = 0;
  int sortDirection = 0;
};

PageState PageStateOf(const CVelmoraData& store) {
  PageState state;
  for (int entry = 0; entry < store.GetPlantListCount(); ++entry) {
    state.plantList.push_back({store.GetPlantListValue(LIST_ROW, entry),
                               store.GetPlantListValue(LIST_CHECKED, entry),
                               store.GetPlantListValue(LIST_SELECTED, entry)});
  }
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    state.rowList.push_back({store.GetRowListValue(LIST_ROW, entry),
                             store.GetRowListValue(LIST_CHECKED, entry),
                             store.GetRowListValue(LIST_SELECTED, entry)});
  }
  CSortOrder order;
  store.GetSortOrder(order);
  state.sortColumn = order.m_nColumn;
  state.sortDirection = order.m_nDirection;
  return state;
}

// A page that a finished sort, search or copy would visibly change: both lists sorted away
// from row order, a different sort order chosen for the next sort, check marks and highlights
// set, a search condition that keeps rows 2 to 4 only, and the text of an earlier copy that
// was never taken.
void PrepareChangeablePage(CVelmoraData& store) {
  store.SetSortOrder({3, 1});  // company ascending
  ASSERT_TRUE(store.StartSortPlantList());
  ASSERT_EQ(WaitForJob(store), JOB_DONE);
  store.SetSortOrder({9, 1});  // air ascending
  ASSERT_TRUE(store.StartSortRowList());
  ASSERT_EQ(WaitForJob(store), JOB_DONE);
  ASSERT_EQ(PlantListRows(store), (std::vector<int>{5, 2, 0, 4}));
  ASSERT_EQ(RowListRows(store), (std::vector<int>{3, 5, 1, 0, 4, 2}));

  store.SetPlantListValue(LIST_CHECKED, 2, 0);
  store.SetRowListValue(LIST_CHECKED, 1, 1);
  for (const int entry : {1, 3}) {
    store.SetPlantListValue(LIST_SELECTED, entry, 1);
    store.SetRowListValue(LIST_SELECTED, entry, 1);
  }
  store.SetSelectedPlantCount(2);
  store.SetSelectedRowCount(2);
  ASSERT_TRUE(store.StartCopyRowList());
  ASSERT_EQ(WaitForJob(store), JOB_DONE);

  store.SetSortOrder({9, -1});  // employees or air descending
  store.GetSearchItem().m_nEmployeeMin = 100;
}

struct CancelCase {
  const char* job;
  bool (*start)(CVelmoraData&);
  int stateOnCancel;
  bool copies;
  // The lists the job leaves when it runs to its end from the prepared page.
  std::vector<int> plantRowsAfterRun;
  std::vector<int> rowRowsAfterRun;
};

const std::vector<CancelCase> kCancelCases = {
    {"sort of the facility list", [](CVelmoraData& store) { return store.StartSortPlantList(); },
     JOB_IDLE, false, {4, 2, 0, 5}, {3, 5, 1, 0, 4, 2}},
    {"sort of the row list", [](CVelmoraData& store) { return store.StartSortRowList(); },
     JOB_IDLE, false, {5, 2, 0, 4}, {2, 4, 0, 1, 5, 3}},
    {"new search",
     [](CVelmoraData& store) { return store.StartSearch(SEARCH_NEW, VIEWMODE_MATTER); }, JOB_DONE,
     false, {2, 4}, {2, 3, 4}},
    {"narrowing search",
     [](CVelmoraData& store) { return store.StartSearch(SEARCH_NARROW, VIEWMODE_MATTER); },
     JOB_DONE, false, {2, 4}, {2, 3, 4}},
    {"copy of the facility list", [](CVelmoraData& store) { return store.StartCopyPlantList(); },
     JOB_DONE, true, {5, 2, 0, 4}, {3, 5, 1, 0, 4, 2}},
    {"copy of the row list", [](CVelmoraData& store) { return store.StartCopyRowList(); },
     JOB_DONE, true, {5, 2, 0, 4}, {3, 5, 1, 0, 4, 2}},
};

// A cancel made before the worker's first step stops each list job at its first cancel test:
// the page stays exactly as it was, the state is the one the job defines for a cancel, and the
// request stays set until the next starter clears it, after which the same job runs to its end.
TEST(ListJobCancel, ACancelledJobLeavesThePageAsItWasAndTheNextStartRuns) {
  for (const CancelCase& job : kCancelCases) {
    SCOPED_TRACE(job.job);
    CVelmoraData store;
    ASSERT_TRUE(ImportListJobsData(store, 2015));
    PrepareChangeablePage(store);
    if (HasFatalFailure()) {
      return;
    }
    const PageState before = PageStateOf(store);
    {
      // The worker cannot take a step before the cancel request is made.
      const std::lock_guard lock(store.GetLock());
      ASSERT_TRUE(job.start(store));
      store.SetCancel(1);
    }
    EXPECT_EQ(WaitForJob(store), job.stateOnCancel);
    EXPECT_EQ(store.IsCancelled(), 1);
    CJobError error;
    store.GetJobError(error);
    EXPECT_EQ(error.m_nCode, JOBERR_NONE);
    const PageState after = PageStateOf(store);
    EXPECT_EQ(after.plantList, before.plantList);
    EXPECT_EQ(after.rowList, before.rowList);
    EXPECT_EQ(after.sortColumn, before.sortColumn);
    EXPECT_EQ(after.sortDirection, before.sortDirection);
    std::string text = "unchanged";
    if (job.copies) {
      // Not even the earlier copy's text: the interface thread would put it on the clipboard.
      EXPECT_FALSE(store.TakeCopyText(text));
      EXPECT_EQ(text, "unchanged");
    }

    ASSERT_TRUE(job.start(store));
    EXPECT_EQ(WaitForJob(store), JOB_DONE);
    EXPECT_EQ(store.IsCancelled(), 0);
    EXPECT_EQ(PlantListRows(store), job.plantRowsAfterRun);
    EXPECT_EQ(RowListRows(store), job.rowRowsAfterRun);
    if (job.copies) {
      EXPECT_TRUE(store.TakeCopyText(text));
      EXPECT_NE(text, "unchanged");
      EXPECT_FALSE(text.empty());
    }
  }
}

}  // namespace
