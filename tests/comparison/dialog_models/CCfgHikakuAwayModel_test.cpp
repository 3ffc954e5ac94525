// The rules of the multi-year comparison set-up: the pages to compare, the controls each mode
// and switch enables, the OK rule and what OK writes.
#include "comparison/dialog_models/CCfgHikakuAwayModel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../comparison_fixture.h"
#include "aggregation/SyukeiKind.h"
#include "comparison_setup_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"

namespace {

using comparison_test::NamedPages;
using comparison_test::RecordedMessages;

// Each test builds its model on condition_ and then reads or writes condition_ directly. The model
// works on this very object: selecting a city here changes IsOkEnabled, and Ok writes m_nArea and
// m_nPref back into it.
class CfgHikakuAwayModelTest : public ::testing::Test {
 protected:
  // The one-year 2023 fixture's page 0 provides a condition whose master tables are filled.
  // `pages` is local, so only the copy assigned to condition_ lives beyond SetUp.
  void SetUp() override {
    comparison_test::ComparedPages pages({2023});
    condition_ = pages.Page(0).GetHikakuItem();
  }

  CSyukeiItem condition_;
  // The recorder is installed for the fixture's lifetime, so every message box a model raises is
  // captured here and not shown.
  RecordedMessages messages_;
};

}  // namespace

// Worked numbers: the flags are {0,1,0,0,1,0} and the current page is 0 ("A"). The lines are pages
// 1..5 (B..F), and their ticks copy those pages' flags: 1,0,0,1,0.
TEST_F(CfgHikakuAwayModelTest, ListsTheOtherPagesAndRefusesNoneOrMoreThanFour) {
  // Six pages, the current one first: five lines.
  CCfgHikakuAwayModel model(condition_, NamedPages({0, 1, 0, 0, 1, 0}), 0, {});
  EXPECT_EQ(model.GetBaseName(), "A");
  EXPECT_EQ(model.OtherPageNames(), (std::vector<std::string>{"B", "C", "D", "E", "F"}));
  EXPECT_EQ(model.OtherPageTicks(), (std::vector<bool>{true, false, false, true, false}));

  // Five ticks are over the limit of four, and no ticks gets the second message. Messages are
  // recorded in call order, which is why [0] belongs to the first call.
  EXPECT_FALSE(model.Ok({true, true, true, true, true}));
  EXPECT_FALSE(model.Ok({false, false, false, false, false}));
  ASSERT_EQ(messages_.Shown().size(), 2u);
  EXPECT_EQ(messages_.Shown()[0].text, "比較するタブを選択できるのは 4つまでです。");
  EXPECT_EQ(messages_.Shown()[1].text, "比較するタブを 1つ以上、4つまで選択してください。");
  for (const auto& shown : messages_.Shown()) {
    EXPECT_EQ(shown.caption, "VIZI ぽるもん");
    EXPECT_EQ(shown.icon, platform::MessageIcon::Information);
  }
  // Refused: the flags stay as they were.
  EXPECT_EQ(model.CompareFlags(), (std::vector<int>{0, 1, 0, 0, 1, 0}));

  EXPECT_TRUE(model.Ok({false, true, true, true, true}));
  EXPECT_EQ(model.CompareFlags(), (std::vector<int>{0, 0, 1, 1, 1, 1}));
}

TEST_F(CfgHikakuAwayModelTest, LinesSkipTheCurrentPageWhereverItStands) {
  CCfgHikakuAwayModel model(condition_, NamedPages({0, 0, 0, 0, 0}), 2, {});
  EXPECT_EQ(model.GetBaseName(), "C");
  EXPECT_EQ(model.OtherPageNames(), (std::vector<std::string>{"A", "B", "D", "E"}));
  EXPECT_EQ(model.PageOfLine(1), 1);
  EXPECT_EQ(model.PageOfLine(2), 3);
  EXPECT_TRUE(model.Ok({false, false, true, false}));
  EXPECT_EQ(model.CompareFlags(), (std::vector<int>{0, 0, 0, 1, 0}));

  // The current index must lie inside the page list. Both 2 with two pages and -1 are rejected in
  // the constructor.
  EXPECT_THROW(CCfgHikakuAwayModel(condition_, NamedPages({0, 0}), 2, {}), std::invalid_argument);
  EXPECT_THROW(CCfgHikakuAwayModel(condition_, NamedPages({0, 0}), -1, {}), std::invalid_argument);
}

TEST_F(CfgHikakuAwayModelTest, EachModeAndSwitchEnablesItsOwnControls) {
  const struct {
    const char* name;
    int mode, level, pairMatter, awayMatter, exhaust;
    HikakuAwayEnabling expected;
  } cases[] = {
      {"regional, whole country", 0, AREA_NATION, 0, 1, 1,
       {true, false, false, true, false, false, false, false, false, false, false, true}},
      {"regional, prefectures, substances", 0, AREA_PREFECTURE, 1, 0, 0,
       {true, true, false, true, true, false, false, false, false, false, false, true}},
      {"facility, nothing switched on", 1, AREA_CITY, 1, 0, 1,
       {false, false, false, false, false, true, true, true, false, false, false, true}},
      {"facility, substance", 1, AREA_NATION, 0, 1, 0,
       {false, false, false, false, false, true, true, true, true, true, false, true}},
      {"facility, substance and destination", 1, AREA_NATION, 0, 1, 1,
       {false, false, false, false, false, true, true, true, true, true, true, true}},
  };
  // Every case uses pages {0,1} with page 0 current, so only the choices vary. Each field is
  // compared on its own, so a failure names the control.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HikakuAwayChoices choices;
    choices.m_nMode = c.mode;
    choices.m_nAreaLevel = c.level;
    choices.m_bMatter = c.pairMatter;
    choices.m_bAwayMatter = c.awayMatter;
    choices.m_bExhaust = c.exhaust;
    const HikakuAwayEnabling got =
        CCfgHikakuAwayModel(condition_, NamedPages({0, 1}), 0, choices).Enabling();
    const HikakuAwayEnabling& want = c.expected;
    EXPECT_EQ(got.areaLevels, want.areaLevels);
    EXPECT_EQ(got.prefectures, want.prefectures);
    EXPECT_EQ(got.cities, want.cities);
    EXPECT_EQ(got.pairMatterSwitch, want.pairMatterSwitch);
    EXPECT_EQ(got.pairMatters, want.pairMatters);
    EXPECT_EQ(got.prefectureList, want.prefectureList);
    EXPECT_EQ(got.plants, want.plants);
    EXPECT_EQ(got.awayMatterSwitch, want.awayMatterSwitch);
    EXPECT_EQ(got.matterList, want.matterList);
    EXPECT_EQ(got.exhaustSwitch, want.exhaustSwitch);
    EXPECT_EQ(got.exhaustList, want.exhaustList);
    EXPECT_EQ(got.ok, want.ok);
  }
}

// The model starts in facility mode with both the substance and destination switches on, so the
// destination list is open.
TEST_F(CfgHikakuAwayModelTest, RegionalModeDropsTheDestinationAndWaitsForAMunicipality) {
  HikakuAwayChoices choices;
  choices.m_nMode = 1;
  choices.m_bAwayMatter = 1;
  choices.m_bExhaust = 1;
  CCfgHikakuAwayModel model(condition_, NamedPages({0, 1}), 0, choices);
  EXPECT_TRUE(model.Enabling().exhaustList);
  model.SetMode(0);
  // A round trip through the regional mode clears m_bExhaust. The destination list stays closed on
  // return, while the substance list follows m_bAwayMatter and stays open.
  model.SetMode(1);
  EXPECT_EQ(model.GetChoices().m_bExhaust, 0);
  EXPECT_FALSE(model.Enabling().exhaustList);
  EXPECT_TRUE(model.Enabling().matterList);

  model.SetMode(0);
  // At city level with no city selected, OK is disabled. Selecting record 3 in condition_'s city
  // table is enough to enable it, because the model reads the live condition.
  model.SetAreaLevel(AREA_CITY);
  EXPECT_FALSE(model.IsOkEnabled());
  condition_.m_mstCity.SetSelected(3, 1);
  EXPECT_TRUE(model.IsOkEnabled());
  EXPECT_EQ(model.CityText(), "函館市");
  // ClearCities drops that selection, so the city-level requirement fails again.
  model.ClearCities();
  EXPECT_FALSE(model.IsOkEnabled());
  // The facility mode needs no municipality.
  model.SetMode(1);
  EXPECT_TRUE(model.IsOkEnabled());
}

// Picking a prefecture and calling AfterPrefecturesChanged moves the level to prefecture.
// ClearCities then sets city level, and ClearPrefectures sets prefecture level and resets the
// text.
TEST_F(CfgHikakuAwayModelTest, PickersAndClearButtonsChooseTheirAreaLevel) {
  CCfgHikakuAwayModel model(condition_, NamedPages({0, 1}), 0, {});
  condition_.m_mstPref.SetSelected(1, 1);
  model.AfterPrefecturesChanged();
  EXPECT_EQ(model.GetChoices().m_nAreaLevel, AREA_PREFECTURE);
  EXPECT_EQ(model.PrefectureText(), "東京都");
  model.ClearCities();
  EXPECT_EQ(model.GetChoices().m_nAreaLevel, AREA_CITY);
  model.ClearPrefectures();
  EXPECT_EQ(model.GetChoices().m_nAreaLevel, AREA_PREFECTURE);
  EXPECT_EQ(model.PrefectureText(), "条件指定なし");

  // Records 0, 1, 2 and 4 are shown 1-based, with consecutive runs collapsed: "1-3, 5".
  for (const int record : {0, 1, 2, 4}) condition_.m_mstChem.SetSelected(record, 1);
  EXPECT_EQ(model.SubstanceText(), "1-3, 5");
  model.ClearSubstances();
  EXPECT_EQ(model.SubstanceText(), "条件指定なし");
}

// The first model, in the default mode, writes only the area level: m_nPref keeps 0 although the
// choice holds index 1. The inner scope ends that model before the second is built.
TEST_F(CfgHikakuAwayModelTest, OkWritesTheAreaOrThePrefectureAndFacilities) {
  HikakuAwayChoices choices;
  choices.m_nAreaLevel = AREA_PREFECTURE;
  choices.m_nPrefIndex = 1;
  condition_.m_nPref = 0;
  condition_.m_nArea = AREA_NATION;
  {
    CCfgHikakuAwayModel model(condition_, NamedPages({0, 1}), 0, choices);
    ASSERT_TRUE(model.Ok({true}));
    EXPECT_EQ(condition_.m_nArea, AREA_PREFECTURE);
    EXPECT_EQ(condition_.m_nPref, 0);
  }
  choices.m_nMode = 1;
  choices.m_nAreaLevel = AREA_CITY;
  // In facility mode OK writes the prefecture index and the plants. The area is written as
  // prefecture even though the choices asked for city level.
  CCfgHikakuAwayModel model(condition_, NamedPages({0, 1}), 0, choices);
  // The plant is added straight into the model's plant list, with no picker involved.
  model.Plants().Plants().push_back("E1300000000022-23");
  ASSERT_TRUE(model.Ok({true}));
  EXPECT_EQ(condition_.m_nArea, AREA_PREFECTURE);
  EXPECT_EQ(condition_.m_nPref, 1);
  EXPECT_EQ(condition_.m_arrPlants, (std::vector<std::string>{"E1300000000022-23"}));
  // After OK, the choices the model keeps hold the same plants as the condition, and the mode is
  // unchanged.
  EXPECT_EQ(model.GetChoices().m_arrPlants, condition_.m_arrPlants);
  EXPECT_EQ(model.GetChoices().m_nMode, 1);
}
