// One page of each comparison table print drawn on the recording context from a comparison
// of the fixture's data years: the head with the years in ascending order, the facility and
// substance cells, amounts, "-" and empty cells, the grid and the page number.
#include <gtest/gtest.h>

#include <string>

#include "../print_fixture.h"
#include "comparison/hikaku_kinds.h"
#include "platform/shared_resources.h"

namespace {

using comparison_test::ComparisonPrint;
using comparison_test::HasLine;
using comparison_test::HasText;
using comparison_test::Recording;
using comparison_test::TextAt;
using comparison_test::TextCallAt;

constexpr int kHokkaido = 0;
constexpr int kTokyo = 1;

// The text at (x, y) and where its box ends or is centred.
void ExpectRight(const Recording& dc, int x, int y, const std::string& text) {
  const auto call = TextCallAt(dc, x, y);
  ASSERT_TRUE(call) << text << " at " << x << "," << y;
  EXPECT_EQ(call->text, text);
  EXPECT_EQ(call->box.right, x) << text;
}

void ExpectCentre(const Recording& dc, int x, int y, const std::string& text) {
  const auto call = TextCallAt(dc, x, y);
  ASSERT_TRUE(call) << text << " at " << x << "," << y;
  EXPECT_EQ(call->text, text);
  EXPECT_EQ(call->box.left + call->box.right, 2 * x) << text;
}

int PenWidthOfLine(const Recording& dc, int x1, int y1, int x2, int y2) {
  for (const Recording::Call& call : dc.CallsOf(Recording::Kind::Line)) {
    if (call.from == platform::Point{x1, y1} && call.to == platform::Point{x2, y2}) {
      return call.state.penWidth;
    }
  }
  return -1;
}

// Years compared in the order 2015 (the page the comparison runs on), 2009, 2023.
class ThreeYearPrintTest : public ::testing::Test {
 protected:
  ThreeYearPrintTest() : m_print({2015, 2009, 2023}) {}
  ComparisonPrint m_print;
};

TEST_F(ThreeYearPrintTest, AllSubstancesOfEveryFacilityOverThreeYears) {
  m_print.Condition().m_nPref = kHokkaido;
  ASSERT_EQ(m_print.Run(HIKAKU_AWAY), JOB_DONE);
  // F1 with three substances, F3 and F5 with one: five lines each.
  const COutputSettings request = m_print.Request(PRINT_HIKAKU_TABLE_AWAY);
  ASSERT_EQ(request.m_nTotalLines, 15);
  const Recording dc = m_print.Draw(request, 1);

  const int right = 580 + 450 * 3;
  EXPECT_EQ(TextAt(dc, 45, 75), "物質別経年比較(事業所別) ( 北海道 )");
  EXPECT_EQ(TextAt(dc, 580, 95), "※データは、小数点以下を四捨五入しております。");
  ExpectRight(dc, right, 75, "2026/12/14");
  ExpectRight(dc, right, 120, "(kg(ダイオキシン類はmg-TEQ))");
  ExpectRight(dc, right, 1935, "1/1ページ");
  // Years ascending whatever the page order; each block keeps its own year's amounts.
  ExpectCentre(dc, 805, 153, "2009fy");
  ExpectCentre(dc, 1255, 153, "2015fy");
  ExpectCentre(dc, 1705, 153, "2023fy");
  ExpectCentre(dc, 1030 + 37, 189, "大気");
  ExpectCentre(dc, 1030 + 412, 189, "廃棄物");
  ExpectCentre(dc, 131, 171, "事業者名称");
  EXPECT_FALSE(HasText(dc, "法人番号"));
  EXPECT_EQ(TextCallAt(dc, 45, 75)->state.font, g_fontGothic12);
  EXPECT_EQ(TextCallAt(dc, 45, 75)->state.backgroundColor, g_colorWhite);

  // F1's block: its texts cut into the narrow cells on the first three lines.
  ExpectCentre(dc, 25, 207, "経済産");
  ExpectCentre(dc, 25, 225, "業大臣");
  ExpectCentre(dc, 65, 243, "業局");
  EXPECT_EQ(TextAt(dc, 87, 207), "会社Ａ");
  EXPECT_EQ(TextAt(dc, 180, 207), "札幌工場");
  EXPECT_EQ(TextAt(dc, 273, 207), "北海道札幌市中央");
  EXPECT_EQ(TextAt(dc, 273, 225), "区北一条");
  ExpectCentre(dc, 404, 207, "0500");
  EXPECT_EQ(TextAt(dc, 380, 225), "金属鉱業");
  ExpectRight(dc, 479, 207, m_print.NumberText("1"));
  EXPECT_EQ(TextAt(dc, 483, 207), "物質1");
  // Substance 1 of F1: 2009 9, 2015 10.04 + 0.5, 2023 11; water 1 in 2015 only.
  ExpectRight(dc, 652, 207, "9");
  ExpectRight(dc, 652 + 450, 207, "11");
  ExpectRight(dc, 652 + 450 + 75, 207, "1");
  ExpectRight(dc, 652 + 900, 207, "11");
  // The dioxins on the third line.
  ExpectRight(dc, 652 + 450, 243, "5");
  // Lines 3 and 4 of the block hold no substance and no facility text.
  EXPECT_EQ(TextAt(dc, 483, 261), "<none>");
  EXPECT_EQ(TextAt(dc, 25, 261), "<none>");

  // F3 (line 5): no 2009 line, so the 2009 cells stay empty.
  EXPECT_EQ(TextAt(dc, 180, 297), "函館工場");
  EXPECT_EQ(TextAt(dc, 652, 297), "<none>");
  ExpectRight(dc, 652 + 450, 297, "7");
  ExpectRight(dc, 652 + 900, 297, "8");

  // Thick lines where a facility begins and under the last line; thin under each line.
  EXPECT_EQ(PenWidthOfLine(dc, 5, 204 + 5 * 18, right, 204 + 5 * 18), 2);
  EXPECT_EQ(PenWidthOfLine(dc, 5, 204 + 15 * 18, right, 204 + 15 * 18), 2);
  EXPECT_EQ(PenWidthOfLine(dc, 430, 222, right, 222), 0);
  EXPECT_TRUE(HasLine(dc, 580 + 450, 204, 580 + 450, 474));
  EXPECT_TRUE(HasLine(dc, 580 + 75, 204, 580 + 75, 474));
  EXPECT_FALSE(HasLine(dc, 5, 204 + 16 * 18, right, 204 + 16 * 18));
}

TEST_F(ThreeYearPrintTest, NotComparableSubstancesShowADashAndNewOnesNothing) {
  m_print.Condition().m_nPref = kTokyo;
  ASSERT_EQ(m_print.Run(HIKAKU_AWAY), JOB_DONE);
  const Recording dc = m_print.Draw(m_print.Request(PRINT_HIKAKU_TABLE_AWAY), 1);
  // F2 (second facility, lines 5 to 9): 7 has no old counterpart, 9 is not comparable with
  // the old list, 10 is 11 of 2009.
  const int line5 = 207 + 5 * 18;
  EXPECT_EQ(TextAt(dc, 483, line5), "物質7");
  EXPECT_EQ(TextAt(dc, 652, line5), "<none>");
  ExpectRight(dc, 652, line5 + 18, "-");
  ExpectRight(dc, 652 + 75, line5 + 18, "-");
  ExpectRight(dc, 652, line5 + 36, "35");
  // A substance that no table lists keeps the name of its line.
  EXPECT_EQ(TextAt(dc, 483, line5 + 54), "謎物質");
}

TEST_F(ThreeYearPrintTest, OneSubstanceOverThreeYearsInSixMediaAndInOneMedium) {
  m_print.Condition().m_nPref = kHokkaido;
  m_print.Condition().m_nAwayMatter = 0;   // substance 1
  m_print.Condition().m_nAwayExhaust = 0;  // 大気
  ASSERT_EQ(m_print.Run(HIKAKU_AWAY), JOB_DONE);
  ASSERT_EQ(m_print.Result().GetRowCount(), 2);

  const Recording matter = m_print.Draw(m_print.Request(PRINT_HIKAKU_TABLE_AWAY_MATTER), 1);
  const int right = 429 + 480 * 3;
  EXPECT_EQ(TextAt(matter, 25, 47), "物質別経年比較(事業所別) ( 北海道 )");
  ExpectRight(matter, right, 65, "(kg)");
  ExpectRight(matter, right, 54 * 32 + 137, "1/1ページ");
  EXPECT_EQ(TextAt(matter, 7, 83), m_print.NumberText("1"));
  EXPECT_EQ(TextAt(matter, 7, 101), "物質1");
  ExpectCentre(matter, 429 + 240, 83, "2009fy");
  ExpectCentre(matter, 909 + 240, 83, "2015fy");
  // F1's block from 137: operator, facility and codes on its lines, amounts on the middle one.
  EXPECT_EQ(TextAt(matter, 7, 137), "会社Ａ");
  EXPECT_EQ(TextAt(matter, 179, 137), "札幌工場");
  ExpectCentre(matter, 369, 155, "業大臣");
  ExpectRight(matter, 429 + 77, 155, "9");
  ExpectRight(matter, 909 + 77, 155, "11");
  ExpectRight(matter, 909 + 77 + 80, 155, "1");
  ExpectRight(matter, 1389 + 77, 155, "11");
  // F3's block: its 2009 cells are empty.
  EXPECT_EQ(TextAt(matter, 179, 191), "函館工場");
  EXPECT_EQ(TextAt(matter, 429 + 77, 209), "<none>");
  ExpectRight(matter, 1389 + 77, 209, "8");
  EXPECT_EQ(PenWidthOfLine(matter, 5, 188, right, 188), 0);
  EXPECT_TRUE(HasLine(matter, 5, 134 + 108, right, 134 + 108));  // closed under the last block
  EXPECT_TRUE(HasLine(matter, 909, 134, 909, 242));

  const Recording exhaust = m_print.Draw(m_print.Request(PRINT_HIKAKU_TABLE_AWAY_EXHAUST), 1);
  EXPECT_EQ(TextCallAt(exhaust, 45, 42)->state.font, g_fontGothic24);
  EXPECT_EQ(TextAt(exhaust, 855, 150), "※データは、小数点以下を四捨五入しております。  (kg)");
  EXPECT_EQ(TextAt(exhaust, 845, 42), "大気");
  EXPECT_EQ(TextAt(exhaust, 845, 78), "2009fy - 2023fy");
  EXPECT_EQ(TextAt(exhaust, 845, 114), m_print.NumberText("1") + " 物質1");
  ExpectRight(exhaust, 2855, 108 * 15 + 258, "1/1ページ");
  ExpectCentre(exhaust, 940, 204, "2009fy");
  ExpectCentre(exhaust, 940 + 340, 204, "2023fy");
  EXPECT_EQ(TextAt(exhaust, 169, 258), "会社Ａ");
  ExpectRight(exhaust, 1021, 294, "9");
  ExpectRight(exhaust, 1191, 294, "11");
  EXPECT_EQ(TextAt(exhaust, 1021, 294 + 108), "<none>");
  ExpectCentre(exhaust, 803, 258, "0500");
  EXPECT_EQ(TextAt(exhaust, 755, 294), "金属鉱業");
}

// The increase/decrease comparisons of 2015 (target) against 2023 (base) and 2009.
class IncreasePrintTest : public ::testing::Test {
 protected:
  explicit IncreasePrintTest(std::vector<int> years = {2015, 2023}) : m_print(years) {}
  ComparisonPrint m_print;
};

TEST_F(IncreasePrintTest, EverySubstanceOfTheFacilitiesWithColouredDifferences) {
  m_print.Condition().m_nPref = kHokkaido;
  ASSERT_EQ(m_print.Run(HIKAKU_INCS), JOB_DONE);
  const CTotalDataHikaku& result = m_print.Result();
  const Recording dc = m_print.Draw(m_print.Request(PRINT_HIKAKU_TABLE_INCS), 1);

  EXPECT_EQ(TextAt(dc, 45, 75), "増減比較(事業所別) ( 北海道 )");
  ExpectCentre(dc, 1335, 156, "2015fy");
  ExpectCentre(dc, 1945, 156, "2023fy");
  ExpectCentre(dc, 2555, 156, "増減表( 2015 - 2023 )");
  ExpectRight(dc, 2855, 30 * 56 + 246, "1/1ページ");
  ExpectRight(dc, 770, 246, "4");  // F1 notified four substance lines
  // F1's substance 1: 2015 water 1, 2023 none; landfill 0 against 0.
  ASSERT_EQ(result.GetMatterNumber(0, 0), "1");
  ExpectRight(dc, 1131, 246, "11");
  ExpectRight(dc, 1741, 246, "11");
  const auto water = TextCallAt(dc, 2351 + 100, 246);
  ASSERT_TRUE(water);
  EXPECT_EQ(water->text, "1");
  EXPECT_EQ(water->state.textColor, g_colorPositive);
  const auto landfill = TextCallAt(dc, 2351 + 300, 246);
  ASSERT_TRUE(landfill);
  EXPECT_EQ(landfill->text, "0");
  EXPECT_EQ(landfill->state.textColor, g_colorBlack);
  // After a coloured difference the next text is black again.
  const auto soil = TextCallAt(dc, 2351 + 200, 246);
  ASSERT_TRUE(soil);
  EXPECT_EQ(soil->state.textColor, g_colorBlack);
  // Thick frame of width 4; a thick line where F3 begins.
  EXPECT_EQ(PenWidthOfLine(dc, 5, 150, 2855, 150), 4);
  EXPECT_EQ(PenWidthOfLine(dc, 5, 240 + 5 * 30, 2855, 240 + 5 * 30), 4);
  EXPECT_EQ(PenWidthOfLine(dc, 800, 270, 2855, 270), 0);
}

TEST_F(IncreasePrintTest, OneSubstanceTargetWithoutPresenceTestBaseWithIt) {
  m_print.Condition().m_nPref = kHokkaido;
  m_print.Condition().m_nIncsMatter = 0;  // substance 1
  ASSERT_EQ(m_print.Run(HIKAKU_INCS), JOB_DONE);
  const CTotalDataHikaku& result = m_print.Result();
  ASSERT_EQ(result.GetRowCount(), 2);
  const Recording dc = m_print.Draw(m_print.Request(PRINT_HIKAKU_TABLE_INCS_MATTER), 1);
  EXPECT_EQ(TextAt(dc, 25, 47), "物質別増減比較(事業所別) ( 北海道 )");
  ExpectCentre(dc, 2478, 83, "増減表( 2015 - 2023 )");
  ExpectRight(dc, 2850, 54 * 34 + 137, "1/1ページ");
  EXPECT_EQ(TextAt(dc, 263, 137), "札幌工場");
  ExpectRight(dc, 720, 155, "11");
  ExpectRight(dc, 720 + 124, 155, "1");   // water, target
  ExpectRight(dc, 1474 + 124, 155, "0");  // water, base: present in 2023 with 0
  ExpectRight(dc, 2228 + 124, 155, "1");
  // The target column prints 0 where the target did not report the medium.
  ExpectRight(dc, 720 + 248, 155, "0");
  EXPECT_EQ(PenWidthOfLine(dc, 5, 134, 2850, 134), 2);
  EXPECT_EQ(PenWidthOfLine(dc, 5, 188, 2850, 188), 2);
  EXPECT_TRUE(HasLine(dc, 1352, 80, 1352, 134 + 108));
}

class OldBaseIncreasePrintTest : public IncreasePrintTest {
 protected:
  OldBaseIncreasePrintTest() : IncreasePrintTest({2015, 2009}) {}
};

TEST_F(OldBaseIncreasePrintTest, ABaseNotComparableShowsDashesInBaseAndDifference) {
  m_print.Condition().m_nPref = kTokyo;
  ASSERT_EQ(m_print.Run(HIKAKU_INCS), JOB_DONE);
  const CTotalDataHikaku& result = m_print.Result();
  // F2's substance 9: not comparable with the old list.
  int row = -1;
  int item = -1;
  for (int r = 0; r < result.GetRowCount(); ++r) {
    for (int i = 0; i < result.GetItemCount(r); ++i) {
      if (result.GetMatterNumber(r, i) == "9") row = r, item = i;
    }
  }
  ASSERT_GE(row, 0);
  int line = item;
  for (int r = 0; r < row; ++r) line += std::max(5, result.GetItemCount(r));
  const Recording dc = m_print.Draw(m_print.Request(PRINT_HIKAKU_TABLE_INCS), 1);
  const int y = 246 + 30 * line;
  ExpectRight(dc, 1131, y, "30");
  ExpectRight(dc, 1741, y, "-");
  ExpectRight(dc, 2351, y, "-");
  EXPECT_EQ(TextCallAt(dc, 2351, y)->state.textColor, g_colorBlack);
}

TEST(SameYearPrintTest, PagesOfOneYearKeepTheirOwnColumns) {
  ComparisonPrint print({2015, 2015});
  print.Condition().m_nPref = kHokkaido;
  print.Condition().m_nAwayMatter = 0;  // substance 1
  // The second page lists only F1's first line of substance 1 (10.04).
  print.Stores()[1]->ReplaceRowList({{0, 0, 0}});
  ASSERT_EQ(print.Run(HIKAKU_AWAY), JOB_DONE);
  const Recording dc = print.Draw(print.Request(PRINT_HIKAKU_TABLE_AWAY_MATTER), 1);
  ExpectCentre(dc, 429 + 240, 83, "2015fy");
  ExpectCentre(dc, 909 + 240, 83, "2015fy");
  ExpectRight(dc, 429 + 77, 155, "11");
  ExpectRight(dc, 909 + 77, 155, "10");
}

TEST(NewFormatPrintTest, TheCorporateNumberStandsAboveTheOperatorName) {
  ComparisonPrint print({2023, 2015});
  print.Condition().m_nPref = kHokkaido;
  ASSERT_EQ(print.Run(HIKAKU_AWAY), JOB_DONE);
  const Recording dc = print.Draw(print.Request(PRINT_HIKAKU_TABLE_AWAY), 1);
  ExpectCentre(dc, 135, 165, "法人番号");
  ExpectCentre(dc, 131, 183, "事業者名称");
  EXPECT_EQ(TextAt(dc, 87, 207), "123456789010");
  EXPECT_EQ(TextAt(dc, 87, 225), "会社Ａ");
  EXPECT_EQ(TextAt(dc, 180, 207), "札幌工場");
}

TEST(RegionalPrintTest, EveryRegionOnPagesOfItsOwn) {
  ComparisonPrint print({2015, 2009});
  print.Condition().m_nArea = AREA_PREFECTURE;
  ASSERT_EQ(print.Run(HIKAKU_PAIR), JOB_DONE);
  const CTotalDataHikaku& result = print.Result();
  ASSERT_EQ(result.GetRowCount(), 2);
  // Every substance of the 2015 table (245) on every region: three pages a region.
  ASSERT_EQ(result.GetItemCount(0), 245);
  const COutputSettings request = print.Request(PRINT_HIKAKU_TABLE_PAIR);
  ASSERT_EQ(request.m_nPagesPerGroup, 3);
  ASSERT_EQ(request.m_nPageCount, 6);

  const int right = 340 + 480 * 2;
  const Recording first = print.Draw(request, 1);
  EXPECT_EQ(TextAt(first, 45, 75), "都道府県別 排出先別 排出量 経年比較");
  EXPECT_EQ(TextAt(first, 42, 126), "北海道");
  ExpectRight(first, right, 88, "(kg(ダイオキシン類はmg-TEQ))");
  ExpectRight(first, right, 18 * 100 + 162, "1/6ページ");
  ExpectCentre(first, 340 + 240, 108, "2009fy");
  ExpectCentre(first, 820 + 240, 108, "2015fy");
  ExpectRight(first, 98, 162, print.NumberText("1"));
  EXPECT_EQ(TextAt(first, 102, 162), "物質1");
  // Hokkaido's substance 1: 2015 F1 10.54 + F3 7, 2009 F1 9 + F6 99.
  ExpectRight(first, 820 + 77, 162, "18");
  ExpectRight(first, 340 + 77, 162, "108");
  EXPECT_TRUE(HasLine(first, 40, 159 + 1800, right, 159 + 1800));

  // The region's third page holds its last 45 substances; the fourth starts Tokyo.
  const Recording third = print.Draw(request, 3);
  EXPECT_EQ(TextAt(third, 102, 162), result.GetMatterName(0, 200));
  EXPECT_EQ(TextAt(third, 102, 162 + 18 * 44), result.GetMatterName(0, 244));
  EXPECT_EQ(TextAt(third, 102, 162 + 18 * 45), "<none>");
  EXPECT_TRUE(HasLine(third, 40, 159 + 18 * 45, right, 159 + 18 * 45));
  EXPECT_FALSE(HasLine(third, 40, 159 + 18 * 46, right, 159 + 18 * 46));
  const Recording fourth = print.Draw(request, 4);
  EXPECT_EQ(TextAt(fourth, 42, 126), "東京都");
  EXPECT_EQ(TextAt(fourth, 102, 162), "物質1");
  // Beyond the last region nothing is drawn.
  EXPECT_TRUE(print.Draw(request, 7).Calls().empty());
}

}  // namespace
