/*
 * Tests the municipality picker built over the fixture's prefecture and city tables. It shows one
 * prefecture's municipalities as lines of code and name, and keeps ticks across prefecture
 * switches. The ticks are written to the city table only on Ok, and Cancel puts back the table
 * flags it was opened with. The fourth constructor argument decides whether the current selection
 * is kept, and the fifth whether a tick locks the prefecture box.
 */
#include "datastore/dialog_models/CSearchCitySelectModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search_fixture.h"

namespace {

// Indexes into the prefecture list, which PrefectureNames shows in this order.
constexpr int kHokkaido = 0;
constexpr int kTokyo = 1;

std::vector<std::string> Texts(const CSearchCitySelectModel& model) {
  std::vector<std::string> texts;
  for (const auto& line : model.Lines()) {
    texts.push_back(line.text);
  }
  return texts;
}

class SearchCitySelectModelTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadSearchFixture(item_); }

  CSearchItem item_;
};

}  // namespace

TEST_F(SearchCitySelectModelTest, ShowsTheMunicipalitiesOfOnePrefecture) {
  CSearchCitySelectModel model(item_.m_mstPref, item_.m_mstCity, kHokkaido, 0, 0);
  EXPECT_EQ(model.PrefectureNames(), (std::vector<std::string>{"北海道", "東京都"}));
  EXPECT_EQ(Texts(model),
            (std::vector<std::string>{"100   札幌市", "101   札幌市中央区", "202   函館市"}));
  model.SelectPrefecture(kTokyo);
  EXPECT_EQ(Texts(model), (std::vector<std::string>{"101   千代田区", "104   新宿区"}));
  // Each line carries its record index in the whole city table; 新宿区 is record 4, not record 1.
  EXPECT_EQ(model.Lines()[1].record, 4);
}

// Opened with 0 as the fourth argument, the model clears the city and prefecture flags at once.
TEST_F(SearchCitySelectModelTest, TicksOfEveryPrefectureShownAreStoredOnOk) {
  Select(item_.m_mstCity, "10000");
  item_.m_mstPref.SetSelected(0, 1);
  CSearchCitySelectModel model(item_.m_mstPref, item_.m_mstCity, kHokkaido, 0, 0);
  // Opened without keeping the selection: nothing is selected any more.
  EXPECT_EQ(Flags(item_.m_mstCity), "00000");
  EXPECT_EQ(Flags(item_.m_mstPref), "00");
  model.SetTicked(2, true);
  model.SelectPrefecture(kTokyo);
  model.SetTicked(0, true);
  model.Ok();
  EXPECT_EQ(Flags(item_.m_mstCity), "00110");
  EXPECT_EQ(model.GetPrefectureIndex(), kTokyo);
}

TEST_F(SearchCitySelectModelTest, CancelPutsBackTheSelectionTheDialogOpenedWith) {
  for (const int keep : {0, 1}) {
    SCOPED_TRACE(keep);
    Select(item_.m_mstCity, "01000");
    Select(item_.m_mstPref, "10");
    CSearchCitySelectModel model(item_.m_mstPref, item_.m_mstCity, kHokkaido, keep, 0);
    // Only with keep 1 does the already selected 札幌市中央区 show as ticked.
    EXPECT_EQ(model.Lines()[1].ticked, keep == 1);
    model.SetTicked(2, true);
    model.SelectPrefecture(kTokyo);  // stores the ticks of 北海道
    model.SetTicked(1, true);
    model.Cancel();
    EXPECT_EQ(Flags(item_.m_mstCity), "01000");
    EXPECT_EQ(Flags(item_.m_mstPref), "10");
  }
}

// With the fifth argument 1, any shown tick disables the prefecture box; with 0 it stays enabled.
TEST_F(SearchCitySelectModelTest, OnePrefectureOnlyLocksTheBoxWhileATickIsShown) {
  CSearchCitySelectModel model(item_.m_mstPref, item_.m_mstCity, kTokyo, 1, 1);
  EXPECT_TRUE(model.IsPrefectureBoxEnabled());
  model.SetTicked(0, true);
  EXPECT_FALSE(model.IsPrefectureBoxEnabled());
  model.SetTicked(0, false);
  EXPECT_TRUE(model.IsPrefectureBoxEnabled());
  model.TickAll();
  EXPECT_FALSE(model.IsPrefectureBoxEnabled());
  model.ClearAll();
  EXPECT_TRUE(model.IsPrefectureBoxEnabled());

  CSearchCitySelectModel anyPrefecture(item_.m_mstPref, item_.m_mstCity, kTokyo, 1, 0);
  anyPrefecture.TickAll();
  EXPECT_TRUE(anyPrefecture.IsPrefectureBoxEnabled());
}
