// The increase/decrease comparison of 2015 (target) against 2009 (base) with and without its
// range filter.
#include "comparison/hikaku_range_filter.h"

#include <gtest/gtest.h>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "comparison_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"

namespace {

using comparison_test::ComparedPages;
using comparison_test::WaitForJob;

constexpr int kHokkaido = 0;
constexpr int kTokyo = 1;
constexpr int kPercent = 0;
constexpr int kKilograms = 1;

class IncsRangeTest : public ::testing::Test {
 protected:
  IncsRangeTest() : m_pages({2015, 2009}) {
    First().SetRegister(&m_pages.Register());
    Condition().m_nCompareKind = HIKAKU_INCS;
  }
  CVelmoraData& First() { return m_pages.Page(0); }
  CSyukeiItem& Condition() { return First().GetHikakuItem(); }
  const CTotalDataHikaku& Result() {
    return *static_cast<const CTotalDataHikaku*>(First().GetHikakuResult());
  }
  // Runs the comparison of `prefecture` with the range (no range when `mode` is -1) and gives
  // the kept substance numbers of every row, rows joined by "|".
  std::string Kept(int prefecture, int mode, int lower, int upper, int medium = MEDIUM_AIR) {
    Condition().m_nPref = prefecture;
    Condition().m_bRange = mode >= 0 ? 1 : 0;
    Condition().m_nRangeUnit = mode;
    Condition().m_nRangeMin = lower;
    Condition().m_nRangeMax = upper;
    Condition().m_nIncsExhaust = medium;
    EXPECT_TRUE(StartCompareIncs(First(), m_pages.Stores()));
    EXPECT_EQ(WaitForJob(First()), JOB_DONE);
    std::string kept;
    for (int row = 0; row < Result().GetRowCount(); ++row) {
      kept += row > 0 ? "|" : "";
      for (int item = 0; item < Result().GetItemCount(row); ++item) {
        kept += (item > 0 ? " " : "") + Result().GetMatterNumber(row, item);
      }
    }
    return kept;
  }

  ComparedPages m_pages;
};

// 北海道: F1 1 (10.54 against 9: +17.1 %), 5 (100 against 90: +11.1 %), dioxins 243 (5 against
// 3 mg-TEQ: +66.7 %, +0.000002 kg); F3 1 and F5 5 have no base.
TEST_F(IncsRangeTest, RangeInPercentAndInKilograms) {
  constexpr int kNone = kNoRangeBound;
  struct Case {
    int mode;
    int lower;
    int upper;
    int medium;
    const char* kept;
  };
  const Case cases[] = {
      {-1, kNone, kNone, MEDIUM_AIR, "1 5 243|1|5"},  // no range: everything compared
      {kPercent, kNone, kNone, MEDIUM_AIR, "1 5 243"},  // no base: dropped in both modes
      {kKilograms, kNone, kNone, MEDIUM_AIR, "1 5 243"},
      {kPercent, 12, kNone, MEDIUM_AIR, "1 243"},
      {kPercent, 11, 17, MEDIUM_AIR, "5"},  // 17.1 > 17: the change is not rounded
      {kPercent, kNone, 12, MEDIUM_AIR, "5"},
      {kPercent, 20, 10, MEDIUM_AIR, ""},  // lower above upper keeps nothing
      {kKilograms, 0, 1, MEDIUM_AIR, "243"},  // dioxins compare in kilograms
      {kKilograms, 10, 10, MEDIUM_AIR, "5"},
      {kKilograms, kNone, -1, MEDIUM_AIR, ""},
      // Every base water amount is 0 beside base air amounts: no percentage, but 1's target
      // water of 1 is a difference of 1.
      {kPercent, kNone, kNone, MEDIUM_WATER, ""},
      {kKilograms, 1, 1, MEDIUM_WATER, "1"},
      {kKilograms, kNone, kNone, -1, "1 5 243|1|5"},  // no medium: nothing is filtered
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kept(kHokkaido, c.mode, c.lower, c.upper, c.medium), c.kept)
        << c.mode << " " << c.lower << " " << c.upper << " " << c.medium;
  }
}

TEST_F(IncsRangeTest, KeptItemsAreShownInBothColumnsWithTheirUnit) {
  EXPECT_EQ(Kept(kHokkaido, kKilograms, 0, 1), "243");
  const CTotalDataHikaku& result = Result();
  EXPECT_EQ(result.m_strUnit, "(mg-TEQ)");
  EXPECT_EQ(result.Item(0, 0).m_present, (std::vector<int>{1, 1}));
  EXPECT_EQ(result.FormatDifference(1, 0, 0, MEDIUM_AIR, nullptr, false), "2");
  EXPECT_EQ(result.Item(0, 0).m_amounts[1][AMOUNT_RELEASE_TOTAL], 3);

  EXPECT_EQ(Kept(kHokkaido, kPercent, 12, kNoRangeBound), "1 243");
  EXPECT_EQ(Result().m_strUnit, "(kg(ダイオキシン類はmg-TEQ))");
  EXPECT_EQ(Kept(kHokkaido, kPercent, kNoRangeBound, 12), "5");
  EXPECT_EQ(Result().m_strUnit, "(kg)");
}

// 東京都: F2's 7 has no old counterpart (class 0), 9 is not comparable (class 2), 250 is in
// no table; only 10 (11 of the old list, class 3: 40 against 35) can be kept.
TEST_F(IncsRangeTest, OnlyComparableSubstancesAreKept) {
  EXPECT_EQ(Kept(kTokyo, kPercent, kNoRangeBound, kNoRangeBound), "10");
}

TEST_F(IncsRangeTest, OneSubstance) {
  Condition().m_nIncsMatter = 4;  // substance 5
  EXPECT_EQ(Kept(kHokkaido, -1, 0, 0), "5|5");
  EXPECT_EQ(Kept(kHokkaido, kPercent, 11, 12), "5");
  EXPECT_EQ(Kept(kHokkaido, kPercent, 12, 13), "");
}

TEST_F(IncsRangeTest, MoreOrFewerThanTwoPagesIsAConditionError) {
  ComparedPages third({2023});
  std::vector<CVelmoraData*> pages = m_pages.Stores();
  pages.push_back(&third.Page(0));
  ASSERT_TRUE(StartCompareIncs(First(), pages));
  EXPECT_EQ(WaitForJob(First()), JOB_ERROR);
  CJobError error;
  First().GetJobError(error);
  EXPECT_EQ(error.m_nCode, JOBERR_HIKAKU_CONDITION);
}

}  // namespace
