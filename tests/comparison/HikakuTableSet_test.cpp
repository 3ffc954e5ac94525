// The blocks of the comparison result window's table: the model kind each condition asks
// for, the top N clamped, sorting that keeps every block on its row, the blocks drawn for a
// visible part and the facility name found under a point.
#include "comparison/HikakuTableSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "comparison/CTotalTableHikakuAway.h"
#include "comparison/CTotalTableHikakuAwayExhaust.h"
#include "comparison/CTotalTableHikakuAwayMatter.h"
#include "comparison/CTotalTableHikakuIncs.h"
#include "comparison/CTotalTableHikakuIncsMatter.h"
#include "comparison/CTotalTableHikakuPair.h"
#include "datastore/store/COutputSettings.h"
#include "hikaku_table_fixture.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"

namespace {

using comparison_test::ComparedTables;
using comparison_test::kHokkaido;
using comparison_test::kSubstance1;

TEST(HikakuTableSetTest, EachConditionGetsItsModelAndPrintKind) {
  struct Case {
    int kind;
    int awayMatter;
    int awayExhaust;
    int incsMatter;
    const std::type_info& model;
    int printKind;
    const char* title;
  };
  const Case cases[] = {
      {HIKAKU_PAIR, -1, -1, -1, typeid(CTotalTableHikakuPair), PRINT_HIKAKU_TABLE_PAIR,
       "全国(全データ) 排出先別 排出量 経年比較"},
      {HIKAKU_AWAY, -1, -1, -1, typeid(CTotalTableHikakuAway), PRINT_HIKAKU_TABLE_AWAY,
       "物質別経年比較(事業所別) ( 北海道 )"},
      {HIKAKU_AWAY, kSubstance1, -1, -1, typeid(CTotalTableHikakuAwayMatter),
       PRINT_HIKAKU_TABLE_AWAY_MATTER, "物質別経年比較(事業所別) ( 北海道 )"},
      {HIKAKU_AWAY, kSubstance1, MEDIUM_AIR, -1, typeid(CTotalTableHikakuAwayExhaust),
       PRINT_HIKAKU_TABLE_AWAY_EXHAUST, "物質別経年比較(事業所別) ( 北海道 )"},
      {HIKAKU_INCS, -1, -1, -1, typeid(CTotalTableHikakuIncs), PRINT_HIKAKU_TABLE_INCS,
       "増減比較(事業所別) ( 北海道 )"},
      {HIKAKU_INCS, -1, -1, kSubstance1, typeid(CTotalTableHikakuIncsMatter),
       PRINT_HIKAKU_TABLE_INCS_MATTER, "増減比較(事業所別) ( 北海道 )"},
  };
  for (const Case& c : cases) {
    ComparedTables tables({2015, 2023});
    tables.Condition().m_nPref = kHokkaido;
    tables.Condition().m_nAwayMatter = c.awayMatter;
    tables.Condition().m_nAwayExhaust = c.awayExhaust;
    tables.Condition().m_nIncsMatter = c.incsMatter;
    ASSERT_TRUE(tables.Run(c.kind)) << c.model.name();
    HikakuTableSet set;
    set.SetData(tables.Stores());
    ASSERT_EQ(set.GetBlockCount(), tables.Result().GetRowCount());
    EXPECT_EQ(typeid(set.Model(0)), c.model);
    EXPECT_EQ(set.GetPrintKind(), c.printKind);
    EXPECT_EQ(set.IsIncsMatter(), c.incsMatter >= 0);
    EXPECT_EQ(set.GetTitle(), c.title);
  }
}

TEST(HikakuTableSetTest, EachKindsHeaderNamesItsYearsInItsOrderAndItsUnit) {
  // Pages 2023 then 2015: the multi-year kinds show the years ascending, the
  // increase/decrease kinds the target first.
  struct Case {
    int kind;
    int awayMatter;
    int awayExhaust;
    int incsMatter;
    std::vector<std::string> captions;  // left to right
  };
  const Case cases[] = {
      {HIKAKU_AWAY, -1, -1, -1, {"届出先", "第一種指定化学物質", "2015fy", "2023fy"}},
      {HIKAKU_AWAY, kSubstance1, -1, -1, {"事業所名称", "2015fy", "2023fy"}},
      {HIKAKU_AWAY, kSubstance1, MEDIUM_AIR, -1,
       {"比較条件", "大気", "2015fy - 2023fy", "2015fy", "2023fy"}},
      {HIKAKU_INCS, -1, -1, -1, {"届出数", "2023fy", "2015fy", "増減表( 2023fy - 2015fy )"}},
      {HIKAKU_INCS, -1, -1, kSubstance1, {"2023fy", "2015fy", "増減表( 2023fy - 2015fy) "}},
      {HIKAKU_PAIR, -1, -1, -1, {}},
  };
  for (const Case& c : cases) {
    ComparedTables tables({2023, 2015});
    tables.Condition().m_nPref = kHokkaido;
    tables.Condition().m_nAwayMatter = c.awayMatter;
    tables.Condition().m_nAwayExhaust = c.awayExhaust;
    tables.Condition().m_nIncsMatter = c.incsMatter;
    ASSERT_TRUE(tables.Run(c.kind));
    HikakuTableSet set;
    set.SetData(tables.Stores());
    set.SetVisibleSize(4000, set.GetBlockTop(0));
    platform::RecordingDrawingContext dc;
    set.Draw(dc);
    std::vector<platform::RecordingDrawingContext::PlacedText> placed = dc.Texts();
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.box.left < b.box.left; });
    std::vector<std::string> texts;
    for (const auto& text : placed) texts.push_back(text.text);
    const std::string& caseName = c.captions.empty() ? "regional" : c.captions.back();
    auto at = texts.begin();
    for (const std::string& caption : c.captions) {
      at = std::find(at, texts.end(), caption);
      ASSERT_NE(at, texts.end()) << caption << " in " << caseName;
    }
    // The unit label stands beside every kind's header but the one-medium kind's.
    const bool unit = std::count(texts.begin(), texts.end(), tables.Result().m_strUnit) == 1;
    EXPECT_EQ(unit, c.awayExhaust < 0) << caseName;
    EXPECT_FALSE(tables.Result().m_strUnit.empty());
  }
}

TEST(HikakuTableSetTest, TopNIsClampedAndSortingKeepsEveryBlockOnItsRow) {
  ComparedTables tables({2009, 2015, 2023});
  tables.Condition().m_nPref = kHokkaido;
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  HikakuTableSet set;
  set.SetData(tables.Stores());
  const int rows = tables.Result().GetRowCount();
  ASSERT_GE(rows, 2);
  EXPECT_EQ(set.GetDisplayCount(), rows);
  const int allHeight = set.GetCanvasHeight();

  const struct {
    int asked;
    int shown;
  } counts[] = {{0, 1}, {-5, 1}, {1, 1}, {rows, rows}, {rows + 1, rows}};
  for (const auto& count : counts) {
    set.SetDisplayCount(count.asked);
    EXPECT_EQ(set.GetDisplayCount(), count.shown) << count.asked;
    EXPECT_EQ(set.Model(0).GetDisplayCount(), count.shown);
  }
  // One row shown: the canvas loses exactly the other blocks.
  set.SetDisplayCount(1);
  int hidden = 0;
  for (int block = 1; block < rows; ++block) hidden += set.Model(block).m_rcBlock.Height();
  EXPECT_EQ(set.GetCanvasHeight(), allHeight - hidden);

  // Both directions by the facility name: the rows change places, each model draws the
  // row now at its place, with that row's own size.
  for (const int direction : {-1, 1}) {
    set.Sort(direction, HIKAKU_SORT_FACILITY);
    for (int block = 0; block < rows; ++block) {
      EXPECT_EQ(set.Model(block).GetRow(), block);
      CTotalTableHikakuAway alone;
      alone.SetData(tables.Stores(), block);
      EXPECT_EQ(set.Model(block).GetBlockSize(), alone.GetBlockSize()) << block;
    }
  }
}

TEST(HikakuTableSetTest, SortingTheAllSubstanceTablesAndEveryTopNReturnToTheTopLeft) {
  // The blocks of the all-substance tables change height when sorted; the others keep theirs
  // and so the part the user looks at.
  const struct {
    int kind;
    int awayMatter;
    bool sortReturns;
  } cases[] = {{HIKAKU_AWAY, -1, true},
               {HIKAKU_AWAY, kSubstance1, false},
               {HIKAKU_INCS, -1, true},
               {HIKAKU_PAIR, -1, false}};
  for (const auto& c : cases) {
    ComparedTables tables({2015, 2023});
    tables.Condition().m_nPref = kHokkaido;
    tables.Condition().m_nAwayMatter = c.awayMatter;
    ASSERT_TRUE(tables.Run(c.kind));
    HikakuTableSet set;
    set.SetData(tables.Stores());
    set.SetVisibleSize(100, 20);
    set.ScrollTo(50, 30);
    ASSERT_EQ(set.GetScrollY(), 30);
    set.Sort(-1, 0);
    EXPECT_EQ(set.GetScrollX() == 0 && set.GetScrollY() == 0, c.sortReturns) << c.kind;
    set.ScrollTo(50, 30);
    set.SetDisplayCount(1);
    EXPECT_EQ(set.GetScrollX(), 0);
    EXPECT_EQ(set.GetScrollY(), 0);
  }
}

TEST(HikakuTableSetTest, DrawsTheHeaderAndTheVisibleBlocksAndFindsTheFacilityUnderAPoint) {
  ComparedTables tables({2015, 2023});
  tables.Condition().m_nPref = kHokkaido;
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  HikakuTableSet set;
  set.SetData(tables.Stores());
  ASSERT_GE(set.GetBlockCount(), 3);
  const platform::Rect& first = set.Model(0).m_rcBlock;
  const int left = HikakuTableSet::kMarginLeft;
  // The blocks join under the header's margin.
  EXPECT_GT(set.GetBlockTop(0), 0);
  EXPECT_EQ(set.GetBlockTop(1), set.GetBlockTop(0) + first.Height());

  // The tops of the blocks drawn (their white fills) and whether the header's captions were.
  const auto draw = [&](int scrollY, int height) {
    set.SetVisibleSize(400, height);
    set.ScrollTo(0, scrollY);
    platform::RecordingDrawingContext dc;
    set.Draw(dc);
    std::vector<int> tops;
    for (const auto& fill : dc.CallsOf(platform::RecordingDrawingContext::Kind::FillSolidRect)) {
      if (fill.color == g_colorWhite && fill.rect.left == left && fill.rect.Width() == first.Width()) {
        tops.push_back(fill.rect.top);
      }
    }
    bool header = false;
    for (const auto& text : dc.Texts()) header = header || text.text == "事業所名称";
    return std::make_pair(tops, header);
  };
  // At the top: the header and the first block below it, nothing further down.
  const auto top = draw(0, set.GetBlockTop(0) + first.Height());
  EXPECT_TRUE(top.second);
  EXPECT_EQ(top.first, (std::vector<int>{set.GetBlockTop(0) - 3 * CTotalTableHikaku::kRowHeight,
                                        set.GetBlockTop(0)}));
  // Scrolled to the second block: only it, at the top of the view, and no header.
  const auto second = draw(set.GetBlockTop(1), set.Model(1).m_rcBlock.Height());
  EXPECT_FALSE(second.second);
  EXPECT_EQ(second.first, std::vector<int>{0});

  // The facility name of the second block is found as that block's row; the margin is not.
  platform::RecordingDrawingContext dc;
  platform::Point onName{-1, -1};
  for (int y = 0; y < set.Model(1).m_rcBlock.Height() && onName.x < 0; y += 4) {
    for (int x = 0; x < set.Model(1).m_rcBlock.Width(); x += 4) {
      if (set.Model(1).HitTest(dc, {x, y}, nullptr, nullptr)) {
        onName = {x, y};
        break;
      }
    }
  }
  ASSERT_GE(onName.x, 0);
  EXPECT_EQ(set.HitFacility(dc, {onName.x + left, onName.y + set.GetBlockTop(1)}), 1);
  EXPECT_EQ(set.HitFacility(dc, {onName.x + left, onName.y + set.GetBlockTop(0)}), 0);
  EXPECT_EQ(set.HitFacility(dc, {1, 1}), -1);
  EXPECT_EQ(set.HitFacility(dc, {onName.x, onName.y + set.GetBlockTop(1)}), -1);
}

}  // namespace
