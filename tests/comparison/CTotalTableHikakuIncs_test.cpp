// The increase/decrease and regional table models drawn on the recording context: target,
// base and differences coloured by sign, "-" in black where the base year is not comparable,
// the regional head of years and media, the region name and the display count.
#include <gtest/gtest.h>

#include "comparison/CTotalTableHikakuIncs.h"
#include "comparison/CTotalTableHikakuIncsMatter.h"
#include "comparison/CTotalTableHikakuPair.h"
#include "hikaku_table_fixture.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"

namespace {

using comparison_test::ComparedTables;
using comparison_test::kHokkaido;
using comparison_test::kSubstance1;
using comparison_test::kSubstance5;
using comparison_test::kTokyo;
using platform::RecordingDrawingContext;

constexpr int kUnit = CTotalTableHikaku::kUnit;
constexpr int kRow = CTotalTableHikaku::kRowHeight;
constexpr int w = CTotalTableHikakuIncs::kCountUnits;

// A drawn text as the tests compare it: where it ends (right-aligned) or starts, its top and
// its colour.
struct Cell {
  std::string text;
  int right;
  int top;
  platform::Color color;
  bool operator==(const Cell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << cell.text << "@" << cell.right << "," << cell.top << " #" << std::hex
             << cell.color << std::dec;
}

// The texts of the row whose top is `top`, from `left` on, with their right edges.
std::vector<Cell> CellsOfRow(const RecordingDrawingContext& dc, int top, int left) {
  std::vector<Cell> cells;
  for (const auto& call : dc.CallsOf(RecordingDrawingContext::Kind::TextOut)) {
    if (call.box.top == top && call.box.left >= left) {
      cells.push_back({call.text, call.box.right, call.box.top, call.state.textColor});
    }
  }
  return cells;
}

// Six cells right-aligned from `firstRight`, 22 u apart.
std::vector<Cell> Six(std::vector<std::string> texts, int firstRight, int top,
                      std::vector<platform::Color> colors) {
  std::vector<Cell> cells;
  for (std::size_t medium = 0; medium < texts.size(); ++medium) {
    if (!texts[medium].empty()) {
      cells.push_back({texts[medium], firstRight + 22 * kUnit * static_cast<int>(medium), top,
                       colors[medium]});
    }
  }
  return cells;
}

// Target, base and difference cells interleaved per medium, as Draw draws them.
std::vector<Cell> Interleaved(const std::vector<std::vector<Cell>>& groups) {
  std::vector<Cell> cells;
  for (std::size_t medium = 0; medium < 6; ++medium) {
    for (const auto& group : groups) {
      for (const Cell& cell : group) {
        if (cell.right == group.front().right + 22 * kUnit * static_cast<int>(medium)) {
          cells.push_back(cell);
        }
      }
    }
  }
  return cells;
}

constexpr platform::Color kBlack = g_colorBlack;
constexpr platform::Color kPlus = g_colorPositive;
constexpr platform::Color kMinus = g_colorNegative;

TEST(HikakuIncsTableTest, DifferencesColouredBySignAndDashesInBlack) {
  // Target 2009, base 2015: F1's amounts fell.
  ComparedTables tables({2009, 2015});
  tables.Condition().m_nPref = kHokkaido;
  ASSERT_TRUE(tables.Run(HIKAKU_INCS));
  auto models = tables.Models<CTotalTableHikakuIncs>(2);
  EXPECT_EQ(tables.Result().m_strTitle, "増減比較( 北海道 )");
  const CTotalTableHikakuIncs& f1 = *models[0];
  EXPECT_EQ(f1.GetBlockSize(), (platform::Size{582 * kUnit, 5 * kRow}));
  RecordingDrawingContext dc;
  f1.Draw(dc, {0, 0});
  EXPECT_EQ(dc.State(), platform::DrawingState{});
  const int target = (192 + w) * kUnit - 2;
  const int base = (325 + w) * kUnit - 2;
  const int difference = (458 + w) * kUnit - 2;
  // Substance 1: 9 in 2009 against 10.54 (water 1, sewer 2, waste 3) in 2015.
  const std::vector<platform::Color> black(6, kBlack);
  EXPECT_EQ(CellsOfRow(dc, 3, 184 * kUnit),
            Interleaved({Six({"9", "0", "0", "0", "0", "0"}, target, 3, black),
                         Six({"11", "1", "0", "0", "2", "3"}, base, 3, black),
                         Six({"-2", "-1", "0", "0", "-2", "-3"}, difference, 3,
                             {kMinus, kMinus, kBlack, kBlack, kMinus, kMinus})}));
  // Facility texts from row 1; 届出数 right-aligned at (128 + w) u.
  EXPECT_EQ(CellsOfRow(dc, kRow + 3, (134) * kUnit).front(),
            (Cell{"3", (128 + w) * kUnit, kRow + 3, kBlack}));
  EXPECT_TRUE(f1.HitTest(dc, {56 * kUnit + 4, kRow + 3}, nullptr, nullptr));
  EXPECT_FALSE(f1.HitTest(dc, {56 * kUnit + 4, 3}, nullptr, nullptr));

  // Target 2015, base 2009 in Tokyo: 9 is not comparable with the old list; 7 has no old
  // counterpart, so its base is empty and its difference the target's amount.
  ComparedTables tokyo({2015, 2009});
  tokyo.Condition().m_nPref = kTokyo;
  ASSERT_TRUE(tokyo.Run(HIKAKU_INCS));
  auto f2 = tokyo.Models<CTotalTableHikakuIncs>(2);
  dc.Clear();
  f2[1]->Draw(dc, {0, 0});
  EXPECT_EQ(CellsOfRow(dc, 3, 184 * kUnit),
            Interleaved({Six({"20", "0", "0", "0", "0", "0"}, target, 3, black),
                         Six({"", "", "", "", "", ""}, base, 3, black),
                         Six({"20", "0", "0", "0", "0", "0"}, difference, 3,
                             {kPlus, kBlack, kBlack, kBlack, kBlack, kBlack})}));
  EXPECT_EQ(CellsOfRow(dc, kRow + 3, 184 * kUnit),
            Interleaved({Six({"30", "0", "0", "0", "0", "0"}, target, kRow + 3, black),
                         Six({"-", "-", "-", "-", "-", "-"}, base, kRow + 3, black),
                         Six({"-", "-", "-", "-", "-", "-"}, difference, kRow + 3, black)}));
}

TEST(HikakuIncsTableTest, OneSubstanceBlockEndsItsTextsThreePixelsLeftOfTheCells) {
  ComparedTables tables({2015, 2009});
  tables.Condition().m_nPref = kHokkaido;
  tables.Condition().m_nIncsMatter = kSubstance1;
  ASSERT_TRUE(tables.Run(HIKAKU_INCS));
  auto models = tables.Models<CTotalTableHikakuIncsMatter>(2);
  EXPECT_EQ(models[0]->GetBlockSize(), (platform::Size{486 * kUnit, 3 * kRow}));
  RecordingDrawingContext dc;
  models[0]->Draw(dc, {0, 0});
  const std::vector<platform::Color> black(6, kBlack);
  EXPECT_EQ(CellsOfRow(dc, kRow + 3, 88 * kUnit),
            Interleaved({Six({"11", "1", "0", "0", "2", "3"}, 110 * kUnit - 3, kRow + 3, black),
                         Six({"9", "0", "0", "0", "0", "0"}, 243 * kUnit - 3, kRow + 3, black),
                         Six({"2", "1", "0", "0", "2", "3"}, 376 * kUnit - 3, kRow + 3,
                             {kPlus, kPlus, kBlack, kBlack, kPlus, kPlus})}));
  // The facility name is drawn from row 0, where a click hits.
  EXPECT_EQ(CellsOfRow(dc, 3, 32 * kUnit).front().text, "札幌工場");
  int item = -1;
  int kind = -1;
  EXPECT_TRUE(models[0]->HitTest(dc, {33 * kUnit, 3}, &item, &kind));
  EXPECT_EQ(item, 0);
  EXPECT_EQ(kind, CTotalTableHikaku::kCellFacilityName);
}

TEST(HikakuPairTableTest, HeadOfYearsRegionNameAndTheShownSubstances) {
  ComparedTables tables({2015, 2009});
  tables.Condition().m_nArea = AREA_PREFECTURE;
  tables.Condition().m_mstChem.SetSelected(kSubstance1, 1);
  tables.Condition().m_mstChem.SetSelected(kSubstance5, 1);
  tables.Condition().m_nPairMatter = 2;
  ASSERT_TRUE(tables.Run(HIKAKU_PAIR));
  auto models = tables.Models<CTotalTableHikakuPair>(1);
  // One substance shown: three head rows and one line.
  EXPECT_EQ(models[0]->GetBlockSize(), (platform::Size{(36 + 264) * kUnit, 4 * kRow}));
  RecordingDrawingContext dc;
  models[0]->Draw(dc, {0, 0});
  EXPECT_EQ(dc.State(), platform::DrawingState{});
  // Years ascend from the left whatever the page order.
  std::vector<std::string> head;
  for (const auto& text : dc.Texts()) {
    if (text.box.top == 3) head.push_back(text.text);
  }
  EXPECT_EQ(head, (std::vector<std::string>{"2009fy", "2015fy"}));
  EXPECT_EQ(CellsOfRow(dc, 3, 0).front(), (Cell{"2009fy", 102 * kUnit + 18, 3, kBlack}));
  EXPECT_EQ(CellsOfRow(dc, 2 * kRow + 3, 0).front(),
            (Cell{"大気", 47 * kUnit + 12, 2 * kRow + 3, kBlack}));
  EXPECT_EQ(CellsOfRow(dc, kRow + 3, 0).front(), (Cell{"北海道", 2 + 36, kRow + 3, kBlack}));
  // Substance 1: 108 in 2009, 18 (17.54) in 2015, each 2 u left of its cell's right edge.
  const std::vector<Cell> line = CellsOfRow(dc, 3 * kRow + 3, 0);
  ASSERT_EQ(line.size(), 2u + 12u);
  EXPECT_EQ(line[0], (Cell{"  1(  1)", 13 * kUnit - 2, 3 * kRow + 3, kBlack}));
  EXPECT_EQ(line[1].text, "物質1");
  EXPECT_EQ(line[2], (Cell{"108", 56 * kUnit, 3 * kRow + 3, kBlack}));
  EXPECT_EQ(line[8], (Cell{"18", (56 + 132) * kUnit, 3 * kRow + 3, kBlack}));
  EXPECT_FALSE(models[0]->HitTest(dc, {2, kRow + 3}, nullptr, nullptr));

  // Two substances: Tokyo did not report substance 5 in either year, its cells stay empty.
  models = tables.Models<CTotalTableHikakuPair>(2);
  dc.Clear();
  models[1]->Draw(dc, {0, 0});
  EXPECT_EQ(CellsOfRow(dc, 4 * kRow + 3, 13 * kUnit).size(), 1u);

  // The whole country shows no region name.
  ComparedTables nation({2015, 2009});
  nation.Condition().m_nArea = AREA_NATION;
  ASSERT_TRUE(nation.Run(HIKAKU_PAIR));
  auto country = nation.Models<CTotalTableHikakuPair>(1);
  dc.Clear();
  country[0]->Draw(dc, {0, 0});
  EXPECT_TRUE(CellsOfRow(dc, kRow + 3, 0).size() == 4u);  // 排出量 and 移動量 of two years
}

}  // namespace
