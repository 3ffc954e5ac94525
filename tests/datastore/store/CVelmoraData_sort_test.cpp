#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/conditions/ESearchMode.h"
#include "datastore/store/EViewMode.h"
#include "list_jobs_fixture.h"
#include "platform/numbers.h"
#include "repeated_data_set.h"
#include "scratch_folder.h"
#include "search_fixture.h"

namespace {

int Sort(CVelmoraData& store, bool plantList, int column, int direction) {
  store.SetSortOrder({column, direction});
  EXPECT_TRUE(plantList ? store.StartSortPlantList() : store.StartSortRowList());
  return WaitForJob(store);
}

// Imports facility …001 of the fixture (declaring two substances) with two substance lines of
// the attachment numbers `attachNumbers`, alike but for them.
bool ImportOneFacility(CVelmoraData& store, const ScratchFolder& folder,
                       const std::vector<std::string>& attachNumbers) {
  const std::filesystem::path plant = folder.path() / "plant.csv";
  const std::filesystem::path matter = folder.path() / "matter.csv";
  std::ifstream source(ListJobsData("plant_2015.csv"), std::ios::binary);
  std::string first;
  std::getline(source, first);
  std::ofstream(plant, std::ios::binary) << first << '\n';
  std::string wide;
  for (int flag = 0; flag < 25; ++flag) {
    wide += ",2";
  }
  const std::string tail = ",物質1,1,1,10,0,,0,0,2,2,2,0,,5" + wide + "\r\n";
  {
    std::ofstream lines(matter, std::ios::binary);
    for (const std::string& number : attachNumbers) {
      lines << "00001000000000001," << number << tail;
    }
  }
  const ModuleFolderGuard programFolder(ListJobsData(""));
  return store.StartLoad(plant, matter, {}) && WaitForJob(store) == JOB_DONE;
}

struct SortCase {
  int year;
  bool plantList;
  int column;
  int direction;
  std::vector<int> rows;  // the sorted list's rows
  const char* why;
};

// The facility list of the fixture starts as rows 0, 2, 4, 5 (facilities 0 to 3), the row
// list as rows 0 to 5.
const std::vector<SortCase> kSortCases = {
    // Text by cp932 code: アイ工業 (0x83..) 化学Ｂ (0x89BB) 会社Ａ (0x89EF) 食品Ｃ (0x9048).
    {2015, true, 3, 1, {5, 2, 0, 4}, "company ascending"},
    {2015, true, 3, -1, {4, 0, 2, 5}, "company descending"},
    // Names sort by their code in the table: 経済産業大臣 1, 環境大臣 2, 国土交通大臣 3;
    // equal codes by reference number, descending too.
    {2015, true, 1, 1, {0, 5, 2, 4}, "minister code ascending"},
    {2015, true, 1, -1, {4, 2, 5, 0}, "minister code descending"},
    // An office missing from the table has the code 99999.
    {2015, true, 2, 1, {0, 2, 5, 4}, "office code ascending"},
    // Integers: 9 < 50 < 100 < 250, not "100" < "250" < "50" < "9".
    {2015, true, 9, 1, {5, 0, 2, 4}, "employees ascending"},
    // A hyphenated postal code counts by its part before the hyphen: 100-0001 is 100.
    {2015, true, 6, 1, {5, 4, 0, 2}, "postal code ascending"},
    // Prefecture code, municipality code, town: 01100 01202 13101 13104.
    {2015, true, 7, 1, {0, 4, 5, 2}, "address ascending"},
    // No corporate number before 2023, and no such column: the order stays.
    {2015, true, 4, -1, {0, 2, 4, 5}, "corporate number of 2015"},
    {2015, true, 11, -1, {0, 2, 4, 5}, "column outside the list"},
    {2023, true, 4, -1, {5, 4, 2, 0}, "corporate number of 2023"},
    {2023, true, 9, 1, {5, 0, 2, 4}, "employees of 2023"},
    // Amounts by value: 0.5 1 9.5 10 20 100.
    {2015, false, 9, 1, {3, 5, 1, 0, 4, 2}, "air ascending"},
    {2015, false, 9, -1, {2, 4, 0, 1, 5, 3}, "air descending"},
    // Descending reference numbers reverse the lines of one facility too.
    {2015, false, 0, -1, {5, 4, 3, 2, 1, 0}, "reference number descending"},
    // Lines of one facility tie on its name and follow their attachment numbers, in the
    // direction of the sort.
    {2015, false, 3, 1, {5, 2, 3, 0, 1, 4}, "company ascending"},
    {2015, false, 3, -1, {4, 1, 0, 3, 2, 5}, "company descending"},
    {2015, false, 8, 1, {0, 3, 1, 4, 2, 5}, "substance number ascending"},
    // Off-site transfer: 5, 0, 2.5, 0, 1, 0; column 15 of the 41-column layout, 14 of the
    // 15-column one.
    {2015, false, 14, 1, {1, 3, 5, 4, 2, 0}, "off-site of 2015"},
    {2005, false, 14, 1, {1, 3, 5, 4, 2, 0}, "off-site of 2005"},
};

TEST(ListSort, SortsEachKindOfColumnInBothDirections) {
  for (const SortCase& sort : kSortCases) {
    SCOPED_TRACE(std::to_string(sort.year) + " " + sort.why);
    CVelmoraData store;
    ASSERT_TRUE(ImportListJobsData(store, sort.year));
    EXPECT_EQ(Sort(store, sort.plantList, sort.column, sort.direction), JOB_DONE);
    EXPECT_EQ(sort.plantList ? PlantListRows(store) : RowListRows(store), sort.rows);
  }
}

TEST(ListSort, ChecksTravelWithTheirEntriesHighlightsAreClearedAndTheOtherListStays) {
  CVelmoraData store;
  ASSERT_TRUE(ImportListJobsData(store, 2015));
  store.SetRowListValue(LIST_CHECKED, 2, 1);  // row 2
  store.SetRowListValue(LIST_SELECTED, 4, 1);
  store.SetPlantListValue(LIST_SELECTED, 1, 1);

  EXPECT_EQ(Sort(store, false, 9, -1), JOB_DONE);
  ASSERT_EQ(RowListRows(store), (std::vector<int>{2, 4, 0, 1, 5, 3}));
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    EXPECT_EQ(store.GetRowListValue(LIST_CHECKED, entry), entry == 0 ? 1 : 0);
    EXPECT_EQ(store.GetRowListValue(LIST_SELECTED, entry), 0);
  }
  EXPECT_EQ(PlantListRows(store), (std::vector<int>{0, 2, 4, 5}));
  EXPECT_EQ(store.GetPlantListValue(LIST_SELECTED, 1), 1);
  CSortOrder order;
  store.GetSortOrder(order);
  EXPECT_EQ(order.m_nColumn, 9);
  EXPECT_EQ(order.m_nDirection, -1);
}

TEST(ListSort, AnEmptyListSortsToAnEmptyList) {
  CVelmoraData store;
  ASSERT_TRUE(ImportListJobsData(store, 2015));
  store.GetSearchItem().m_nEmployeeMin = 1000;
  ASSERT_TRUE(store.StartSearch(SEARCH_NEW, VIEWMODE_MATTER));
  ASSERT_EQ(WaitForJob(store), JOB_DONE);
  EXPECT_EQ(Sort(store, false, 3, 1), JOB_DONE);
  EXPECT_EQ(store.GetRowListCount(), 0);
  EXPECT_EQ(Sort(store, true, 3, 1), JOB_DONE);
  EXPECT_EQ(store.GetPlantListCount(), 0);
}

// The tie-break takes the rows' 16-bit attachment numbers unsigned: "-1" is 65535 there and
// comes after 1, although the attachment index, reading whole integers, put its line first.
TEST(ListSort, ReferenceNumberTiesFollowTheRowsSixteenBitAttachmentNumbers) {
  const ScratchFolder folder;
  CVelmoraData store;
  ASSERT_TRUE(ImportOneFacility(store, folder, {"1", "-1"}));
  ASSERT_EQ(store.GetRowCount(), 2);
  ASSERT_EQ(store.GetRowValue(ROW_ATTACH_NO, 0), 65535);  // "-1" sorted first in the index
  EXPECT_EQ(Sort(store, false, 0, 1), JOB_DONE);
  EXPECT_EQ(RowListRows(store), (std::vector<int>{1, 0}));
  EXPECT_EQ(Sort(store, false, 0, -1), JOB_DONE);
  EXPECT_EQ(RowListRows(store), (std::vector<int>{0, 1}));
}

// Rows with equal reference and attachment numbers and equal amounts tie on everything: they
// keep their list order in both directions.
TEST(ListSort, RowsEqualInKeyAndNumbersKeepTheirListOrderEitherWay) {
  const ScratchFolder folder;
  CVelmoraData store;
  ASSERT_TRUE(ImportOneFacility(store, folder, {"1", "1"}));
  ASSERT_EQ(store.GetRowCount(), 2);
  for (const int direction : {-1, 1, -1}) {
    EXPECT_EQ(Sort(store, false, 9, direction), JOB_DONE);
    EXPECT_EQ(RowListRows(store), (std::vector<int>{0, 1})) << direction;
  }
}

// Keys are read and runs sorted side by side, then merged: the lists come out as from one
// thread, ties (in their reference and attachment order) included, for each kind of key.
TEST(ListSort, SplitAcrossThreadsTheSortIsTheSameAsOnOne) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const WorkThreadsGuard threads;
  const ScratchFolder scratch;
  constexpr int kCopies = 4000;
  std::vector<std::string> plant = RepeatedBaseLines("plant.csv", kCopies);
  std::vector<std::string> matter = RepeatedBaseLines("matter.csv", kCopies);
  ReplaceField(plant, 10, [](std::size_t line) { return "会社" + std::to_string(line * 31 % 101); });
  ReplaceField(matter, 5, [](std::size_t line) { return std::to_string(line * 7919 % 997 / 10.0); });
  CVelmoraData store;
  ASSERT_EQ(ImportLines(store, scratch.path(), plant, matter,
                        RepeatedBaseLines("industry.csv", kCopies)),
            JOB_DONE);
  ASSERT_GT(store.GetRowCount(), 10000);

  struct Case {
    bool plantList;
    int column;
    int direction;
    int sortedBefore;  // a column the list is sorted by first, -1 for none
  };
  // The amounts after a sort by company sort a list that is not in reference order.
  for (const Case& test :
       {Case{false, 9, -1, -1}, Case{false, 3, 1, -1}, Case{false, 8, 1, -1},
        Case{true, 7, 1, -1}, Case{true, 3, -1, -1}, Case{false, 9, 1, 3}, Case{false, 9, -1, 3}}) {
    SCOPED_TRACE(std::to_string(test.column) + (test.plantList ? " facility list" : " row list") +
                 " after " + std::to_string(test.sortedBefore));
    std::vector<int> onOne;
    for (int split : {1, 8}) {
      platform::SetWorkThreads(split);
      ASSERT_EQ(store.StartSearch(SEARCH_ALL, VIEWMODE_JIGYOSYO), true);
      ASSERT_EQ(WaitForJob(store), JOB_DONE);
      if (test.sortedBefore >= 0) {
        ASSERT_EQ(Sort(store, test.plantList, test.sortedBefore, 1), JOB_DONE);
      }
      ASSERT_EQ(Sort(store, test.plantList, test.column, test.direction), JOB_DONE);
      const std::vector<int> rows = test.plantList ? PlantListRows(store) : RowListRows(store);
      if (split == 1) {
        onOne = rows;
      } else {
        EXPECT_TRUE(rows == onOne) << split << " threads";
      }
    }
  }
}

// An amount column sorts by the amounts the import kept where they keep the field and by the
// line where they do not: the order is the one reading every key from its line gives, the
// field read as a decimal number, ties in reference and attachment order, for texts kept and
// not alike.
TEST(ListSort, AmountColumnsSortAsTheirFieldsRead) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const ScratchFolder scratch;
  const std::vector<std::string> texts = {
      "0",   "10",          "0.1",         "2.05",       "13772.45", "99999999",   "123456789",
      "",    "1234.5678",   "0.00000001",  "9.9999999",  ".5",       "5.",         "-1.5",
      "+2",  " 3",          "1e3",         "\"1,234.5\"", "1.2.3",   "0x10",       "12abc",
      "nan", "-0",          "1e400",       "00000012.5", "\"7\"",    ".",          "10.0",
      "0.3", "100000000.5", "99999999.1"};
  const int amountColumns[] = {5, 6, 8, 9, 13, 15};
  constexpr int kCopies = 300;
  std::vector<std::string> matter = RepeatedBaseLines("matter.csv", kCopies);
  // From the last column to the first: a quoted comma moves no column replaced later.
  for (std::size_t amount = 6; amount-- > 0;) {
    ReplaceField(matter, amountColumns[amount], [&](std::size_t line) {
      return texts[(line * (amount + 2) + amount) % texts.size()];
    });
  }
  CVelmoraData store;
  ASSERT_EQ(ImportLines(store, scratch.path(), RepeatedBaseLines("plant.csv", kCopies), matter,
                        RepeatedBaseLines("industry.csv", kCopies)),
            JOB_DONE);
  ASSERT_TRUE(store.StartSearch(SEARCH_ALL, VIEWMODE_MATTER));
  ASSERT_EQ(WaitForJob(store), JOB_DONE);
  const std::vector<int> listed = RowListRows(store);
  ASSERT_EQ(static_cast<int>(listed.size()), store.GetRowCount());

  for (int amount = 0; amount < 6; ++amount) {
    std::vector<double> keys;
    std::string field;
    for (int row = 0; row < store.GetRowCount(); ++row) {
      store.GetMatterField(store.GetRowValue(ROW_MATTER_REC, row), amountColumns[amount], 1024,
                           field);
      keys.push_back(platform::AtoF(field));
    }
    for (int direction : {1, -1}) {
      SCOPED_TRACE("amount " + std::to_string(amount) + " direction " +
                   std::to_string(direction));
      std::vector<int> expected = listed;
      std::sort(expected.begin(), expected.end(), [&](int left, int right) {
        const double leftKey = keys[static_cast<std::size_t>(left)];
        const double rightKey = keys[static_cast<std::size_t>(right)];
        return leftKey != rightKey ? direction * (leftKey < rightKey ? -1 : 1) < 0
                                   : direction * (left < right ? -1 : 1) < 0;
      });
      ASSERT_EQ(Sort(store, false, 9 + amount, direction), JOB_DONE);
      EXPECT_TRUE(RowListRows(store) == expected);
    }
  }
}

}  // namespace
