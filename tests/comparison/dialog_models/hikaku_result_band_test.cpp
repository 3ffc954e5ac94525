// The band of the comparison result window: the sort panel each condition gets, the key each
// panel column sorts the result by, the window's title, what the output dialog announces, and
// the header each panel draws over the columns of the table below it.
#include "comparison/dialog_models/hikaku_result_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../hikaku_table_fixture.h"
#include "comparison/HikakuTableSet.h"
#include "comparison/dialog_models/hikaku_sort_panel_layout.h"
#include "output/export/SyukeiCsvOutModel.h"
#include "platform/RecordingDrawingContext.h"

namespace {

using comparison_test::ComparedTables;
using comparison_test::kHokkaido;
using comparison_test::kSubstance1;
using platform::RecordingDrawingContext;

struct Condition {
  int kind;
  int awayMatter;
  int awayExhaust;
  int incsMatter;
};

CSyukeiItem MakeCondition(const Condition& c) {
  CSyukeiItem condition;
  condition.m_nCompareKind = c.kind;
  condition.m_nAwayMatter = c.awayMatter;
  condition.m_nAwayExhaust = c.awayExhaust;
  condition.m_nIncsMatter = c.incsMatter;
  return condition;
}

constexpr Condition kPair{HIKAKU_PAIR, -1, -1, -1};
constexpr Condition kAway{HIKAKU_AWAY, -1, -1, -1};
constexpr Condition kAwayMatter{HIKAKU_AWAY, kSubstance1, -1, -1};
constexpr Condition kAwayWaste{HIKAKU_AWAY, kSubstance1, MEDIUM_WASTE, -1};
constexpr Condition kAwayAir{HIKAKU_AWAY, kSubstance1, MEDIUM_AIR, -1};
constexpr Condition kIncs{HIKAKU_INCS, -1, -1, -1};
constexpr Condition kIncsMatter{HIKAKU_INCS, -1, -1, kSubstance1};

TEST(HikakuResultBandTest, EachConditionGetsItsPanelAndWindowTitle) {
  const struct {
    Condition condition;
    int panel;
    const char* windowTitle;
  } cases[] = {
      {kPair, SORT_PANEL_PAIR, "経年比較"},         {kAway, SORT_PANEL_AWAY1, "経年比較"},
      {kAwayMatter, SORT_PANEL_AWAY2, "経年比較"},  {kAwayWaste, SORT_PANEL_AWAY3, "経年比較"},
      {kIncs, SORT_PANEL_AWAY1, "増減比較"},        {kIncsMatter, SORT_PANEL_AWAY2, "増減比較"},
  };
  for (const auto& c : cases) {
    const CSyukeiItem condition = MakeCondition(c.condition);
    SCOPED_TRACE(c.panel);
    EXPECT_EQ(ChooseHikakuSortPanel(condition), c.panel);
    EXPECT_EQ(HikakuWindowTitle(condition), c.windowTitle);
  }
}

TEST(HikakuResultBandTest, PanelColumnsSortByTheResultsKeys) {
  const struct {
    Condition condition;
    int panelKey;
    int resultKey;
  } cases[] = {
      // Every substance, and the regional table: the column is the key.
      {kAway, 0, HIKAKU_SORT_NOTICE},
      {kAway, 5, HIKAKU_SORT_INDUSTRY},
      {kIncs, 4, HIKAKU_SORT_ADDRESS},
      {kPair, 0, HIKAKU_ITEM_SORT_NUMBER},
      {kPair, 6, kHikakuItemSortAmount + MEDIUM_WASTE},
      // One substance: company and facility come before the two offices, then the media.
      {kAwayMatter, 0, HIKAKU_SORT_COMPANY},
      {kAwayMatter, 1, HIKAKU_SORT_FACILITY},
      {kAwayMatter, 2, HIKAKU_SORT_NOTICE},
      {kAwayMatter, 3, HIKAKU_SORT_SUBMIT},
      {kAwayMatter, 4, kHikakuSortAmount + MEDIUM_AIR},
      {kAwayMatter, 9, kHikakuSortAmount + MEDIUM_WASTE},
      {kIncsMatter, 0, HIKAKU_SORT_COMPANY},
      {kIncsMatter, 8, kHikakuSortAmount + MEDIUM_SEWAGE},
      // One medium: 排出量 is the amount of that medium; the facility columns stay.
      {kAwayWaste, 6, kHikakuSortAmount + MEDIUM_WASTE},
      {kAwayAir, 6, kHikakuSortAmount + MEDIUM_AIR},
      {kAwayWaste, 2, HIKAKU_SORT_COMPANY},
      // A key no column has goes on unchanged.
      {kAwayMatter, 12, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(ChooseHikakuSortPanel(MakeCondition(c.condition))) + " key " +
                 std::to_string(c.panelKey));
    EXPECT_EQ(HikakuPanelSortKey(MakeCondition(c.condition), c.panelKey), c.resultKey);
  }
}

TEST(HikakuResultBandTest, TheTableSortsByTheColumnOfItsPanel) {
  // One substance and 大気: the panel's 排出量 orders the rows by that substance's 大気.
  ComparedTables tables({2015, 2023});
  tables.Condition().m_nPref = kHokkaido;
  tables.Condition().m_nAwayMatter = kSubstance1;
  tables.Condition().m_nAwayExhaust = MEDIUM_AIR;
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  HikakuTableSet set;
  set.SetData(tables.Stores());
  const CTotalDataHikaku& result = tables.Result();
  ASSERT_GE(result.GetRowCount(), 2);
  set.Sort(-1, 6);
  bool differs = false;
  for (int row = 1; row < result.GetRowCount(); ++row) {
    const auto before = result.Item(row - 1, 0).m_amounts[0][MEDIUM_AIR];
    const auto after = result.Item(row, 0).m_amounts[0][MEDIUM_AIR];
    EXPECT_GE(before, after) << row;
    differs = differs || before != after;
  }
  EXPECT_TRUE(differs) << "the fixture gives no order to check";
}

TEST(HikakuResultBandTest, OutputDialogAnnouncesOneFileOrOnePerRegion) {
  const struct {
    int kind;
    int area;
    int rows;
    const char* explanation;
    int unitCaption;
    int files;
  } cases[] = {
      {HIKAKU_AWAY, AREA_PREFECTURE, 30, "比較データのファイル出力を行います。\r\n( 出力ファイル数：1 )",
       SyukeiCsvOutModel::UNIT_CAPTION_NONE, 1},
      {HIKAKU_INCS, AREA_NATION, 12, "比較データのファイル出力を行います。\r\n( 出力ファイル数：1 )",
       SyukeiCsvOutModel::UNIT_CAPTION_NONE, 1},
      {HIKAKU_PAIR, AREA_NATION, 1, "全国(全データ)のファイル出力を行います。\r\n( 出力ファイル数：1 )",
       SyukeiCsvOutModel::UNIT_CAPTION_NONE, 1},
      {HIKAKU_PAIR, AREA_PREFECTURE, 47,
       "都道府県別にファイル出力を行います。\r\n( 出力ファイル数：47 )",
       SyukeiCsvOutModel::UNIT_CAPTION_PREFECTURES, 47},
      {HIKAKU_PAIR, AREA_CITY, 3, "市区町村別にファイル出力を行います。\r\n( 出力ファイル数：3 )",
       SyukeiCsvOutModel::UNIT_CAPTION_CITIES, 3},
  };
  for (const auto& c : cases) {
    CSyukeiItem condition;
    condition.m_nCompareKind = c.kind;
    condition.m_nArea = c.area;
    const ResultOutputRequest request = HikakuOutputRequest(condition, c.rows);
    EXPECT_EQ(request.explanation, c.explanation);
    EXPECT_EQ(request.unitCaption, c.unitCaption);
    EXPECT_EQ(request.fileCount, c.files);
  }
}

// The x of the vertical rules a drawing made from y `top` down to at least `bottom`.
std::set<int> VerticalRules(const RecordingDrawingContext& dc, int top, int bottom) {
  std::set<int> rules;
  for (const auto& line : dc.CallsOf(RecordingDrawingContext::Kind::Line)) {
    if (line.from.x != line.to.x) continue;
    if (std::min(line.from.y, line.to.y) <= top && std::max(line.from.y, line.to.y) >= bottom) {
      rules.insert(line.from.x);
    }
  }
  return rules;
}

TEST(HikakuResultBandTest, EveryColumnIsFramedAndHoldsItsTwoButtons) {
  for (int kind = 0; kind < kHikakuSortPanelKindCount; ++kind) {
    SCOPED_TRACE(kind);
    const HikakuSortPanelLayout& layout = GetHikakuSortPanelLayout(kind);
    RecordingDrawingContext dc;
    PaintHikakuSortHeader(dc, kind, kPairSortPanelCaption);
    // Rules reaching down to the header's bottom from where the buttons start.
    const std::set<int> rules =
        VerticalRules(dc, AscendingButtonRect(layout.columns[0]).top, kHikakuSortHeaderBottom);
    int right = 0;
    for (const HikakuSortColumn& column : layout.columns) {
      EXPECT_EQ(column.left, right) << "columns follow each other";
      EXPECT_TRUE(rules.count(column.left) && rules.count(column.right)) << column.left;
      const platform::Rect up = AscendingButtonRect(column);
      const platform::Rect down = DescendingButtonRect(column);
      EXPECT_GT(up.left, column.left);
      EXPECT_LE(up.right, down.left) << "the two buttons overlap";
      EXPECT_LE(down.right, column.right);
      EXPECT_GE(up.top, kHikakuSortHeaderTop);
      EXPECT_LE(up.bottom, kHikakuSortHeaderBottom);
      right = column.right;
    }
    EXPECT_EQ(right, layout.headerWidth);
    EXPECT_LE(layout.headerWidth, layout.width);
    // Every caption inside the header, none across a rule of its row.
    for (const auto& text : dc.CallsOf(RecordingDrawingContext::Kind::TextOut)) {
      if (text.box.top < kHikakuSortHeaderTop || text.box.top >= kHikakuSortHeaderBottom) continue;
      SCOPED_TRACE(text.text);
      EXPECT_GE(text.box.left, 0);
      EXPECT_LE(text.box.right, layout.headerWidth);
      for (const int x : VerticalRules(dc, text.box.top, text.box.bottom)) {
        EXPECT_FALSE(x > text.box.left && x < text.box.right) << x;
      }
    }
  }
}

TEST(HikakuResultBandTest, RegionalCaptionTakesTwoLinesOverTheSubstanceColumn) {
  RecordingDrawingContext dc;
  PaintHikakuSortHeader(dc, SORT_PANEL_PAIR, kPairSortPanelCaption);
  std::vector<RecordingDrawingContext::Call> lines;
  for (const auto& call : dc.CallsOf(RecordingDrawingContext::Kind::TextOut)) {
    if (call.from.x == 72) lines.push_back(call);
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text + lines[1].text, kPairSortPanelCaption);
  EXPECT_LT(lines[0].from.y, lines[1].from.y);
  EXPECT_LE(lines[0].box.right - lines[0].box.left, 68);
}

// The panel's columns stand over the table's: every column edge of the panel is a rule of the
// first block of the table that panel goes with, drawn at the same left edge.
TEST(HikakuResultBandTest, PanelColumnsLieOverTheTablesColumns) {
  const Condition conditions[] = {kPair, kAway, kAwayMatter, kAwayWaste, kIncs, kIncsMatter};
  for (const Condition& c : conditions) {
    ComparedTables tables({2015, 2023});
    tables.Condition().m_nPref = kHokkaido;
    tables.Condition().m_nAwayMatter = c.awayMatter;
    tables.Condition().m_nAwayExhaust = c.awayExhaust;
    tables.Condition().m_nIncsMatter = c.incsMatter;
    ASSERT_TRUE(tables.Run(c.kind));
    const int panel = ChooseHikakuSortPanel(tables.Condition());
    SCOPED_TRACE(panel);
    HikakuTableSet set;
    set.SetData(tables.Stores());
    RecordingDrawingContext dc;
    set.Model(0).Draw(dc, {0, 0});
    const platform::Rect block = set.Model(0).m_rcBlock;
    std::set<int> rules;
    for (const auto& line : dc.CallsOf(RecordingDrawingContext::Kind::Line)) {
      if (line.from.x == line.to.x) rules.insert(line.from.x);
    }
    for (const HikakuSortColumn& column : GetHikakuSortPanelLayout(panel).columns) {
      EXPECT_TRUE(rules.count(column.left)) << column.left;
      EXPECT_TRUE(rules.count(column.right) || column.right == block.right) << column.right;
    }
  }
}

}  // namespace
