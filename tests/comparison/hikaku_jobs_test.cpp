// The comparison jobs on stores of the fixture's data years: rows, items and year columns of
// the facility, increase/decrease and regional kinds, across the numbering eras and the
// register's renumbered facilities.
#include "comparison/hikaku_jobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "comparison/CTotalDataHikaku.h"
#include "comparison_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/CVelmoraData.h"

namespace {

using comparison_test::ComparedPages;
using comparison_test::WaitForJob;

constexpr int kHokkaido = 0;  // records of the prefecture table
constexpr int kTokyo = 1;

// An item as the tests read it: its number, and per year column its 大気 amount or "absent".
struct ItemView {
  std::string number;
  std::vector<std::string> air;
  bool operator==(const ItemView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ItemView& item) {
  out << item.number << ":";
  for (const std::string& air : item.air) {
    out << " " << air;
  }
  return out;
}

std::string Air(const CTotalDataHikaku& result, int row, int item, int column) {
  if (result.Item(row, item).m_present[static_cast<std::size_t>(column)] == 0) {
    return "absent";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%g",
                result.Item(row, item).m_amounts[static_cast<std::size_t>(column)][MEDIUM_AIR]);
  return text;
}

std::vector<ItemView> Items(const CTotalDataHikaku& result, int row) {
  std::vector<ItemView> items;
  for (int item = 0; item < result.GetItemCount(row); ++item) {
    ItemView view{result.GetMatterNumber(row, item), {}};
    for (int column = 0; column < result.GetYearColumns(); ++column) {
      view.air.push_back(Air(result, row, item, column));
    }
    items.push_back(view);
  }
  return items;
}

// The reference numbers of the rows' facilities in the first page's store.
std::vector<std::string> RowFacilities(const CTotalDataHikaku& result, CVelmoraData& first) {
  std::vector<std::string> references;
  for (int row = 0; row < result.GetRowCount(); ++row) {
    std::string reference;
    first.GetPlantField(result.Row(row).m_nKey, 0, 18, reference);
    references.push_back(reference);
  }
  return references;
}

class HikakuJobsTest : public ::testing::Test {
 protected:
  explicit HikakuJobsTest(std::vector<int> years = {2015, 2009, 2023}) : m_pages(years) {
    First().SetRegister(&m_pages.Register());
  }
  CVelmoraData& First() { return m_pages.Page(0); }
  CSyukeiItem& Condition() { return First().GetHikakuItem(); }
  const CTotalDataHikaku& Result() {
    return *static_cast<const CTotalDataHikaku*>(First().GetHikakuResult());
  }
  int RunAway() {
    Condition().m_nCompareKind = HIKAKU_AWAY;
    EXPECT_TRUE(StartCompareAway(First(), m_pages.Stores()));
    return WaitForJob(First());
  }

  ComparedPages m_pages;
};

TEST_F(HikakuJobsTest, FacilityRowsCarryEveryYearThroughTheRegisterAndTheNumberingEras) {
  Condition().m_nPref = kHokkaido;
  ASSERT_EQ(RunAway(), JOB_DONE);
  const CTotalDataHikaku& result = Result();
  EXPECT_EQ(result.GetYearColumns(), 3);
  EXPECT_EQ(result.GetColumnYear(1), 2009);
  // F6 reported only in 2009: no row.
  EXPECT_EQ(RowFacilities(result, First()),
            (std::vector<std::string>{"E0100000000001-15", "E0100000000003-15",
                                      "E0100000000005-15"}));
  // F1: its two lines of substance 1 add into one item; 2009's 2 and 2023's 3 are 5, the
  // dioxins 179 and 167 are 243.
  EXPECT_EQ(Items(result, 0), (std::vector<ItemView>{{"1", {"10.54", "9", "11"}},
                                                     {"5", {"100", "90", "110"}},
                                                     {"243", {"5", "3", "6"}}}));
  const CHikakuAmounts& first = result.Item(0, 0).m_amounts[0];
  EXPECT_EQ(first[MEDIUM_WATER], 1);
  EXPECT_EQ(first[AMOUNT_RELEASE_TOTAL], 11.54);
  EXPECT_EQ(first[AMOUNT_TRANSFER_TOTAL], 5);
  // F3 did not report in 2009; F5 has no link to any other year.
  EXPECT_EQ(Items(result, 1), (std::vector<ItemView>{{"1", {"7", "absent", "7.7"}}}));
  EXPECT_EQ(Items(result, 2), (std::vector<ItemView>{{"5", {"9", "absent", "absent"}}}));
  EXPECT_EQ(result.m_strUnit, "(kg(ダイオキシン類はmg-TEQ))");
}

TEST_F(HikakuJobsTest, RenumberedFacilityAndSubstancesWithoutCounterpartOrRecord) {
  Condition().m_nPref = kTokyo;
  ASSERT_EQ(RunAway(), JOB_DONE);
  const CTotalDataHikaku& result = Result();
  ASSERT_EQ(RowFacilities(result, First()),
            (std::vector<std::string>{"E1300000000004-15", "E1300000000022-15"}));
  // F4 is not in the register: its 2009 line stays out.
  EXPECT_EQ(Items(result, 0), (std::vector<ItemView>{{"1", {"8", "absent", "absent"}}}));
  // F2 reported as E1300000000002 in 2009. Its 2009 line of 9 (not comparable with the old
  // list) still goes in; 11 of the old list is 10. 250 is in no substance table: the item
  // keeps the line's number and name.
  EXPECT_EQ(Items(result, 1), (std::vector<ItemView>{{"7", {"20", "absent", "22"}},
                                                     {"9", {"30", "25", "absent"}},
                                                     {"10", {"40", "35", "absent"}},
                                                     {"250", {"1", "absent", "absent"}}}));
  EXPECT_EQ(result.GetMatterName(1, 3), "謎物質");
  // What the tables show of the 2009 column.
  EXPECT_EQ(result.GetCorrespondence(1, 0, 1), 0);
  EXPECT_EQ(result.FormatAmount(result.GetCorrespondence(1, 1, 1), 1, 1, 1, MEDIUM_AIR, true),
            "-");
  EXPECT_EQ(result.FormatAmount(result.GetCorrespondence(1, 2, 1), 1, 2, 1, MEDIUM_AIR, true),
            "35");
  EXPECT_EQ(result.m_strUnit, "(kg)");
}

TEST_F(HikakuJobsTest, ChosenFacilitiesAndOneSubstance) {
  Condition().m_nPref = kTokyo;
  Condition().m_arrPlants = {"E1300000000022-15"};
  ASSERT_EQ(RunAway(), JOB_DONE);
  EXPECT_EQ(RowFacilities(Result(), First()),
            (std::vector<std::string>{"E1300000000022-15"}));

  Condition().m_arrPlants.clear();
  Condition().m_nPref = kHokkaido;
  Condition().m_nAwayMatter = 0;  // substance 1
  ASSERT_EQ(RunAway(), JOB_DONE);
  const CTotalDataHikaku& result = Result();
  ASSERT_EQ(result.GetRowCount(), 2);
  EXPECT_EQ(Items(result, 0), (std::vector<ItemView>{{"1", {"10.54", "9", "11"}}}));
  EXPECT_EQ(Items(result, 1), (std::vector<ItemView>{{"1", {"7", "absent", "7.7"}}}));
  EXPECT_EQ(result.m_strUnit, "(kg)");
}

TEST_F(HikakuJobsTest, OnlyListedRowsCountAndEachOnce) {
  // The first page lists only F1's first two lines; the 2009 page only F1's first line.
  First().ReplaceRowList({{0, 0, 0}, {1, 0, 0}});
  m_pages.Page(1).ReplaceRowList({{0, 0, 0}});
  Condition().m_nPref = kHokkaido;
  ASSERT_EQ(RunAway(), JOB_DONE);
  EXPECT_EQ(Items(Result(), 0), (std::vector<ItemView>{{"1", {"10.04", "9", "11"}},
                                                       {"5", {"100", "absent", "110"}}}));
}

// A list sorted otherwise is read in row order: each facility's lines together, one row each.
TEST_F(HikakuJobsTest, AListInAnotherOrderGivesTheSameRows) {
  Condition().m_nPref = kHokkaido;
  ASSERT_EQ(RunAway(), JOB_DONE);
  const std::vector<std::string> facilities = RowFacilities(Result(), First());
  std::vector<std::vector<ItemView>> items;
  for (int row = 0; row < Result().GetRowCount(); ++row) {
    items.push_back(Items(Result(), row));
  }
  // F3, F1's first, F5, F1's other lines, F2, F4: the facilities' lines interleaved.
  First().ReplaceRowList({{4, 0, 0}, {0, 0, 0}, {5, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
                          {7, 0, 0}, {6, 0, 0}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0}});
  ASSERT_EQ(RunAway(), JOB_DONE);
  EXPECT_EQ(RowFacilities(Result(), First()), facilities);
  for (int row = 0; row < Result().GetRowCount(); ++row) {
    EXPECT_EQ(Items(Result(), row), items[static_cast<std::size_t>(row)]) << row;
  }
}

// The marks a facility comparison leaves on its page, whatever the order of the list: every
// listed row's facility and record are selected and counted, and ROW_HIT stays on the listed
// rows it read (those of the chosen prefecture) only.
TEST_F(HikakuJobsTest, TheListedRowsItReadsStayHitInAnyListOrder) {
  Condition().m_nPref = kHokkaido;
  std::string hokkaido;
  Condition().m_mstPref.GetCell(0, kHokkaido, hokkaido);
  const std::vector<int> listed = {4, 0, 5, 1, 3, 10, 7, 6, 8};  // 2 and 9 left out
  std::string expected;
  std::set<int> plants;
  for (int row = 0; row < First().GetRowCount(); ++row) {
    const int plant = First().GetRowValue(ROW_PLANT_REC, row);
    std::string prefecture;
    First().GetPlantIndexText(PLANTIDX_PREF, plant, prefecture);
    const bool isListed = std::find(listed.begin(), listed.end(), row) != listed.end();
    expected += isListed && prefecture == hokkaido ? '1' : '0';
    if (isListed) {
      plants.insert(plant);
    }
  }
  ASSERT_NE(expected.find('1'), std::string::npos);
  for (const bool inRowOrder : {false, true}) {
    std::vector<int> rows = listed;
    if (inRowOrder) {
      std::sort(rows.begin(), rows.end());
    }
    std::vector<CDataListEntry> list;
    for (int row : rows) {
      list.push_back({row, 0, 0});
    }
    First().ReplaceRowList(list);
    ASSERT_EQ(RunAway(), JOB_DONE);
    std::string hits;
    for (int row = 0; row < First().GetRowCount(); ++row) {
      hits += First().GetRowValue(ROW_HIT, row) != 0 ? '1' : '0';
    }
    EXPECT_EQ(hits, expected) << inRowOrder;
    COutputSettings counts;
    First().GetOutputSettings(counts);
    EXPECT_EQ(counts.m_nPlantCount, static_cast<int>(plants.size())) << inRowOrder;
    EXPECT_EQ(counts.m_nMatterCount, static_cast<int>(listed.size())) << inRowOrder;
  }
}

TEST_F(HikakuJobsTest, NothingFoundEndsDoneWithoutRows) {
  Condition().m_nPref = 7;  // no such prefecture record
  EXPECT_EQ(RunAway(), JOB_DONE);
  EXPECT_EQ(Result().GetRowCount(), 0);
}

class SameYearPagesTest : public HikakuJobsTest {
 protected:
  SameYearPagesTest() : HikakuJobsTest({2015, 2015}) {}
};

TEST_F(SameYearPagesTest, EachPageKeepsItsOwnColumn) {
  Condition().m_nPref = kHokkaido;
  m_pages.Page(1).ReplaceRowList({{0, 0, 0}});  // the second page lists one line of F1
  ASSERT_EQ(RunAway(), JOB_DONE);
  EXPECT_EQ(Items(Result(), 0), (std::vector<ItemView>{{"1", {"10.54", "10.04"}},
                                                       {"5", {"100", "absent"}},
                                                       {"243", {"5", "absent"}}}));
}

}  // namespace
