// The rules of the increase/decrease set-up: the base page, the range controls, the range
// checks with their two messages and what OK writes into the condition; and what the main
// frame keeps of the choices for the next opening.
#include "comparison/dialog_models/CCfgHikakuIncsModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "comparison_setup_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"

namespace {

using comparison_test::NamedPages;
using comparison_test::RecordedMessages;

// condition_ has no master tables loaded, so no facility lookup can succeed in these tests.
class CfgHikakuIncsModelTest : public ::testing::Test {
 protected:
  CSyukeiItem condition_;
  RecordedMessages messages_;
};

}  // namespace

TEST_F(CfgHikakuIncsModelTest, BaseIsChosenAmongTheOtherPages) {
  CCfgHikakuIncsModel model(condition_, NamedPages({0, 0, 0}), 1, {});
  EXPECT_EQ(model.GetTargetName(), "B");
  EXPECT_EQ(model.BasePageNames(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(model.GetBaseLine(), 0);
  EXPECT_EQ(model.GetBaseTab(), 0);
  model.SetBaseLine(1);
  EXPECT_EQ(model.GetBaseTab(), 2);
  EXPECT_THROW(CCfgHikakuIncsModel(condition_, NamedPages({0, 0}), 2, {}), std::invalid_argument);
}

// With the range off, nothing is enabled. With it on, only the bounds of the current unit open (0
// for the rate, 1 for the amount), and the substance list follows the substance switch.
TEST_F(CfgHikakuIncsModelTest, RangeSwitchAndUnitEnableTheirBounds) {
  CCfgHikakuIncsModel model(condition_, NamedPages({0, 0}), 0, {});
  EXPECT_FALSE(model.RangeEnabling().mediaAndUnits);
  EXPECT_FALSE(model.RangeEnabling().rateBounds);
  EXPECT_FALSE(model.RangeEnabling().amountBounds);
  model.SetRange(true);
  EXPECT_TRUE(model.RangeEnabling().mediaAndUnits);
  EXPECT_TRUE(model.RangeEnabling().rateBounds);
  EXPECT_FALSE(model.RangeEnabling().amountBounds);
  model.SetRangeUnit(1);
  EXPECT_FALSE(model.RangeEnabling().rateBounds);
  EXPECT_TRUE(model.RangeEnabling().amountBounds);
  EXPECT_FALSE(model.IsMatterListEnabled());
  model.SetMatter(true);
  EXPECT_TRUE(model.IsMatterListEnabled());
}

// An empty bound reads as INT_MAX. A lone "-" reads as 0, and reading stops at the first
// non-digit, so "12-3" gives 12. A range that is off writes INT_MAX for both bounds whatever was
// typed.
TEST_F(CfgHikakuIncsModelTest, BoundsAreCheckedAndWrittenInTheChosenUnit) {
  const struct {
    const char* name;
    int range, unit;
    const char* lower;
    const char* upper;
    bool accepted;
    int min, max;
    const char* message;
  } cases[] = {
      {"percent, upper below lower", 1, 0, "10", "5", false, 10, 5,
       "検索条件：増減割合(%)の指定に誤りがあります。"},
      {"percent, lower only", 1, 0, "10", "", true, 10, INT_MAX, nullptr},
      {"kilograms, negative bounds reversed", 1, 1, "-20", "-30", false, -20, -30,
       "検索条件：増減量(kg)の指定に誤りがあります。"},
      {"kilograms, a lone minus reads 0", 1, 1, "-", "12-3", true, 0, 12, nullptr},
      {"kilograms, upper only", 1, 1, "", "-5", true, INT_MAX, -5, nullptr},
      {"range off", 0, 1, "10", "5", true, INT_MAX, INT_MAX, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages are cleared and the unit set to -1 before each case, so the unit check below can
    // tell whether Ok wrote it.
    messages_.Shown().clear();
    condition_.m_nRangeUnit = -1;
    HikakuIncsChoices choices;
    choices.m_bRange = c.range;
    choices.m_nRangeUnit = c.unit;
    CCfgHikakuIncsModel model(condition_, NamedPages({0, 0}), 0, choices);
    // The other unit's bounds never count.
    if (c.unit == 0) {
      // The unused unit always gets the reversed pair "1" and "0", which would be refused if it
      // were checked.
      model.SetBounds(c.lower, c.upper, "1", "0");
    } else {
      model.SetBounds("1", "0", c.lower, c.upper);
    }
    // Even a refused case writes the switch and both bounds: the reversed 10 and 5 reach the
    // condition, and only the unit is held back.
    EXPECT_EQ(model.Ok(), c.accepted);
    EXPECT_EQ(condition_.m_bRange, c.range);
    EXPECT_EQ(condition_.m_nRangeMin, c.min);
    EXPECT_EQ(condition_.m_nRangeMax, c.max);
    // The unit is written with an accepted choice, whether or not the range is on.
    EXPECT_EQ(condition_.m_nRangeUnit, c.accepted ? c.unit : -1);
    if (c.message == nullptr) {
      EXPECT_TRUE(messages_.Shown().empty());
    } else {
      ASSERT_EQ(messages_.Shown().size(), 1u);
      EXPECT_EQ(messages_.Shown()[0].text, c.message);
      EXPECT_EQ(messages_.Shown()[0].caption, "VIZI ぽるもん 入力エラー");
      EXPECT_EQ(messages_.Shown()[0].icon, platform::MessageIcon::Information);
    }
  }
}

TEST_F(CfgHikakuIncsModelTest, OkWritesTheFacilityChoiceSubstanceAndMedium) {
  // Without code tables and a store no facility is found, so none stays chosen.
  HikakuIncsChoices choices;
  // No plants are found without tables, so the condition's list ends up empty.
  choices.m_nPrefIndex = 1;
  choices.m_nMatterIndex = 7;
  choices.m_nExhaust = 4;
  CCfgHikakuIncsModel model(condition_, NamedPages({0, 0}), 0, choices);
  ASSERT_TRUE(model.Ok());
  EXPECT_EQ(condition_.m_nPref, 1);
  EXPECT_TRUE(condition_.m_arrPlants.empty());
  // The substance switch is off: the frame makes it -1.
  EXPECT_EQ(condition_.m_nIncsMatter, 7);
  // Ok writes index 7 even with the switch off. WriteInto then replaces it with -1 and writes the
  // medium, 4.
  model.GetChoices().WriteInto(condition_);
  EXPECT_EQ(condition_.m_nIncsMatter, -1);
  EXPECT_EQ(condition_.m_nIncsExhaust, 4);

  // With the switch on, WriteInto keeps the index 7 that Ok wrote.
  model.SetMatter(true);
  ASSERT_TRUE(model.Ok());
  model.GetChoices().WriteInto(condition_);
  EXPECT_EQ(condition_.m_nIncsMatter, 7);
}

// Remembered keeps only the bounds of the chosen unit: unit 0 keeps "1" and "2", and unit 1 keeps
// "3" and "4". With the range off every bound is dropped, while the unit itself is still kept.
TEST_F(CfgHikakuIncsModelTest, FrameKeepsOnlyTheBoundsOfTheChosenUnit) {
  HikakuIncsChoices choices;
  choices.m_strRateMin = "1";
  choices.m_strRateMax = "2";
  choices.m_strAmountMin = "3";
  choices.m_strAmountMax = "4";
  choices.m_bRange = 1;
  HikakuIncsChoices kept = choices.Remembered(condition_);
  EXPECT_EQ(kept.m_strRateMin + kept.m_strRateMax + kept.m_strAmountMin + kept.m_strAmountMax,
            "12");
  choices.m_nRangeUnit = 1;
  kept = choices.Remembered(condition_);
  EXPECT_EQ(kept.m_strRateMin + kept.m_strRateMax + kept.m_strAmountMin + kept.m_strAmountMax,
            "34");
  choices.m_bRange = 0;
  kept = choices.Remembered(condition_);
  EXPECT_EQ(kept.m_strRateMin + kept.m_strRateMax + kept.m_strAmountMin + kept.m_strAmountMax,
            "");
  EXPECT_EQ(kept.m_nRangeUnit, 1);
}
