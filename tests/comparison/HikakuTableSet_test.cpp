// The blocks of the comparison result window's table: the model kind each condition asks
// for, the top N clamped, sorting that keeps every block on its row, the blocks drawn for a
// visible part and the facility name found under a point.
#include "comparison/HikakuTableSet.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "comparison/CTotalTableHikakuAway.h"
#include "comparison/CTotalTableHikakuAwayExhaust.h"
#include "comparison/CTotalTableHikakuAwayMatter.h"
#include "comparison/CTotalTableHikakuIncs.h"
#include "comparison/CTotalTableHikakuIncsMatter.h"
#include "comparison/CTotalTableHikakuPair.h"
#include "datastore/store/COutputSettings.h"
#include "hikaku_table_fixture.h"
#include "platform/RecordingDrawingContext.h"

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
  };
  const Case cases[] = {
      {HIKAKU_PAIR, -1, -1, -1, typeid(CTotalTableHikakuPair), PRINT_HIKAKU_TABLE_PAIR},
      {HIKAKU_AWAY, -1, -1, -1, typeid(CTotalTableHikakuAway), PRINT_HIKAKU_TABLE_AWAY},
      {HIKAKU_AWAY, kSubstance1, -1, -1, typeid(CTotalTableHikakuAwayMatter),
       PRINT_HIKAKU_TABLE_AWAY_MATTER},
      {HIKAKU_AWAY, kSubstance1, MEDIUM_AIR, -1, typeid(CTotalTableHikakuAwayExhaust),
       PRINT_HIKAKU_TABLE_AWAY_EXHAUST},
      {HIKAKU_INCS, -1, -1, -1, typeid(CTotalTableHikakuIncs), PRINT_HIKAKU_TABLE_INCS},
      {HIKAKU_INCS, -1, -1, kSubstance1, typeid(CTotalTableHikakuIncsMatter),
       PRINT_HIKAKU_TABLE_INCS_MATTER},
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
  const int allHeight = set.GetContentSize().height;

  const struct {
    int asked;
    int shown;
  } counts[] = {{0, 1}, {-5, 1}, {1, 1}, {rows, rows}, {rows + 1, rows}};
  for (const auto& count : counts) {
    set.SetDisplayCount(count.asked);
    EXPECT_EQ(set.GetDisplayCount(), count.shown) << count.asked;
    EXPECT_EQ(set.Model(0).GetDisplayCount(), count.shown);
  }
  set.SetDisplayCount(1);
  EXPECT_EQ(set.GetContentSize().height,
            set.Model(0).m_rcBlock.Height() + 2 * HikakuTableSet::kMargin);
  EXPECT_LT(set.GetContentSize().height, allHeight);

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

TEST(HikakuTableSetTest, DrawsTheVisibleBlocksAndFindsTheFacilityUnderAPoint) {
  ComparedTables tables({2015, 2023});
  tables.Condition().m_nPref = kHokkaido;
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  HikakuTableSet set;
  set.SetData(tables.Stores());
  ASSERT_GE(set.GetBlockCount(), 2);
  const int margin = HikakuTableSet::kMargin;
  const platform::Rect first = set.Model(0).m_rcBlock;

  // A view of the first block only: one frame filled, at the margin.
  platform::RecordingDrawingContext dc;
  set.Draw(dc, {0, 0, 400, margin + first.Height()});
  const auto fills = dc.CallsOf(platform::RecordingDrawingContext::Kind::FillSolidRect);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front().rect.left, margin);
  EXPECT_EQ(fills.front().rect.top, margin);
  // Scrolled past the first block: the second is drawn at its place in the view.
  platform::RecordingDrawingContext scrolled;
  const int secondTop = 2 * margin + first.Height();
  set.Draw(scrolled, {0, secondTop, 400, secondTop + 10});
  const auto scrolledFills =
      scrolled.CallsOf(platform::RecordingDrawingContext::Kind::FillSolidRect);
  ASSERT_FALSE(scrolledFills.empty());
  EXPECT_EQ(scrolledFills.front().rect.top, 0);

  // The facility name of the second block is found as that block's row; the margin is not.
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
  EXPECT_EQ(set.HitFacility(dc, {onName.x + margin, onName.y + secondTop}), 1);
  EXPECT_EQ(set.HitFacility(dc, {onName.x + margin, onName.y + margin}), set.Model(0).HitTest(dc, onName, nullptr, nullptr) ? 0 : -1);
  EXPECT_EQ(set.HitFacility(dc, {1, 1}), -1);
}

}  // namespace
