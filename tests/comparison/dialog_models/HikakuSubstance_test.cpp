// The substance the comparison set-ups keep between openings: chosen on a page of one year, it
// comes back as the same substance on a page of another year, whose table orders or numbers
// its substances otherwise; where that year has no such substance its switch is off.
#include "comparison/dialog_models/HikakuSubstance.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "../comparison_fixture.h"
#include "comparison/dialog_models/HikakuAwayChoices.h"
#include "comparison/dialog_models/HikakuIncsChoices.h"
#include "datastore/conditions/CSyukeiItem.h"

namespace {

// Comparison conditions of the fixture's years, each with the tables of its year.
class HikakuSubstanceTest : public ::testing::Test {
 protected:
  const CSyukeiItem& ConditionOf(int year) {
    auto [entry, added] = conditions_.try_emplace(year);
    if (added) {
      const ModuleFolderGuard folder(comparison_test::DataFolder());
      entry->second.LoadMasters(std::to_string(year));
    }
    return entry->second;
  }

  std::map<int, CSyukeiItem> conditions_;
};

// Chosen at `record` of year `from`, the set-up opened on year `to`: the list position and
// whether the substance switch stays on.
struct Placed {
  int matterIndex;
  int matterSwitch;
  bool operator==(const Placed&) const = default;
  friend void PrintTo(const Placed& placed, std::ostream* out) {
    *out << "line " << placed.matterIndex << ", switch " << placed.matterSwitch;
  }
};

TEST_F(HikakuSubstanceTest, TheSameSubstanceComesBackOnAPageOfAnotherYear) {
  const struct {
    const char* name;
    int from, record, to;
    Placed placed;
  } cases[] = {
      {"the same table", 2015, 4, 2015, {4, 1}},
      {"same era, another order: 5 of the 2010 list", 2015, 4, 2020, {2, 1}},
      {"same era, another order, back", 2020, 5, 2015, {6, 1}},
      {"old to 2010: old 2 is 5", 2009, 1, 2015, {4, 1}},
      {"2010 to old: 5 is old 2", 2015, 4, 2009, {1, 1}},
      {"2010 to 2023: 5 is 3", 2015, 4, 2023, {2, 1}},
      {"2023 to 2010, another order: 3 is 5", 2023, 2, 2020, {2, 1}},
      {"2023 to old, two steps: dioxins", 2023, 166, 2009, {178, 1}},
      {"old to 2023, two steps: 1 is 1", 2009, 0, 2023, {0, 1}},
      {"2010 to old, comparable: 10 is old 11", 2015, 9, 2009, {10, 1}},
      {"2010 to old, not comparable: 9", 2015, 8, 2009, {0, 0}},
      {"new in 2010, none in the old list", 2015, 6, 2009, {0, 0}},
      {"old to 2023 without an exact first step", 2009, 10, 2023, {0, 0}},
      {"not in the other year's table", 2015, 100, 2020, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HikakuSubstance kept = HikakuSubstance::At(ConditionOf(c.from), c.record);
    EXPECT_EQ(kept.m_nYear, c.from);
    Placed placed{-5, 1};
    kept.PlaceOn(ConditionOf(c.to), placed.matterIndex, placed.matterSwitch);
    EXPECT_EQ(placed, c.placed);
  }

  // Before the first confirmed set-up nothing is kept and nothing changes.
  Placed untouched{7, 1};
  HikakuSubstance::At(ConditionOf(2015), -1).PlaceOn(ConditionOf(2023), untouched.matterIndex,
                                                     untouched.matterSwitch);
  EXPECT_EQ(untouched, (Placed{7, 1}));
}

// Both set-ups keep the substance through the frame's round: OK on one page, the next opening
// on a page of another year; the rest of what they keep is untouched.
TEST_F(HikakuSubstanceTest, BothSetUpsKeepTheSubstanceAcrossPages) {
  const CSyukeiItem& chosenOn = ConditionOf(2015);
  const CSyukeiItem& openedOn = ConditionOf(2023);

  HikakuIncsChoices incs;
  incs.m_bMatter = 1;
  incs.m_nMatterIndex = 4;  // 5 of the 2010 list
  incs.m_nPrefIndex = 3;
  incs.m_bRange = 1;
  incs.m_strRateMin = "10";
  HikakuIncsChoices shown = incs.Remembered(chosenOn).ForPage(openedOn);
  EXPECT_EQ(shown.m_nMatterIndex, 2);  // 3 of the 2023 list
  EXPECT_EQ(shown.m_bMatter, 1);
  EXPECT_EQ(shown.m_nPrefIndex, 3);
  EXPECT_EQ(shown.m_strRateMin, "10");
  // Unticked, the substance is kept all the same; one the year lacks stays unticked.
  incs.m_bMatter = 0;
  EXPECT_EQ(incs.Remembered(chosenOn).ForPage(openedOn).m_nMatterIndex, 2);
  incs.m_bMatter = 1;
  incs.m_nMatterIndex = 200;  // 201 of the 2010 list has no number in the 2023 list
  shown = incs.Remembered(chosenOn).ForPage(openedOn);
  EXPECT_EQ(shown.m_bMatter, 0);
  EXPECT_EQ(shown.m_nMatterIndex, 0);

  HikakuAwayChoices away;
  away.m_nMode = 1;
  away.m_bAwayMatter = 1;
  away.m_nMatterIndex = 4;
  away.m_bExhaust = 1;
  away.m_nExhaustIndex = 2;
  HikakuAwayChoices shownAway = away.Remembered(chosenOn).ForPage(openedOn);
  EXPECT_EQ(shownAway.m_nMatterIndex, 2);
  EXPECT_EQ(shownAway.m_bAwayMatter, 1);
  EXPECT_EQ(shownAway.m_nExhaustIndex, 2);
  away.m_nMatterIndex = 6;  // 7 of the 2010 list, new in 2010
  shownAway = away.Remembered(chosenOn).ForPage(ConditionOf(2009));
  EXPECT_EQ(shownAway.m_bAwayMatter, 0);
  EXPECT_EQ(shownAway.m_nMatterIndex, 0);
  EXPECT_EQ(shownAway.m_nMode, 1);
}

}  // namespace
