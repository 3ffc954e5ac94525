// The regional comparison over the country, prefectures and municipalities, the row marks it
// leaves, its condition error and its cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "comparison_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "output/export/output_jobs.h"

namespace {

using comparison_test::ComparedPages;
using comparison_test::WaitForJob;

// Records of the fixture's tables.
constexpr int kTokyo = 1;
constexpr int kHokkaido = 0;
constexpr int kSapporo = 0;        // 札幌市, a city with wards
constexpr int kSapporoChuo = 1;    // 札幌市中央区 (F1)
constexpr int kHakodate = 3;       // 函館市 (F3; F6 in 2009)
constexpr int kSubstance1 = 0;
constexpr int kSubstance5 = 4;

class HikakuPairTest : public ::testing::Test {
 protected:
  HikakuPairTest() : m_pages({2015, 2009}) { Condition().m_nCompareKind = HIKAKU_PAIR; }
  CVelmoraData& First() { return m_pages.Page(0); }
  CSyukeiItem& Condition() { return First().GetHikakuItem(); }
  const CTotalDataHikaku& Result() {
    return *static_cast<const CTotalDataHikaku*>(First().GetHikakuResult());
  }
  int Run(int area) {
    Condition().m_nArea = area;
    EXPECT_TRUE(StartComparePair(First(), m_pages.Stores()));
    return WaitForJob(First());
  }
  // The row keys, and the 大気 amounts of one substance record per row and column.
  std::vector<int> Keys() {
    std::vector<int> keys;
    for (int row = 0; row < Result().GetRowCount(); ++row) {
      keys.push_back(Result().Row(row).m_nKey);
    }
    return keys;
  }
  std::vector<double> Air(int row, int record) {
    for (int item = 0; item < Result().GetItemCount(row); ++item) {
      const CHikakuItem& entry = Result().Item(row, item);
      if (entry.m_nMatter == record) {
        // Sums of decimal amounts, compared to a thousandth.
        const auto air = [&](int column) {
          return entry.m_present[column] != 0
                     ? std::round(entry.m_amounts[column][MEDIUM_AIR] * 1000) / 1000
                     : -1.0;
        };
        return {air(0), air(1)};
      }
    }
    return {};
  }

  ComparedPages m_pages;
};

TEST_F(HikakuPairTest, WholeCountryAddsEveryListedLineOfEveryPage) {
  ASSERT_EQ(Run(AREA_NATION), JOB_DONE);
  EXPECT_EQ(Keys(), (std::vector<int>{-1}));
  EXPECT_EQ(Result().GetItemCount(0), Condition().m_mstChem.m_nRecords);
  // 2009's 1 is 1 and its 2 is 5, whatever the 2009 table lists at those records.
  EXPECT_EQ(Air(0, kSubstance1), (std::vector<double>{25.54, 114}));
  EXPECT_EQ(Air(0, kSubstance5), (std::vector<double>{109, 90}));
  EXPECT_EQ(Result().m_strUnit, "(kg(ダイオキシン類はmg-TEQ))");
  // Every page's listed rows are marked, with their counts.
  COutputSettings counts;
  m_pages.Page(1).GetOutputSettings(counts);
  EXPECT_EQ(counts.m_nPlantCount, 4);
  EXPECT_EQ(counts.m_nMatterCount, 7);
  EXPECT_EQ(counts.m_nIndustryCount, 0);
}

TEST_F(HikakuPairTest, ChosenSubstancesOnlyWhenNarrowed) {
  Condition().m_mstChem.SetSelected(kSubstance5, 1);
  Condition().m_mstChem.SetSelected(kSubstance1, 1);
  Condition().m_nPairMatter = -1;  // narrowing off: the selection does not count
  ASSERT_EQ(Run(AREA_NATION), JOB_DONE);
  EXPECT_EQ(Result().GetItemCount(0), Condition().m_mstChem.m_nRecords);

  Condition().m_nPairMatter = Condition().m_mstChem.m_nRecords;
  ASSERT_EQ(Run(AREA_NATION), JOB_DONE);
  ASSERT_EQ(Result().GetItemCount(0), 2);
  EXPECT_EQ(Result().GetMatterNumber(0, 0), "1");
  EXPECT_EQ(Result().GetMatterNumber(0, 1), "5");
}

TEST_F(HikakuPairTest, OnlyListedRowsOfEachPageAreAdded) {
  First().ReplaceRowList({{0, 0, 0}});  // F1's first line (1: 10.04)
  m_pages.Page(1).ReplaceRowList({{3, 0, 0}, {0, 0, 0}});  // F6 (99), F1 (9)
  ASSERT_EQ(Run(AREA_NATION), JOB_DONE);
  EXPECT_EQ(Air(0, kSubstance1), (std::vector<double>{10.04, 108}));
}

TEST_F(HikakuPairTest, PrefecturesAllOrChosen) {
  ASSERT_EQ(Run(AREA_PREFECTURE), JOB_DONE);
  EXPECT_EQ(Keys(), (std::vector<int>{kHokkaido, kTokyo}));
  EXPECT_EQ(Air(0, kSubstance1), (std::vector<double>{17.54, 108}));
  EXPECT_EQ(Air(1, kSubstance1), (std::vector<double>{8, 6}));

  Condition().m_mstPref.SetSelected(kTokyo, 1);
  ASSERT_EQ(Run(AREA_PREFECTURE), JOB_DONE);
  EXPECT_EQ(Keys(), (std::vector<int>{kTokyo}));
  EXPECT_EQ(Air(0, kSubstance1), (std::vector<double>{8, 6}));
}

TEST_F(HikakuPairTest, MunicipalitiesWithWardsCountedIntoTheirCity) {
  Condition().m_nCityPref = kHokkaido;
  CSearchTypeMaster& cities = Condition().m_mstCity;
  struct Case {
    std::vector<int> chosen;
    std::vector<int> keys;
    std::vector<std::vector<double>> air;  // substance 1 per row
  };
  const Case cases[] = {
      // A ward line adds into the ward's row and into its chosen city's row.
      {{kSapporo, kSapporoChuo}, {kSapporo, kSapporoChuo}, {{10.54, 9}, {10.54, 9}}},
      // Without the ward chosen, the city's row gets only lines of the city's own code.
      {{kSapporo}, {kSapporo}, {{-1, -1}}},
      {{kHakodate}, {kHakodate}, {{7, 99}}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    cities.ClearSelection();
    for (int city : c.chosen) {
      cities.SetSelected(city, 1);
    }
    ASSERT_EQ(Run(AREA_CITY), JOB_DONE);
    EXPECT_EQ(Keys(), c.keys);
    for (std::size_t row = 0; row < c.air.size(); ++row) {
      EXPECT_EQ(Air(static_cast<int>(row), kSubstance1), c.air[row]) << row;
    }
  }
}

TEST_F(HikakuPairTest, AnAreaNoWorkerKnowsEndsWithTheConditionError) {
  EXPECT_EQ(Run(3), JOB_ERROR);
  CJobError error;
  First().GetJobError(error);
  EXPECT_EQ(error.m_nCode, JOBERR_HIKAKU_CONDITION);
}

TEST_F(HikakuPairTest, EveryComparedPageGetsAnEmptyResult) {
  ASSERT_EQ(Run(AREA_NATION), JOB_DONE);
  const auto* other = static_cast<const CTotalDataHikaku*>(m_pages.Page(1).GetHikakuResult());
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->GetRowCount(), 0);
}

TEST_F(HikakuPairTest, CancelDuringTheSecondPageLeavesIdleWithTheRequestCleared) {
  {
    // The worker waits for the second page's lock after the first page's marking.
    std::lock_guard second(m_pages.Page(1).GetLock());
    Condition().m_nArea = AREA_NATION;
    ASSERT_TRUE(StartComparePair(First(), m_pages.Stores()));
    First().SetCancel(1);
  }
  EXPECT_EQ(WaitForJob(First()), JOB_IDLE);
  EXPECT_EQ(First().IsCancelled(), 0);
}

// Only the cancel request of the page the comparison runs on stops it: one left set on another
// page by an earlier cancelled job does not, though the comparison reads that page.
TEST_F(HikakuPairTest, ACancelRequestLeftOnAnotherPageDoesNotStopIt) {
  m_pages.Page(1).SetCancel(1);
  ASSERT_EQ(Run(AREA_NATION), JOB_DONE);
  EXPECT_EQ(Air(0, kSubstance1), (std::vector<double>{25.54, 114}));
}

TEST_F(HikakuPairTest, ALaterExportMarksFromTheChecksAgain) {
  First().SetRowListValue(LIST_CHECKED, 2, 1);
  ASSERT_EQ(Run(AREA_NATION), JOB_DONE);
  COutputSettings request;
  request.m_nSelection = OUTPUT_SELECT_CHECKED;
  PrepareOutput(First(), request);
  First().GetOutputSettings(request);
  EXPECT_EQ(request.m_nMatterCount, 1);
  EXPECT_EQ(request.m_nPlantCount, 1);
  EXPECT_EQ(First().GetRowValue(ROW_HIT, 0), 0);
  EXPECT_EQ(First().GetRowValue(ROW_HIT, 2), 1);
}

}  // namespace
