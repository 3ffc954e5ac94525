/*
 * Builds stores by hand and checks how PreparePlantPrint turns selected rows into per-facility
 * print groups with page counts, and how the two list preparations count pages. BuildStore writes
 * each row's facility, substance record and industry fields, then a row list that shows the rows
 * in reverse order. CheckRow marks list entries, FormRequest sets up the request, and GroupRows
 * reads a group's records back. Stored settings and the page lookups (GetGroupOfPage,
 * GetPageInGroup, GetGroupFirstPage) are read back after each preparation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "datastore/store/CVelmoraData.h"
#include "output/printing/print_preparation.h"

namespace {

// One facility's number of substance rows and of further industry lines.
struct FacilityRows {
  int substances;
  int industryLines;
};

// Rows as the import leaves them: facilities one after another, each facility's rows
// together, attachment records counted through. The row list shows the rows in reverse, so
// that list order and record order differ.
void BuildStore(CVelmoraData& store, const std::vector<FacilityRows>& facilities) {
  int rows = 0;
  int industries = 0;
  for (const FacilityRows& facility : facilities) {
    rows += facility.substances;
    industries += facility.industryLines;
  }
  // Every index and row table is allocated at its full size before any value is set.
  store.AllocPlantIndex(static_cast<int>(facilities.size()));
  store.AllocMatterIndex(rows);
  store.AllocIndustryIndex(industries);
  store.AllocRows(rows);
  int row = 0;
  int industry = 0;
  for (int plant = 0; plant < static_cast<int>(facilities.size()); ++plant) {
    const FacilityRows& facility = facilities[static_cast<std::size_t>(plant)];
    const int first = row;
    for (int line = 0; line < facility.substances; ++line, ++row) {
      store.SetRowValue(ROW_PLANT_REC, row, plant);
      // Each row is its own substance record, so record order equals row order.
      store.SetRowValue(ROW_MATTER_REC, row, row);
      store.SetRowValue(ROW_FIRST_MATTER, row, first);
      store.SetRowValue(ROW_MATTER_COUNT, row, facility.substances);
      store.SetRowValue(ROW_INDUSTRY_COUNT, row, facility.industryLines);
      // A facility without further industries gets -1 as its first industry.
      store.SetRowValue(ROW_FIRST_INDUSTRY, row, facility.industryLines > 0 ? industry : -1);
    }
    // The industry counter moves on only after the facility's rows, so every row of one facility
    // shares the same first industry.
    industry += facility.industryLines;
  }
  store.AllocRowList(rows);
  for (int entry = 0; entry < rows; ++entry) {
    // Entry 0 shows the last row, so list order runs opposite to record order.
    store.SetRowListValue(LIST_ROW, entry, rows - 1 - entry);
  }
}

void CheckRow(CVelmoraData& store, int row) {
  // Rows are reached only through the list, so every entry is scanned and each entry showing the
  // row is checked.
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    if (store.GetRowListValue(LIST_ROW, entry) == row) {
      store.SetRowListValue(LIST_CHECKED, entry, 1);
    }
  }
}

std::vector<int> GroupRows(const CVelmoraData& store, int group) {
  std::vector<int> records;
  for (int index = 0; index < store.GetPrintGroupValue(PGROUP_COUNT, group); ++index) {
    records.push_back(store.GetPrintGroupRow(PGROUP_ROWS, group, index));
  }
  return records;
}

COutputSettings FormRequest(int selection) {
  COutputSettings request;
  request.m_nKind = PRINT_FORM_JIGYOSYO;
  request.m_nSelection = selection;
  return request;
}

TEST(PreparePlantPrint, GroupsTakeTheSelectedSubstancesInAttachmentOrder) {
  CVelmoraData store;
  // Facility 0: rows 0 to 4; facility 1: rows 5 and 6, 17 further industries; facility 2:
  // row 7, 3 further industries.
  BuildStore(store, {{5, 0}, {2, 17}, {1, 3}});
  // Rows are checked out of order (3 before 1) and through a reversed list, yet group 0 comes out
  // as {1, 3} in record order.
  CheckRow(store, 3);
  CheckRow(store, 1);
  CheckRow(store, 7);

  PreparePlantPrint(store, FormRequest(OUTPUT_SELECT_CHECKED));
  // Facility 1 has no checked row, so it gets no group, and facility 2 becomes group 1.
  ASSERT_EQ(store.GetPrintGroupCount(), 2);
  EXPECT_EQ(store.GetPrintGroupValue(PGROUP_PLANT_REC, 0), 0);
  EXPECT_EQ(GroupRows(store, 0), (std::vector<int>{1, 3}));
  EXPECT_EQ(store.GetPrintGroupValue(PGROUP_PLANT_REC, 1), 2);
  EXPECT_EQ(GroupRows(store, 1), (std::vector<int>{7}));
  EXPECT_EQ(store.GetPrintGroupValue(PGROUP_INDUSTRY_COUNT, 1), 3);
  // Facility 0 has no industry lines and facility 1 has 17, so facility 2's first industry is 0 +
  // 17 = 17.
  EXPECT_EQ(store.GetPrintGroupValue(PGROUP_FIRST_INDUSTRY, 1), 17);
  COutputSettings stored;
  store.GetOutputSettings(stored);
  EXPECT_EQ(stored.m_nKind, PRINT_FORM_JIGYOSYO);
  EXPECT_EQ(stored.m_nPlantCount, 2);
  // With checked rows each group takes one page here, so the count is 2.
  EXPECT_EQ(stored.m_nPageCount, 2);

  // With the notification selection a facility with any checked row brings all its substances, so
  // group 0 holds rows 0 to 4. The set of groups is the same.
  PreparePlantPrint(store, FormRequest(OUTPUT_SELECT_NOTIFICATION));
  ASSERT_EQ(store.GetPrintGroupCount(), 2);
  EXPECT_EQ(GroupRows(store, 0), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(store.GetPrintGroupValue(PGROUP_PAGES, 0), 2);  // 4 blocks on page 1, 1 on page 2
  store.GetOutputSettings(stored);
  // Group 0's 2 pages plus group 1's 1 page give 3.
  EXPECT_EQ(stored.m_nPageCount, 3);
  // Pages are numbered from 1 across the print, so page 3 is group 1's first page.
  EXPECT_EQ(store.GetGroupOfPage(3), 1);
  EXPECT_EQ(store.GetPageInGroup(3), 1);
}

TEST(PreparePlantPrint, PagesFollowTheIndustryLines) {
  CVelmoraData store;
  BuildStore(store, {{1, 16}, {1, 17}, {2, 7}, {9, 17}});
  for (int row = 0; row < store.GetRowCount(); ++row) CheckRow(store, row);
  PreparePlantPrint(store, FormRequest(OUTPUT_SELECT_NOTIFICATION));
  ASSERT_EQ(store.GetPrintGroupCount(), 4);
  // 16 industry lines fill page 1 and push the substance to page 2. A 17th line spills onto page 2
  // as well. Nine substances after 17 lines take three pages, like the 2015 form fixture.
  const int expected[] = {2, 2, 2, 3};
  int first = 0;
  for (int group = 0; group < 4; ++group) {
    EXPECT_EQ(store.GetPrintGroupValue(PGROUP_PAGES, group), expected[group]) << group;
    // The first page of a group counts the pages before it (0, 2, 4, 6), and its page in the group
    // counts from 1.
    EXPECT_EQ(store.GetGroupFirstPage(group), first);
    EXPECT_EQ(store.GetPageInGroup(first + 1), 1) << group;
    first += expected[group];
  }
  COutputSettings stored;
  store.GetOutputSettings(stored);
  EXPECT_EQ(stored.m_nPageCount, 9);
  EXPECT_EQ(store.GetGroupOfPage(9), 3);
  // A page past the last one (9) has no group and gives -1.
  EXPECT_EQ(store.GetGroupOfPage(10), -1);
}

TEST(PrepareListPrint, TwentyEntriesAPageCheckedOrNot) {
  // Pairs of {entries, pages}: twenty entries a page, rounded up, and no entries give no pages. No
  // entry is checked, so both preparations count every entry.
  const int cases[][2] = {{0, 0}, {1, 1}, {20, 1}, {21, 2}, {41, 3}};
  for (const auto& test : cases) {
    CVelmoraData store;
    store.AllocRowList(test[0]);
    store.AllocPlantList(test[0]);
    COutputSettings request;
    request.m_nKind = PRINT_LIST_MATTER;
    PrepareRowListPrint(store, request);
    COutputSettings stored;
    store.GetOutputSettings(stored);
    EXPECT_EQ(stored.m_nPageCount, test[1]) << test[0] << " entries";
    EXPECT_EQ(stored.m_nKind, PRINT_LIST_MATTER);
    request.m_nKind = PRINT_LIST_JIGYOSYO;
    PreparePlantListPrint(store, request);
    store.GetOutputSettings(stored);
    EXPECT_EQ(stored.m_nPageCount, test[1]) << test[0] << " entries";
    EXPECT_EQ(stored.m_nKind, PRINT_LIST_JIGYOSYO);
  }
}

}  // namespace
