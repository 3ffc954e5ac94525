/*
 * Checks how the store maps a one-based page number to a print group, to the page's number within
 * that group, and to each group's zero-based first page. All three are derived from the per-group
 * page counts alone. The mapping follows later changes to a count, replacement of the whole group
 * list and a full reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "datastore/store/CVelmoraData.h"

namespace {

// Allocates one group per entry and writes only its page count, so every mapping the tests read
// comes from these counts.
void SetGroupPages(CVelmoraData& store, const std::vector<int>& pages) {
  store.AllocPrintGroups(static_cast<int>(pages.size()));
  for (std::size_t group = 0; group < pages.size(); ++group) {
    store.SetPrintGroupValue(PGROUP_PAGES, static_cast<int>(group), pages[group]);
  }
}

struct PageCase {
  int page;
  int group;        // -1: no group holds the page
  int pageInGroup;  // 0 with no group
};

// With counts 2, 1, 3, group 0 holds pages 1–2, group 1 holds page 3 and group 2 holds pages 4–6,
// so page 6 is the third page of group 2.
TEST(CVelmoraDataPrintPages, PagesMapToTheirGroupEndToEnd) {
  CVelmoraData store;
  SetGroupPages(store, {2, 1, 3});
  const PageCase cases[] = {
      {1, 0, 1}, {2, 0, 2}, {3, 1, 1}, {4, 2, 1}, {6, 2, 3},
      // Outside the print no group answers, never an index past the groups.
      {7, -1, 0}, {100, -1, 0}, {0, -1, 0}, {-5, -1, 0},
  };
  for (const PageCase& test : cases) {
    EXPECT_EQ(store.GetGroupOfPage(test.page), test.group) << "page " << test.page;
    EXPECT_EQ(store.GetPageInGroup(test.page), test.pageInGroup) << "page " << test.page;
  }
  // The first page is the number of pages before the group: 0, 2, then 2 + 1 = 3. An index outside
  // 0..2 gives -1.
  EXPECT_EQ(store.GetGroupFirstPage(0), 0);
  EXPECT_EQ(store.GetGroupFirstPage(1), 2);
  EXPECT_EQ(store.GetGroupFirstPage(2), 3);
  EXPECT_EQ(store.GetGroupFirstPage(3), -1);
  EXPECT_EQ(store.GetGroupFirstPage(-1), -1);
}

TEST(CVelmoraDataPrintPages, NoGroupsHoldNoPage) {
  CVelmoraData store;
  EXPECT_EQ(store.GetGroupOfPage(1), -1);
  EXPECT_EQ(store.GetPageInGroup(1), 0);
  EXPECT_EQ(store.GetGroupFirstPage(0), -1);
}

// Once group 0 grows to three pages it holds pages 1–3, which moves group 1 to page 4 with 3 pages
// before it.
TEST(CVelmoraDataPrintPages, MappingFollowsChangedPageCountsAndNewGroups) {
  CVelmoraData store;
  SetGroupPages(store, {1, 1});
  EXPECT_EQ(store.GetGroupOfPage(2), 1);
  store.SetPrintGroupValue(PGROUP_PAGES, 0, 3);
  EXPECT_EQ(store.GetGroupOfPage(2), 0);
  EXPECT_EQ(store.GetGroupOfPage(4), 1);
  EXPECT_EQ(store.GetGroupFirstPage(1), 3);

  std::vector<CPrintGroup> groups(1);
  groups[0].m_nPages = 5;
  store.ReplacePrintGroups(groups);
  EXPECT_EQ(store.GetGroupOfPage(5), 0);
  EXPECT_EQ(store.GetGroupOfPage(6), -1);
  store.ResetAll();
  EXPECT_EQ(store.GetGroupOfPage(1), -1);
}

// The first 70,000 groups put page p in group p − 1, so pages 65536 and 70000 fall in groups 65535
// and 69999. The last group starts after 70,000 pages and ends at page 110,000, its 40,000th page.
TEST(CVelmoraDataPrintPages, PageNumbersBeyondSixteenBitsMapRight) {
  CVelmoraData store;
  // 70,000 one-page forms, then one long form.
  std::vector<CPrintGroup> groups(70001);
  for (CPrintGroup& group : groups) group.m_nPages = 1;
  groups.back().m_nPages = 40000;
  store.ReplacePrintGroups(groups);
  EXPECT_EQ(store.GetGroupOfPage(65536), 65535);
  EXPECT_EQ(store.GetGroupOfPage(70000), 69999);
  EXPECT_EQ(store.GetGroupFirstPage(70000), 70000);
  EXPECT_EQ(store.GetGroupOfPage(110000), 70000);
  EXPECT_EQ(store.GetPageInGroup(110000), 40000);
  EXPECT_EQ(store.GetGroupOfPage(110001), -1);
}

}  // namespace
