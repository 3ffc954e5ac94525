/*
 * Tests the model behind the aggregation settings dialog against a condition whose code tables are
 * loaded from the test data. The model is built from the condition plus a level and a kind. It
 * reports which selection lists are enabled, the text each list shows, and whether OK is enabled.
 * Selections are made directly on the condition's tables, as the picker does, and the model reads
 * them as they stand. Only Ok() writes the level and kind back and drops the selections the kind
 * does not use.
 */
#include "aggregation/dialog_models/CCfgSyukeiModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aggregation/SyukeiKind.h"
#include "aggregation_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/paths.h"

namespace {

using aggregation_test::Choose;

// The condition's tables of data/csvfiles: industries 金属鉱業, 食料品製造業, 化学工業;
// substances numbered 1 to 170 in records 0 to 169; prefectures 北海道, 東京都, 大阪府;
// municipalities 札幌市, 札幌市中央区, 札幌市北区, 函館市, 新宿区, 大阪市.
class CfgSyukeiModelTest : public ::testing::Test {
 protected:
  // The module folder is set only while LoadMasters reads the 2023 tables, then reset so that no
  // later test inherits it.
  void SetUp() override {
    platform::SetModuleFolder(aggregation_test::DataFolder());
    item_.LoadMasters("2023");
    platform::SetModuleFolder({});
  }

  CSyukeiItem item_;
};

}  // namespace

TEST_F(CfgSyukeiModelTest, FirstOpeningShowsNoConditionAndEnablesNoSelection) {
  // A freshly loaded condition has nothing selected, so every list reads 条件指定なし. At nation level
  // with the exhaust kind, no list is enabled.
  CCfgSyukeiModel model(item_, AREA_NATION, SYUKEI_EXHAUST);
  for (int list = 0; list < SYUKEILIST_COUNT; ++list) {
    EXPECT_FALSE(model.IsListEnabled(list)) << list;
    EXPECT_EQ(model.ConditionTexts()[list], "条件指定なし") << list;
  }
  EXPECT_TRUE(model.IsOkEnabled());
}

TEST_F(CfgSyukeiModelTest, EachChoiceEnablesOnlyItsOwnSelection) {
  const struct {
    int range;
    int kind;
    bool industry, chem, pref, city;
  } cases[] = {
      {AREA_PREFECTURE, SYUKEI_EXHAUST, false, false, true, false},
      {AREA_CITY, SYUKEI_INDUSTRY, true, false, false, true},
      {AREA_NATION, SYUKEI_MATTER, false, true, false, false},
  };
  // The level enables the prefecture or municipality list, and the kind enables the industry or
  // substance list. The city level enables only the municipality list, and the exhaust kind
  // enables neither kind list.
  for (const auto& c : cases) {
    CCfgSyukeiModel model(item_, c.range, c.kind);
    EXPECT_EQ(model.IsListEnabled(SYUKEILIST_INDUSTRY), c.industry);
    EXPECT_EQ(model.IsListEnabled(SYUKEILIST_CHEM), c.chem);
    EXPECT_EQ(model.IsListEnabled(SYUKEILIST_PREF), c.pref);
    EXPECT_EQ(model.IsListEnabled(SYUKEILIST_CITY), c.city);
  }
}

TEST_F(CfgSyukeiModelTest, SubstancesShowRunsByPositionNamesOneALine) {
  const struct {
    std::vector<int> records;  // record r holds the number r + 1
    const char* shown;
  } cases[] = {
      {{2, 3, 4, 5, 8, 9}, "3-6, 9, 10"},
      {{2, 3}, "3, 4"},
      {{167, 168, 169}, "168-170"},  // a run ending at the last record
      {{0, 1, 2, 169}, "1-3, 170"},  // and one starting at the first
      {{}, "条件指定なし"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    item_.m_mstChem.ClearSelection();
    for (const int record : c.records) item_.m_mstChem.SetSelected(record, 1);
    EXPECT_EQ(CCfgSyukeiModel(item_, AREA_NATION, SYUKEI_MATTER).ConditionTexts()[SYUKEILIST_CHEM],
              c.shown);
  }
  // Choosing every record reads the same as choosing none.
  for (int record = 0; record < item_.m_mstChem.m_nRecords; ++record) {
    item_.m_mstChem.SetSelected(record, 1);
  }
  EXPECT_EQ(CCfgSyukeiModel(item_, AREA_NATION, SYUKEI_MATTER).ConditionTexts()[SYUKEILIST_CHEM],
            "条件指定なし");

  Choose(item_.m_mstCity, {1, 4, 5});
  Choose(item_.m_mstPref, {0, 1, 2});
  Choose(item_.m_mstIndustry, {0, 2});
  const auto texts = CCfgSyukeiModel(item_, AREA_CITY, SYUKEI_INDUSTRY).ConditionTexts();
  // Names are joined one per line with \r\n. Choosing all three prefectures reads as no condition,
  // just as choosing every substance does.
  EXPECT_EQ(texts[SYUKEILIST_CITY], "札幌市中央区\r\n新宿区\r\n大阪市");
  EXPECT_EQ(texts[SYUKEILIST_PREF], "条件指定なし");
  EXPECT_EQ(texts[SYUKEILIST_INDUSTRY], "金属鉱業\r\n化学工業");
}

TEST_F(CfgSyukeiModelTest, MunicipalityRangeNeedsAChosenMunicipality) {
  CCfgSyukeiModel model(item_, AREA_NATION, SYUKEI_EXHAUST);
  model.SetRange(AREA_CITY);
  // At city level OK needs at least one chosen municipality. Because the model reads the live
  // selection, a choice made on the condition enables OK without calling the model.
  EXPECT_FALSE(model.IsOkEnabled());
  Choose(item_.m_mstCity, {3});  // as the picker does
  EXPECT_TRUE(model.IsOkEnabled());
  // Clear empties the condition's own table, as the selected count below shows.
  model.Clear(SYUKEILIST_CITY);
  EXPECT_FALSE(model.IsOkEnabled());
  EXPECT_EQ(item_.m_mstCity.GetSelectedCount(), 0);
  model.SetRange(AREA_PREFECTURE);
  EXPECT_TRUE(model.IsOkEnabled());
}

TEST_F(CfgSyukeiModelTest, OkWritesTheChoiceAndClearsWhatTheKindDoesNotUse) {
  const struct {
    int kind;
    bool keepsIndustries;
    bool keepsSubstances;
  } cases[] = {
      {SYUKEI_EXHAUST, false, false},
      {SYUKEI_INDUSTRY, true, false},
      {SYUKEI_MATTER, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Choose(item_.m_mstIndustry, {1});
    Choose(item_.m_mstChem, {1, 2});
    Choose(item_.m_mstPref, {0});
    Choose(item_.m_mstCity, {2});
    CCfgSyukeiModel model(item_, AREA_NATION, SYUKEI_EXHAUST);
    model.SetRange(AREA_PREFECTURE);
    model.SetKind(c.kind);
    // Ok writes the level and kind. Industries survive only with the industry kind, and substances
    // only with the substance kind.
    model.Ok();
    EXPECT_EQ(item_.m_nArea, AREA_PREFECTURE);
    EXPECT_EQ(item_.m_nKind, c.kind);
    EXPECT_EQ(item_.m_mstIndustry.GetSelectedCount(), c.keepsIndustries ? 1 : 0);
    EXPECT_EQ(item_.m_mstChem.GetSelectedCount(), c.keepsSubstances ? 2 : 0);
    // The range's selections stay whatever the range.
    EXPECT_EQ(item_.m_mstPref.GetSelectedCount(), 1);
    EXPECT_EQ(item_.m_mstCity.GetSelectedCount(), 1);
  }
}

TEST_F(CfgSyukeiModelTest, ChoicesWithoutOkLeaveTheConditionAsItWas) {
  item_.m_nArea = AREA_PREFECTURE;
  item_.m_nKind = SYUKEI_INDUSTRY;
  Choose(item_.m_mstIndustry, {1});
  Choose(item_.m_mstChem, {1, 2});
  CCfgSyukeiModel model(item_, AREA_PREFECTURE, SYUKEI_INDUSTRY);
  // Range and kind changes stay inside the model until Ok, so closing without it changes nothing.
  model.SetRange(AREA_NATION);
  model.SetKind(SYUKEI_EXHAUST);
  // Cancelled: nothing of the choice reached the condition.
  EXPECT_EQ(item_.m_nArea, AREA_PREFECTURE);
  EXPECT_EQ(item_.m_nKind, SYUKEI_INDUSTRY);
  EXPECT_EQ(item_.m_mstIndustry.GetSelectedCount(), 1);
  EXPECT_EQ(item_.m_mstChem.GetSelectedCount(), 2);
}
