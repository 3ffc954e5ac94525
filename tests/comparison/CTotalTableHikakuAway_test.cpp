// The facility multi-year table models drawn on the recording context: facility texts once,
// the link, each substance's amounts under ascending years, "-" and empty cells, the block
// sizes and the hit test of the facility name.
#include <gtest/gtest.h>

#include "comparison/CTotalTableHikakuAway.h"
#include "comparison/CTotalTableHikakuAwayExhaust.h"
#include "comparison/CTotalTableHikakuAwayMatter.h"
#include "hikaku_table_fixture.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"

namespace {

using comparison_test::ComparedTables;
using comparison_test::kHokkaido;
using comparison_test::kSubstance1;
using comparison_test::kTokyo;
using platform::RecordingDrawingContext;
using Texts = std::vector<RecordingDrawingContext::PlacedText>;

// The hit test below puts 札幌工場 at 56 u + 4 = 228 pixels, so one unit is 4 pixels; 566 u is then
// 2264 pixels.
constexpr int kUnit = CTotalTableHikaku::kUnit;
// Texts of row 1 sit at top + 19 = kRow + 3, so a row is 16 pixels high.
constexpr int kRow = CTotalTableHikaku::kRowHeight;
// A non-zero offset checks that every position is drawn relative to the given origin.
constexpr platform::Point kOffset{10, 20};

// The texts whose box lies within [left, right) horizontally, in drawing order.
Texts TextsBetween(const RecordingDrawingContext& dc, int left, int right) {
  // A text counts only if both its edges lie inside the range, so a text crossing a column border
  // is dropped.
  Texts texts;
  for (const auto& text : dc.Texts()) {
    if (text.box.left >= left && text.box.right <= right) {
      texts.push_back(text);
    }
  }
  return texts;
}

// A text right-aligned at `right` with its top at `top`, in the table font.
RecordingDrawingContext::PlacedText Right(const std::string& text, int right, int top) {
  // The table font is taken as 6 pixels per byte and 12 high, so a double-byte character is 12
  // wide: "11" spans right - 12 to right.
  const int width = static_cast<int>(text.size()) * 6;
  return {text, {right - width, top, right, top + 12}};
}

// Returns the first TextOut with that exact text, or nullptr; later calls dereference it directly
// once the text is known to be drawn.
const RecordingDrawingContext::Call* FindText(const RecordingDrawingContext& dc,
                                               const std::string& text) {
  for (const auto& call : dc.Calls()) {
    if (call.kind == RecordingDrawingContext::Kind::TextOut && call.text == text) {
      return &call;
    }
  }
  return nullptr;
}

// Endpoints must match exactly and in the same direction, as must the pen width.
bool HasLine(const RecordingDrawingContext& dc, platform::Point from, platform::Point to,
             int width) {
  for (const auto& call : dc.CallsOf(RecordingDrawingContext::Kind::Line)) {
    if (call.from == from && call.to == to && call.state.penWidth == width) {
      return true;
    }
  }
  return false;
}

TEST(HikakuAwayTableTest, FacilityOnceAndEachSubstanceUnderAscendingYears) {
  ComparedTables tables({2015, 2009, 2023});
  tables.Condition().m_nPref = kHokkaido;
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  // One model per facility of the result, in row order: F1, F3, F5.
  auto models = tables.Models<CTotalTableHikakuAway>(3);
  ASSERT_EQ(models.size(), 3u);
  const CTotalTableHikakuAway& f1 = *models[0];
  // Three years; F1 has three substances and still gets five rows.
  EXPECT_EQ(f1.GetBlockSize(), (platform::Size{(170 + 132 * 3) * kUnit, 5 * kRow}));
  EXPECT_EQ(tables.Result().m_strTitle, "物質別経年比較(事業所別) ( 北海道 )");

  RecordingDrawingContext dc;
  f1.Draw(dc, kOffset);
  const int x = kOffset.x;
  const int top = kOffset.y;
  EXPECT_EQ(dc.State(), platform::DrawingState{});
  EXPECT_EQ(dc.Calls().front().kind, RecordingDrawingContext::Kind::FillSolidRect);
  // The first call fills the whole block, 170 + 3 * 132 = 566 units wide, before anything is drawn
  // on it.
  EXPECT_EQ(dc.Calls().front().rect, (platform::Rect{x, top, x + 566 * kUnit, top + 5 * kRow}));

  // Facility texts from row 1; the address in lines of 32 u - 8.
  EXPECT_EQ(TextsBetween(dc, x, x + 134 * kUnit),
            (Texts{{"経済産", {x + 24 - 18, top + 19, x + 24 + 18, top + 31}},
                   {"業大臣", {x + 24 - 18, top + 35, x + 24 + 18, top + 47}},
                   {"北海道", {x + 72 - 18, top + 19, x + 72 + 18, top + 31}},
                   {"経済産", {x + 72 - 18, top + 35, x + 72 + 18, top + 47}},
                   {"業局", {x + 72 - 12, top + 51, x + 72 + 12, top + 63}},
                   {"会社Ａ", {x + 100, top + 19, x + 136, top + 31}},
                   {"札幌工場", {x + 228, top + 19, x + 276, top + 31}},
                   {"北海道札幌市中央区北", {x + 356, top + 19, x + 476, top + 31}},
                   {"一条", {x + 356, top + 35, x + 380, top + 47}},
                   {"0500", {x + 512 - 12, top + 19, x + 512 + 12, top + 31}},
                   {"金属鉱業", {x + 484, top + 35, x + 532, top + 47}}}));
  // Only the facility name is drawn as a link, underlined and in the link colour; the company name
  // keeps the plain font and black.
  const auto* link = FindText(dc, "札幌工場");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->state.font, g_fontGothic12Underline);
  EXPECT_EQ(link->state.textColor, g_colorLinkText);
  EXPECT_EQ(FindText(dc, "会社Ａ")->state.font, g_fontGothic12);
  EXPECT_EQ(FindText(dc, "会社Ａ")->state.textColor, g_colorBlack);

  // Substance 1 in row 0: 2009 (column 1) left of 2015 (column 0) left of 2023.
  const int group = 132 * kUnit;
  // The first amount cell ends at 170 + 22 units, less 2 pixels of padding; six cells of 22 units
  // fill each 132-unit year group.
  const int firstRight = x + 192 * kUnit - 2;
  // Row 0's substance number is drawn right-aligned in a padded field with its counterpart in
  // parentheses.
  EXPECT_EQ(TextsBetween(dc, x + 134 * kUnit, x + 170 * kUnit)[0].text, "  1(  1)");
  // Only row 0's texts, at top + 3, so the facility texts of later rows do not mix in.
  const Texts row0 = [&] {
    Texts texts;
    for (const auto& text : TextsBetween(dc, x + 170 * kUnit, x + 566 * kUnit)) {
      if (text.box.top == top + 3) texts.push_back(text);
    }
    return texts;
  }();
  EXPECT_EQ(row0, (Texts{Right("9", firstRight, top + 3),
                         Right("0", firstRight + 22 * kUnit, top + 3),
                         Right("0", firstRight + 44 * kUnit, top + 3),
                         Right("0", firstRight + 66 * kUnit, top + 3),
                         Right("0", firstRight + 88 * kUnit, top + 3),
                         Right("0", firstRight + 110 * kUnit, top + 3),
                         Right("11", firstRight + group, top + 3),
                         Right("1", firstRight + group + 22 * kUnit, top + 3),
                         Right("0", firstRight + group + 44 * kUnit, top + 3),
                         Right("0", firstRight + group + 66 * kUnit, top + 3),
                         Right("2", firstRight + group + 88 * kUnit, top + 3),
                         Right("3", firstRight + group + 110 * kUnit, top + 3),
                         Right("11", firstRight + 2 * group, top + 3),
                         Right("0", firstRight + 2 * group + 22 * kUnit, top + 3),
                         Right("0", firstRight + 2 * group + 44 * kUnit, top + 3),
                         Right("0", firstRight + 2 * group + 66 * kUnit, top + 3),
                         Right("0", firstRight + 2 * group + 88 * kUnit, top + 3),
                         Right("0", firstRight + 2 * group + 110 * kUnit, top + 3)}));
  // Frame and group lines thick, inner lines thin.
  EXPECT_TRUE(HasLine(dc, {x, top}, {x + 566 * kUnit, top}, 2));
  // The border between the facility texts and the amount area at 170 u is 2 pixels thick, like the
  // outer frame.
  EXPECT_TRUE(HasLine(dc, {x + 170 * kUnit, top}, {x + 170 * kUnit, top + 5 * kRow}, 2));
  // The substance column's border at 134 u and the row lines are 1 pixel.
  EXPECT_TRUE(HasLine(dc, {x + 134 * kUnit, top}, {x + 134 * kUnit, top + 5 * kRow}, 1));
  EXPECT_TRUE(HasLine(dc, {x + 134 * kUnit, top + kRow}, {x + 566 * kUnit, top + kRow}, 1));

  // F3 did not report in 2009: that group stays empty.
  dc.Clear();
  // models[1] is F3; its 2009 group runs from 170 u to 302 u and its 2015 group from 302 u.
  models[1]->Draw(dc, {0, 0});
  EXPECT_TRUE(TextsBetween(dc, 170 * kUnit, 302 * kUnit).empty());
  EXPECT_EQ(TextsBetween(dc, 302 * kUnit, 434 * kUnit).front().text, "7");
}

TEST(HikakuAwayTableTest, NotComparableYearShowsDashesAndNoCounterpartNothing) {
  ComparedTables tables({2015, 2009});
  tables.Condition().m_nPref = kTokyo;
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  auto models = tables.Models<CTotalTableHikakuAway>(2);
  // F2, renumbered since 2009: 7 (no old counterpart), 9 (not comparable), 10 (comparable).
  RecordingDrawingContext dc;
  // models[1] is F2 in the Tokyo result; its rows 0 to 2 are substances 7, 9 and 10.
  models[1]->Draw(dc, {0, 0});
  // Collects one row's texts by the row's text top, row * kRow + 3, within a column range.
  const auto rowTexts = [&](int row, int left, int right) {
    std::vector<std::string> texts;
    for (const auto& text : TextsBetween(dc, left, right)) {
      if (text.box.top == row * kRow + 3) texts.push_back(text.text);
    }
    return texts;
  };
  const int group2009 = 170 * kUnit;
  const int group2015 = 302 * kUnit;
  // Having no old counterpart leaves the 2009 cells empty, while not being comparable fills all
  // six with "-".
  EXPECT_EQ(rowTexts(0, group2009, group2015), std::vector<std::string>{});
  EXPECT_EQ(rowTexts(1, group2009, group2015), std::vector<std::string>(6, "-"));
  EXPECT_EQ(rowTexts(2, group2009, group2015),
            (std::vector<std::string>{"35", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(rowTexts(0, group2015, group2015 + 132 * kUnit),
            (std::vector<std::string>{"20", "0", "0", "0", "0", "0"}));
  // The substance of no table keeps the number and name of its line.
  EXPECT_EQ(rowTexts(3, 148 * kUnit, 170 * kUnit), std::vector<std::string>{"謎物質"});
}

TEST(HikakuAwayTableTest, OneSubstanceKindsAndTheirBlocks) {
  // The pages run 2023 then 2015, yet the year groups below still appear in ascending years.
  ComparedTables tables({2023, 2015});
  tables.Condition().m_nPref = kHokkaido;
  tables.Condition().m_nAwayMatter = kSubstance1;
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));

  // 2023 data: 事業所名称 and the address come from the shifted fields.
  auto matter = tables.Models<CTotalTableHikakuAwayMatter>(2);
  // The one-substance block has 88 fixed units plus 132 per year for two years, and three rows.
  EXPECT_EQ(matter[0]->GetBlockSize(), (platform::Size{(88 + 264) * kUnit, 3 * kRow}));
  RecordingDrawingContext dc;
  matter[0]->Draw(dc, {0, 0});
  // Here the facility texts start in row 0 and fit in 88 units.
  EXPECT_EQ(TextsBetween(dc, 0, 88 * kUnit),
            (Texts{{"会社Ａ", {4, 3, 40, 15}},
                   {"札幌工場", {132, 3, 180, 15}},
                   {"経済産", {280 - 18, 3, 280 + 18, 15}},
                   {"業大臣", {280 - 18, 19, 280 + 18, 31}},
                   {"北海道", {328 - 18, 3, 328 + 18, 15}},
                   {"経済産", {328 - 18, 19, 328 + 18, 31}},
                   {"業局", {328 - 12, 35, 328 + 12, 47}}}));
  // Row 1: 2015 then 2023.
  EXPECT_EQ(TextsBetween(dc, 88 * kUnit, 110 * kUnit),
            (Texts{Right("11", 110 * kUnit - 2, kRow + 3)}));
  EXPECT_EQ(TextsBetween(dc, 220 * kUnit, 242 * kUnit),
            (Texts{Right("11", 242 * kUnit - 2, kRow + 3)}));

  // The exhaust table shows one medium, so each year gets a single 22-unit cell after 134 fixed
  // units.
  tables.Condition().m_nAwayExhaust = MEDIUM_WATER;
  auto exhaust = tables.Models<CTotalTableHikakuAwayExhaust>(2);
  EXPECT_EQ(exhaust[0]->GetBlockSize(), (platform::Size{(134 + 44) * kUnit, 3 * kRow}));
  dc.Clear();
  exhaust[0]->Draw(dc, {0, 0});
  // Facility texts from row 0; one cell per year: 2015's 水域 1, 2023's 0.
  EXPECT_EQ(FindText(dc, "札幌工場")->box.top, 3);
  EXPECT_EQ(FindText(dc, "0500")->box.top, 3);
  EXPECT_EQ(TextsBetween(dc, 134 * kUnit, 178 * kUnit),
            (Texts{Right("1", 156 * kUnit - 2, kRow + 3), Right("0", 178 * kUnit - 2, kRow + 3)}));
  // A thick line at 156 u separates the two year cells.
  EXPECT_TRUE(HasLine(dc, {156 * kUnit, 0}, {156 * kUnit, 3 * kRow}, 2));
  // 食料品製造業 takes two lines in a wide block; here it keeps off the last row, whose line
  // would sit on the thick bottom line.
  dc.Clear();
  exhaust[1]->Draw(dc, {0, 0});
  // Row 0 holds 1200 centred at 128 u; 食料品製, four double-byte characters and 48 pixels wide,
  // starts at 120 u + 4 in row 1.
  EXPECT_EQ(TextsBetween(dc, 120 * kUnit, 134 * kUnit),
            (Texts{{"1200", {128 * kUnit - 12, 3, 128 * kUnit + 12, 15}},
                   {"食料品製", {120 * kUnit + 4, kRow + 3, 120 * kUnit + 52, kRow + 15}}}));
}

TEST(HikakuAwayTableTest, HitTestFindsOnlyTheDrawnFacilityName) {
  ComparedTables tables({2015, 2009});
  tables.Condition().m_nPref = kHokkaido;
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  auto away = tables.Models<CTotalTableHikakuAway>(1);
  RecordingDrawingContext dc;
  struct Case {
    platform::Point point;
    bool hit;
  };
  // "札幌工場" is 48 pixels wide from 56 u + 4, in row 1 of the Away block.
  const int left = 56 * kUnit + 4;
  for (const Case& test : {Case{{left, kRow + 3}, true}, Case{{left + 47, kRow + 14}, true},
                           Case{{left + 48, kRow + 3}, false}, Case{{left, 3}, false},
                           Case{{left, 2 * kRow + 3}, false}}) {
    int item = -1;
    int kind = -1;
    // A hit reports item 0 and the facility-name cell kind; a miss leaves both at -1.
    EXPECT_EQ(away[0]->HitTest(dc, test.point, &item, &kind), test.hit)
        << test.point.x << "," << test.point.y;
    EXPECT_EQ(item, test.hit ? 0 : -1);
    EXPECT_EQ(kind, test.hit ? CTotalTableHikaku::kCellFacilityName : -1);
  }
  // HitTest measures without drawing anything and leaves the context's state unchanged.
  EXPECT_EQ(dc.State(), platform::DrawingState{});
  EXPECT_TRUE(dc.Calls().empty());
  auto matter = tables.Models<CTotalTableHikakuAwayMatter>(1);
  // The one-substance block puts the name at 33 u = 132 pixels, its left edge inclusive; null
  // output pointers are accepted.
  EXPECT_TRUE(matter[0]->HitTest(dc, {33 * kUnit, 3}, nullptr, nullptr));
  EXPECT_FALSE(matter[0]->HitTest(dc, {33 * kUnit - 1, 3}, nullptr, nullptr));
}

TEST(HikakuAwayTableTest, PagesOfOneYearKeepTheirOwnColumns) {
  ComparedTables tables({2015, 2015});
  tables.Condition().m_nPref = kHokkaido;
  // Giving the first page a different line list than the second shows that each page's data stays
  // in its own column.
  tables.First().ReplaceRowList({{0, 0, 0}});  // the first page lists one line of F1
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  auto models = tables.Models<CTotalTableHikakuAway>(1);
  // Two pages of the same year still map to separate display columns, 0 and 1.
  EXPECT_EQ(models[0]->GetDisplayColumn(0), 0);
  EXPECT_EQ(models[0]->GetDisplayColumn(1), 1);
  RecordingDrawingContext dc;
  models[0]->Draw(dc, {0, 0});
  // Substance 1: 10.04 on the first page, 10.54 on the second.
  EXPECT_EQ(FindText(dc, "10")->box.right, 192 * kUnit - 2);
  EXPECT_EQ(FindText(dc, "11")->box.right, (192 + 132) * kUnit - 2);
}

}  // namespace
