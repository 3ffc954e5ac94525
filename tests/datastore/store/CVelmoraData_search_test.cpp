#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "datastore/conditions/CSearchConditionSnapshot.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/conditions/ESearchMode.h"
#include "datastore/store/EViewMode.h"
#include "list_jobs_fixture.h"
#include "repeated_data_set.h"
#include "scratch_folder.h"

namespace {

// The facility of each row of the fixture data set.
const std::vector<int> kFacilityOfRow = {0, 0, 1, 1, 2, 3};

// The facility list a search builds from its kept rows: the first kept row of each facility.
std::vector<int> FirstRowsOfFacilities(const std::vector<int>& rows) {
  std::vector<int> firsts;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    if (index == 0 || kFacilityOfRow[rows[index]] != kFacilityOfRow[rows[index - 1]]) {
      firsts.push_back(rows[index]);
    }
  }
  return firsts;
}

int RunSearch(CVelmoraData& store, int mode, int viewMode = VIEWMODE_JIGYOSYO) {
  EXPECT_TRUE(store.StartSearch(mode, viewMode));
  return WaitForJob(store);
}

std::vector<int> HitRows(const CVelmoraData& store) {
  std::vector<int> rows;
  for (int row = 0; row < store.GetRowCount(); ++row) {
    if (store.GetRowValue(ROW_HIT, row) != 0) {
      rows.push_back(row);
    }
  }
  return rows;
}

std::vector<int> CheckedEntries(const CVelmoraData& store, bool plantList) {
  std::vector<int> checked;
  const int count = plantList ? store.GetPlantListCount() : store.GetRowListCount();
  for (int entry = 0; entry < count; ++entry) {
    checked.push_back(plantList ? store.GetPlantListValue(LIST_CHECKED, entry)
                                : store.GetRowListValue(LIST_CHECKED, entry));
  }
  return checked;
}

struct ConditionCase {
  const char* name;
  std::function<void(CSearchItem&)> set;
  std::vector<int> rows;  // kept rows in row order
};

// Each condition alone, then combined, on the 2015 data set.
const std::vector<ConditionCase>& ConditionCases() {
  static const std::vector<ConditionCase> cases = {
      {"no condition", [](CSearchItem&) {}, {0, 1, 2, 3, 4, 5}},
      // An office missing from the table (facility 2's) passes every selection.
      {"submit", [](CSearchItem& item) { item.m_mstSubmit.SetSelected(0, 1); }, {0, 1, 4}},
      {"notice", [](CSearchItem& item) { item.m_mstNotice.SetSelected(1, 1); }, {2, 3}},
      {"industry", [](CSearchItem& item) { item.m_mstIndustry.SetSelected(0, 1); }, {0, 1}},
      // A blank alternative stands for nothing; it must not keep every row.
      {"reference numbers",
       [](CSearchItem& item) {
         item.m_arrRefNo = {"00003", "  ", "00004"};
       },
       {4, 5}},
      {"company", [](CSearchItem& item) { item.m_arrCompany = {"化学"}; }, {2, 3}},
      // "A" is the trail byte of "ア" (0x83 0x41) in アイ工業; no character matches there.
      {"company single byte", [](CSearchItem& item) { item.m_arrCompany = {"A"}; }, {}},
      {"plant name", [](CSearchItem& item) { item.m_arrPlantName = {"工場"}; }, {0, 1, 2, 3, 4}},
      // Postal codes match at their start only: "001" lies inside 0600001 and 0400001.
      {"zip",
       [](CSearchItem& item) {
         item.m_arrZip = {"001", "160"};
       },
       {2, 3}},
      // Prefecture, municipality and town joined without separator.
      {"address", [](CSearchItem& item) { item.m_arrAddress = {"北海道函館"}; }, {4}},
      {"employees from", [](CSearchItem& item) { item.m_nEmployeeMin = 100; }, {2, 3, 4}},
      {"employees up to", [](CSearchItem& item) { item.m_nEmployeeMax = 50; }, {0, 1, 5}},
      {"employees between",
       [](CSearchItem& item) {
         item.m_nEmployeeMin = 60;
         item.m_nEmployeeMax = 200;
       },
       {2, 3}},
      {"substance", [](CSearchItem& item) { item.m_mstChem.SetSelected(0, 1); }, {0, 3}},
      {"water", [](CSearchItem& item) { item.m_arrWater = {"川"}; }, {0, 2}},
      {"disposal", [](CSearchItem& item) { item.m_mstDisposal.SetSelected(1, 1); }, {2}},
      {"waste", [](CSearchItem& item) { item.m_mstWaste.SetSelected(1, 1); }, {1}},
      {"sewage plant", [](CSearchItem& item) { item.m_arrSewage = {"処理場"}; }, {1, 3}},
      // Only the second substance line of the first facility.
      {"industry and substance",
       [](CSearchItem& item) {
         item.m_mstIndustry.SetSelected(0, 1);
         item.m_mstChem.SetSelected(1, 1);
       },
       {1}},
      {"reference numbers and employees",
       [](CSearchItem& item) {
         item.m_arrRefNo = {"00001"};
         item.m_nEmployeeMin = 100;
       },
       {2, 3, 4}},
      {"facility and substance conditions",
       [](CSearchItem& item) {
         item.m_arrRefNo = {"00001"};
         item.m_nEmployeeMin = 100;
         item.m_mstChem.SetSelected(1, 1);
         item.m_mstChem.SetSelected(2, 1);
       },
       {2, 4}},
      {"no hit",
       [](CSearchItem& item) {
         item.m_mstNotice.SetSelected(1, 1);
         item.m_arrWater = {"石狩"};
       },
       {}},
  };
  return cases;
}

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ImportListJobsData(store, 2015)); }

  void SetConditions(const ConditionCase& condition) {
    store.GetSearchItem().ClearConditions();
    condition.set(store.GetSearchItem());
  }

  void ExpectLists(const std::vector<int>& rows) {
    EXPECT_EQ(RowListRows(store), rows);
    EXPECT_EQ(PlantListRows(store), FirstRowsOfFacilities(rows));
    // Every kept line is shown checked in both views.
    EXPECT_EQ(CheckedEntries(store, false), std::vector<int>(rows.size(), 1));
    EXPECT_EQ(CheckedEntries(store, true), std::vector<int>(FirstRowsOfFacilities(rows).size(), 1));
  }

  CVelmoraData store;
};

TEST_F(SearchTest, NewSearchKeepsTheRowsThatPassEveryCondition) {
  for (const ConditionCase& condition : ConditionCases()) {
    SCOPED_TRACE(condition.name);
    SetConditions(condition);
    EXPECT_EQ(RunSearch(store, SEARCH_NEW), JOB_DONE);
    ExpectLists(condition.rows);
    EXPECT_EQ(HitRows(store), condition.rows);
  }
}

TEST_F(SearchTest, NarrowingTestsOnlyTheListedRowsAndReturnsThemInRowOrder) {
  // The current list: facilities 0 to 2, sorted by air emission descending.
  const std::vector<int> listed = {0, 1, 2, 3, 4};
  for (const ConditionCase& condition : ConditionCases()) {
    SCOPED_TRACE(condition.name);
    store.GetSearchItem().ClearConditions();
    store.GetSearchItem().m_nEmployeeMax = 250;
    store.GetSearchItem().m_nEmployeeMin = 50;
    ASSERT_EQ(RunSearch(store, SEARCH_NEW), JOB_DONE);
    store.SetSortOrder({9, -1});
    ASSERT_TRUE(store.StartSortRowList());
    ASSERT_EQ(WaitForJob(store), JOB_DONE);
    ASSERT_EQ(RowListRows(store), (std::vector<int>{2, 4, 0, 1, 3}));

    SetConditions(condition);
    EXPECT_EQ(RunSearch(store, SEARCH_NARROW), JOB_DONE);
    std::vector<int> kept;
    std::set_intersection(condition.rows.begin(), condition.rows.end(), listed.begin(),
                          listed.end(), std::back_inserter(kept));
    ExpectLists(kept);
    EXPECT_EQ(HitRows(store), kept);
    // The list is in row order again, so no column shows a sort mark.
    CSortOrder order;
    store.GetSortOrder(order);
    EXPECT_EQ(order.m_nDirection, 0);
  }
}

TEST_F(SearchTest, ShowAllListsEveryRowUncheckedAndEveryFacilityChecked) {
  store.GetSearchItem().m_mstNotice.SetSelected(1, 1);
  ASSERT_EQ(RunSearch(store, SEARCH_NEW), JOB_DONE);
  store.SetSortOrder({3, 1});

  EXPECT_EQ(RunSearch(store, SEARCH_ALL), JOB_DONE);
  EXPECT_EQ(RowListRows(store), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(CheckedEntries(store, false), std::vector<int>(6, 0));
  EXPECT_EQ(PlantListRows(store), (std::vector<int>{0, 2, 4, 5}));
  EXPECT_EQ(CheckedEntries(store, true), std::vector<int>(4, 1));
  // The hit flags still mark the last search's rows.
  EXPECT_EQ(HitRows(store), (std::vector<int>{2, 3}));
  CSortOrder order;
  store.GetSortOrder(order);
  EXPECT_EQ(order.m_nDirection, 0);
}

TEST_F(SearchTest, CheckedOnlyKeepsWhatTheShownListShowsChecked) {
  ASSERT_EQ(RunSearch(store, SEARCH_ALL), JOB_DONE);
  // In the facility view after 全レコード表示 the facilities are checked, the rows are not:
  // the facility marks decide. Facility 1 (its entry is line 1) is unchecked by the user.
  store.SetPlantListValue(LIST_CHECKED, 1, 0);
  EXPECT_EQ(RunSearch(store, SEARCH_CHECKED, VIEWMODE_JIGYOSYO), JOB_DONE);
  ExpectLists({0, 1, 4, 5});
  EXPECT_EQ(HitRows(store), (std::vector<int>{0, 1, 4, 5}));

  // In the substance view the row marks decide, whatever the facility marks say.
  ASSERT_EQ(RunSearch(store, SEARCH_ALL), JOB_DONE);
  store.SetRowListValue(LIST_CHECKED, 3, 1);
  store.SetRowListValue(LIST_CHECKED, 1, 1);
  EXPECT_EQ(RunSearch(store, SEARCH_CHECKED, VIEWMODE_MATTER), JOB_DONE);
  ExpectLists({1, 3});
  EXPECT_EQ(HitRows(store), (std::vector<int>{1, 3}));

  // Nothing checked keeps nothing.
  store.SetRowListValue(LIST_CHECKED, 0, 0);
  store.SetRowListValue(LIST_CHECKED, 1, 0);
  EXPECT_EQ(RunSearch(store, SEARCH_CHECKED, VIEWMODE_MATTER), JOB_DONE);
  ExpectLists({});
}

// The store remembers the conditions its row list was searched by, for the results made
// from the list: a new or narrowing search's, none for every row.
TEST_F(SearchTest, TheListedConditionsAreThoseOfTheSearchThatMadeTheList) {
  CSearchItem& item = store.GetSearchItem();
  // What the listed conditions say about the company, put back into the item.
  const auto listedCompanies = [&]() {
    const auto listed = store.GetListedConditions();
    if (!listed) return std::vector<std::string>{"<none>"};
    item.ClearConditions();
    listed->Restore(item);
    return item.m_arrCompany;
  };
  EXPECT_EQ(store.GetListedConditions(), nullptr) << "the import lists every row";

  item.m_arrCompany = {"化学"};
  ASSERT_EQ(RunSearch(store, SEARCH_NEW), JOB_DONE);
  item.m_arrCompany = {"typed later"};
  EXPECT_EQ(listedCompanies(), std::vector<std::string>{"化学"});

  // The checked rows are picked from the list and keep its conditions.
  const auto searched = store.GetListedConditions();
  ASSERT_EQ(RunSearch(store, SEARCH_CHECKED, VIEWMODE_MATTER), JOB_DONE);
  EXPECT_EQ(store.GetListedConditions(), searched);

  item.m_arrCompany = {"工業"};
  ASSERT_EQ(RunSearch(store, SEARCH_NARROW), JOB_DONE);
  EXPECT_EQ(listedCompanies(), std::vector<std::string>{"工業"});

  // 全レコード表示 lists every row, whatever the dialog holds.
  item.m_arrCompany = {"化学"};
  ASSERT_EQ(RunSearch(store, SEARCH_ALL), JOB_DONE);
  EXPECT_EQ(store.GetListedConditions(), nullptr);
}

// The conditions read the columns of each layout: the 23-column main sheet of 2023 and the
// 15-column attachment of 2005, which has no waste or sewage columns (its column 14 is the
// off-site transfer, "5" in row 0).
TEST(SearchLayouts, ConditionsReadTheColumnsOfTheDataYearsLayout) {
  struct LayoutCase {
    int year;
    const char* name;
    std::function<void(CSearchItem&)> set;
    std::vector<int> rows;
  };
  const std::vector<LayoutCase> cases = {
      {2023,
       "industry",
       [](CSearchItem& item) { item.m_mstIndustry.SetSelected(2, 1); },
       {2, 3, 5}},
      {2023, "plant name", [](CSearchItem& item) { item.m_arrPlantName = {"新宿"}; }, {2, 3}},
      {2023, "zip", [](CSearchItem& item) { item.m_arrZip = {"100"}; }, {5}},
      {2023, "address", [](CSearchItem& item) { item.m_arrAddress = {"東京都千代田区"}; }, {5}},
      {2023, "employees", [](CSearchItem& item) { item.m_nEmployeeMin = 200; }, {4}},
      {2023, "sewage plant", [](CSearchItem& item) { item.m_arrSewage = {"新宿"}; }, {3}},
      {2005, "employees", [](CSearchItem& item) { item.m_nEmployeeMin = 200; }, {4}},
      {2005, "substance", [](CSearchItem& item) { item.m_mstChem.SetSelected(0, 1); }, {0, 3}},
      {2005, "sewage plant", [](CSearchItem& item) { item.m_arrSewage = {"5"}; }, {}},
      {2005, "disposal", [](CSearchItem& item) { item.m_mstDisposal.SetSelected(0, 1); }, {}},
  };
  for (const LayoutCase& condition : cases) {
    SCOPED_TRACE(std::to_string(condition.year) + " " + condition.name);
    CVelmoraData store;
    ASSERT_TRUE(ImportListJobsData(store, condition.year));
    condition.set(store.GetSearchItem());
    EXPECT_EQ(RunSearch(store, SEARCH_NEW), JOB_DONE);
    EXPECT_EQ(RowListRows(store), condition.rows);
  }
}

// What a search leaves: both lists and the rows' hit flags.
std::string SearchResult(const CVelmoraData& store) {
  std::string result = "rows";
  for (const int row : RowListRows(store)) {
    result += ' ' + std::to_string(row);
  }
  result += "\nfacilities";
  for (const int row : PlantListRows(store)) {
    result += ' ' + std::to_string(row);
  }
  result += "\nhits ";
  for (int row = 0; row < store.GetRowCount(); ++row) {
    result += static_cast<char>('0' + store.GetRowValue(ROW_HIT, row));
  }
  return result;
}

// Rows are tested in chunks side by side, and a facility's result is shared by the threads
// that meet its rows: the lists and flags come out as from one thread, for new searches by
// facility and substance conditions and for a narrowing of a row list in sorted order.
TEST(SearchThreads, SplitAcrossThreadsTheSearchIsTheSameAsOnOne) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const WorkThreadsGuard threads;
  const ScratchFolder scratch;
  constexpr int kCopies = 4000;
  std::vector<std::string> plant = RepeatedBaseLines("plant.csv", kCopies);
  std::vector<std::string> matter = RepeatedBaseLines("matter.csv", kCopies);
  ReplaceField(plant, 10, [](std::size_t line) { return "会社" + std::to_string(line * 31 % 101); });
  ReplaceField(plant, 18, [](std::size_t line) { return std::to_string(line * 37 % 200); });
  ReplaceField(matter, 7, [](std::size_t line) { return line % 3 == 0 ? "石狩川" : "海"; });
  CVelmoraData store;
  ASSERT_EQ(ImportLines(store, scratch.path(), plant, matter,
                        RepeatedBaseLines("industry.csv", kCopies)),
            JOB_DONE);
  ASSERT_GT(store.GetRowCount(), 10000);

  struct Case {
    const char* name;
    int mode;
    std::function<void(CSearchItem&)> set;
  };
  const auto facility = [](CSearchItem& item) {
    item.m_arrCompany = {"会社1", "会社7"};
    item.m_nEmployeeMin = 40;
  };
  const Case cases[] = {
      {"facility", SEARCH_NEW, facility},
      {"substance", SEARCH_NEW, [](CSearchItem& item) { item.m_arrWater = {"川"}; }},
      {"reference numbers, facility and substance", SEARCH_NEW,
       [&facility](CSearchItem& item) {
         facility(item);
         item.m_arrRefNo = {"1000123", "100031"};
         item.m_arrWater = {"川"};
       }},
      {"narrowing a sorted list", SEARCH_NARROW, facility},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::string onOne;
    for (int split : {1, 3, 8}) {
      platform::SetWorkThreads(split);
      ASSERT_EQ(RunSearch(store, SEARCH_ALL), JOB_DONE);
      store.GetSearchItem().ClearConditions();
      if (test.mode == SEARCH_NARROW) {
        // The rows of one substance condition, listed by company.
        store.GetSearchItem().m_arrWater = {"川"};
        ASSERT_EQ(RunSearch(store, SEARCH_NEW), JOB_DONE);
        store.SetSortOrder({3, 1});
        ASSERT_TRUE(store.StartSortRowList());
        ASSERT_EQ(WaitForJob(store), JOB_DONE);
      }
      store.GetSearchItem().ClearConditions();
      test.set(store.GetSearchItem());
      ASSERT_EQ(RunSearch(store, test.mode), JOB_DONE);
      const std::string result = SearchResult(store);
      if (split == 1) {
        onOne = result;
        const int kept = store.GetRowListCount();
        EXPECT_GT(kept, 0);
        EXPECT_LT(kept, store.GetRowCount());
      } else {
        EXPECT_TRUE(result == onOne) << split << " threads: " << result.substr(0, 200);
      }
    }
  }
}

}  // namespace
