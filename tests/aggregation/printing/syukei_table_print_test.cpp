// The printed aggregation tables on the recording context: the page plan of each kind, the
// column geometry of printed column sets, the pages of a destination table, the item pages
// with their 合計 line.
#include <gtest/gtest.h>

#include "../../recording_lookups.h"
#include "../aggregation_fixture.h"
#include "aggregation/CTotalDataSyukeiExhaust.h"
#include "aggregation/CTotalDataSyukeiIndustry.h"
#include "aggregation/printing/syukei_print_columns.h"
#include "aggregation/printing/syukei_print_pages.h"
#include "aggregation/printing/syukei_table_print.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/shared_resources.h"
#include "syukei_print_fixture.h"

using namespace aggregation_test;
using recording_test::HasLine;
using recording_test::HasText;
using recording_test::TextAt;
using recording_test::TextCallAt;
using Recording = platform::RecordingDrawingContext;

namespace {

Recording DrawPage(const ViewPrintState& view, const CTotalDataSyukei& result,
                   const CSearchItem& search) {
  Recording dc(true);
  DrawSyukeiTablePage(view, result, search, dc);
  return dc;
}

// The y of every text drawn at x.
std::vector<int> TextRowsAt(const Recording& dc, int x) {
  std::vector<int> rows;
  for (const auto& call : dc.CallsOf(Recording::Kind::TextOut)) {
    if (call.from.x == x) rows.push_back(call.from.y);
  }
  return rows;
}

// True when a page drew an area's 合計 line.
bool HasTotalLine(const Recording& dc) {
  for (const auto& call : dc.CallsOf(Recording::Kind::TextOut)) {
    if (call.from.x == 46 && call.text == "合計") return true;
  }
  return false;
}

// A destination result by prefecture over a table of `areas` prefectures named "県01",
// "県02", ...; area i has i + 1 in 大気 and one notification.
class ExhaustPrintTest : public ::testing::Test {
 protected:
  void MakeResult(int areas) {
    LoadNumberedTable(m_item.m_mstPref, m_folder.Path() / "pref.csv", areas, "%02d,県%02d");
    m_item.m_nKind = SYUKEI_EXHAUST;
    m_item.m_nArea = AREA_PREFECTURE;
    m_result.SetCondition(&m_item);
    m_result.Create(1, areas);
    for (int area = 0; area < areas; ++area) {
      m_result.Cell(0, area).dAmounts[MEDIUM_AIR] = area + 1;
      m_result.Cell(0, area).nNoticeCount = 1;
    }
    m_result.CalcTotals();
    m_result.m_strUnit = "(kg)";
    FillSyukeiTablePrintInfo(PRINT_SYUKEI_TABLE_EXHAUST, areas, 0, m_settings);
  }

  TemporaryFolder m_folder;
  CSyukeiItem m_item;
  CTotalDataSyukeiExhaust m_result;
  COutputSettings m_settings;
};

}  // namespace

TEST(SyukeiPrintColumns, GeometryOfPrintedColumnSets) {
  struct Case {
    std::array<int, 10> flags;
    int right;
    std::vector<int> x0;
    int release;
    int transfer;
  };
  const Case cases[] = {
      {kAllColumns, 2740, {630, 860, 1090, 1320, 1550, 1780, 2010, 2240, 2470}, 5, 3},
      // 届出数 alone: the table ends after it.
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 670, {}, 0, 0},
      // Nothing: the label column alone.
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 520, {}, 0, 0},
      // 廃棄物 alone, right of the label column.
      {{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, 750, {480}, 0, 1},
      // 大気 and 排出・移動量合計 after 届出数: the overall total is in no group.
      {{1, 1, 0, 0, 0, 0, 0, 0, 0, 1}, 1130, {630, 860}, 1, 0},
  };
  for (const Case& test : cases) {
    const SyukeiPrintColumns columns = LayoutSyukeiPrintColumns(test.flags);
    EXPECT_EQ(columns.right, test.right);
    std::vector<int> x0;
    for (const SyukeiPrintColumn& column : columns.amounts) x0.push_back(column.x0);
    EXPECT_EQ(x0, test.x0);
    EXPECT_EQ(columns.releaseCount, test.release);
    EXPECT_EQ(columns.transferCount, test.transfer);
  }
}

TEST_F(ExhaustPrintTest, HeaderBandOfColumnSets) {
  MakeResult(3);
  CSearchItem search;
  {
    // Every column: captions, group captions and the fills of the three totals.
    const Recording dc = DrawPage(ViewOn(m_settings, 1), m_result, search);
    EXPECT_EQ(TextAt(dc, 595, 174), "届出数");
    EXPECT_EQ(TextAt(dc, 785, 192), "大気");
    EXPECT_EQ(TextAt(dc, 1705, 192), "合計");
    EXPECT_EQ(TextAt(dc, 1935, 192), "下水道");
    EXPECT_EQ(TextAt(dc, 2395, 192), "合計");
    EXPECT_EQ(TextAt(dc, 2625, 160), "排出・移動量");
    EXPECT_EQ(TextAt(dc, 2625, 188), "合計");
    EXPECT_EQ(TextAt(dc, 1245, 156), "排出量");
    EXPECT_EQ(TextAt(dc, 2165, 156), "移動量");
    EXPECT_EQ(TextAt(dc, 280, 174), "都道府県");
    EXPECT_EQ(TextCallAt(dc, 1705, 192)->state.backgroundColor, g_colorSyukeiFill1);
    const auto unit = TextCallAt(dc, 2740, 120);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->text, "(kg)");
    EXPECT_EQ(unit->box.right, 2740);
    std::vector<platform::Rect> headerFills;
    for (const auto& fill : dc.CallsOf(Recording::Kind::FillSolidRect)) {
      if (fill.rect.bottom == 222) headerFills.push_back(fill.rect);
    }
    EXPECT_EQ(headerFills, (std::vector<platform::Rect>{
                               {1590, 186, 1820, 222}, {2280, 186, 2510, 222},
                               {2510, 150, 2740, 222}}));
    EXPECT_TRUE(HasLine(dc, 670, 186, 2510, 186));  // the groups' underline
    EXPECT_TRUE(HasLine(dc, 1820, 150, 1820, 186));  // end of the release group
    EXPECT_TRUE(HasLine(dc, 2510, 150, 2510, 186));  // end of the transfer group
    EXPECT_TRUE(HasLine(dc, 40, 150, 2740, 150));
  }
  {
    // 届出数 alone: no group caption, no underline, the right edge at 670.
    const Recording dc =
        DrawPage(ViewOn(m_settings, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), m_result, search);
    EXPECT_FALSE(HasText(dc, "排出量"));
    EXPECT_FALSE(HasText(dc, "移動量"));
    EXPECT_FALSE(HasLine(dc, 670, 186, 670, 186));
    EXPECT_TRUE(HasLine(dc, 670, 150, 670, 222));
    EXPECT_EQ(TextCallAt(dc, 670, 120)->text, "(kg)");
  }
  {
    // 廃棄物 alone: "移動量" over its one column at 635.
    const Recording dc =
        DrawPage(ViewOn(m_settings, 1, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}), m_result, search);
    EXPECT_EQ(TextAt(dc, 635, 156), "移動量");
    EXPECT_FALSE(HasText(dc, "排出量"));
    EXPECT_FALSE(HasText(dc, "届出数"));
    EXPECT_EQ(TextAt(dc, 635, 192), "廃棄物");
    EXPECT_TRUE(HasLine(dc, 520, 186, 750, 186));
    EXPECT_EQ(TextAt(dc, 744, 228), "0");
  }
}

TEST_F(ExhaustPrintTest, TwentyFiveAreasOnTwoPages) {
  MakeResult(25);
  EXPECT_EQ(m_settings.m_nPageCount, 2);
  CSearchItem search;
  const Recording first = DrawPage(ViewOn(m_settings, 1), m_result, search);
  EXPECT_EQ(TextRowsAt(first, 46).size(), 24u);
  EXPECT_EQ(TextAt(first, 46, 228), "県01");
  EXPECT_EQ(TextAt(first, 46, 228 + 72 * 23), "県24");
  EXPECT_EQ(TextAt(first, 2740, 1956), "1/2ページ");
  EXPECT_TRUE(HasLine(first, 40, 1950, 2740, 1950));

  const Recording second = DrawPage(ViewOn(m_settings, 2), m_result, search);
  EXPECT_EQ(TextRowsAt(second, 46), std::vector<int>{228});
  EXPECT_EQ(TextAt(second, 46, 228), "県25");
  // Its amount line and 割合 line: count, 大気 25 and its share, the overall total's 100.0.
  EXPECT_EQ(TextAt(second, 664, 228), "1");
  EXPECT_EQ(TextAt(second, 595, 264), "-");
  EXPECT_EQ(TextAt(second, 360, 264), "割合(%)");
  EXPECT_EQ(TextAt(second, 894, 228), "25");
  EXPECT_EQ(TextAt(second, 894, 264), "100.0");
  EXPECT_EQ(TextAt(second, 1124, 264), "0.0");
  EXPECT_EQ(TextAt(second, 2734, 264), "100.0");
  const auto pageNumber = TextCallAt(second, 2740, 1956);
  ASSERT_TRUE(pageNumber);
  EXPECT_EQ(pageNumber->text, "2/2ページ");
  EXPECT_EQ(pageNumber->box.right, 2740);
  EXPECT_EQ(TextAt(second, 2740, 75), "2026/12/14");
  // One block: the line between its two lines, the thick line below it, the outer edges.
  EXPECT_TRUE(HasLine(second, 340, 258, 2740, 258));
  EXPECT_TRUE(HasLine(second, 340, 258, 340, 294));
  EXPECT_TRUE(HasLine(second, 40, 294, 2740, 294));
  EXPECT_TRUE(HasLine(second, 40, 222, 40, 294));
  EXPECT_TRUE(HasLine(second, 2740, 222, 2740, 294));
  for (const auto& line : second.CallsOf(Recording::Kind::Line)) {
    if (line.from == platform::Point{40, 294}) {
      EXPECT_EQ(line.state.penWidth, 4);
    }
  }
  // The total columns of both lines stand on their fills.
  EXPECT_EQ(TextCallAt(second, 2734, 228)->state.backgroundColor, g_colorSyukeiFill3);
  EXPECT_EQ(TextCallAt(second, 2734, 264)->state.backgroundColor, g_colorSyukeiFill3);
}

TEST_F(ExhaustPrintTest, AreaNamesFollowTheirCellsThroughASort) {
  MakeResult(25);
  m_result.Sort(SYUKEI_EXHAUST, -1, COLUMN_AIR);
  CSearchItem search;
  const Recording first = DrawPage(ViewOn(m_settings, 1), m_result, search);
  EXPECT_EQ(TextAt(first, 46, 228), "県25");
  EXPECT_EQ(TextAt(first, 894, 228), "25");
  const Recording second = DrawPage(ViewOn(m_settings, 2), m_result, search);
  EXPECT_EQ(TextAt(second, 46, 228), "県01");
  EXPECT_EQ(TextAt(second, 894, 228), "1");
}

TEST(SyukeiTablePages, ExactMultiplesLeaveNoPageWithItsHeaderAlone) {
  // Destination kind: 24 and 48 areas fill one and two pages exactly.
  for (const int areas : {1, 24, 25, 48, 49}) {
    COutputSettings settings;
    FillSyukeiTablePrintInfo(PRINT_SYUKEI_TABLE_EXHAUST, areas, 0, settings);
    EXPECT_EQ(settings.m_nPageCount, (areas - 1) / 24 + 1);
    for (int page = 1; page <= settings.m_nPageCount; ++page) {
      EXPECT_GT(PlanSyukeiTablePage(settings, page, areas, 0).lineCount, 0) << areas;
    }
  }
  // Item kinds: every page holds items or the area's 合計, the 合計 comes once per area
  // after its last item, and it never reaches the line of the page number.
  for (const int kind : {PRINT_SYUKEI_TABLE_INDUSTRY, PRINT_SYUKEI_TABLE_MATTER}) {
    const int lines = SyukeiTableLinesPerPage(kind);
    const int pageNumberY = lines * 36 + 228;
    for (int items = 0; items <= 150; ++items) {
      COutputSettings settings;
      FillSyukeiTablePrintInfo(kind, 2, items, settings);
      ASSERT_EQ(settings.m_nPageCount, 2 * settings.m_nPagesPerGroup);
      int shown = 0;
      int totals = 0;
      for (int page = 1; page <= settings.m_nPageCount; ++page) {
        const SyukeiTablePage plan = PlanSyukeiTablePage(settings, page, 2, 200);
        EXPECT_TRUE(plan.lineCount > 0 || plan.hasTotal) << kind << " " << items << " " << page;
        EXPECT_EQ(plan.firstLine, plan.area == 0 ? shown : shown - items);
        shown += plan.lineCount;
        if (plan.hasTotal) {
          ++totals;
          EXPECT_EQ(shown, items * (plan.area + 1));
          EXPECT_LE(228 + 36 * plan.lineCount + 30, pageNumberY);
        }
      }
      EXPECT_EQ(shown, 2 * items);
      EXPECT_EQ(totals, 2);
    }
  }
  // Outside the print: nothing.
  COutputSettings settings;
  FillSyukeiTablePrintInfo(PRINT_SYUKEI_TABLE_MATTER, 1, 10, settings);
  const SyukeiTablePage outside = PlanSyukeiTablePage(settings, 2, 1, 10);
  EXPECT_EQ(outside.lineCount, 0);
  EXPECT_FALSE(outside.hasTotal);
}

using ItemPrintTest = FixtureAggregationTest;

TEST_F(ItemPrintTest, SubstanceTableWithADioxinItemAndItsTotal) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_NATION);
  // Dioxins first (500 mg-TEQ in 大気, here 5,000,000), then substance 1 (13.5 kg).
  result.Sort(SYUKEI_MATTER, -1, SORT_UNIT_FLAG);
  result.Cell(0, 0).dAmounts[MEDIUM_AIR] = 5000000;
  result.CalcTotals();
  COutputSettings settings;
  FillSyukeiTablePrintInfo(PRINT_SYUKEI_TABLE_MATTER, result.GetAreaCount(), 2, settings);
  EXPECT_EQ(settings.m_nPageCount, 1);
  const Recording dc = DrawPage(ViewOn(settings, 1), result, m_store.GetSearchItem());
  EXPECT_EQ(TextAt(dc, 44, 174), "全国(全データ)");
  EXPECT_EQ(TextAt(dc, 138, 228), "167(  -)");
  EXPECT_EQ(TextCallAt(dc, 138, 228)->box.right, 138);
  EXPECT_EQ(TextAt(dc, 142, 228), "ダイオキシン類");
  EXPECT_EQ(TextAt(dc, 894, 228), "5,000,000");
  EXPECT_EQ(TextAt(dc, 142, 264), "物質1");
  EXPECT_EQ(TextAt(dc, 894, 264), "14");
  // 合計: 5,000,000 mg-TEQ add 5 kg to 13.5 kg.
  EXPECT_EQ(TextAt(dc, 46, 300), "合計");
  EXPECT_EQ(TextAt(dc, 894, 300), "19");
  EXPECT_EQ(TextAt(dc, 664, 300), "3");
  EXPECT_EQ(TextCallAt(dc, 2734, 300)->state.backgroundColor, g_colorSyukeiFill3);
  // The total band: thick above and below, the page number far below.
  EXPECT_TRUE(HasLine(dc, 40, 294, 2740, 294));
  EXPECT_TRUE(HasLine(dc, 40, 330, 2740, 330));
  EXPECT_TRUE(HasLine(dc, 40, 222, 40, 330));
  EXPECT_EQ(TextAt(dc, 2740, 1956), "1/1ページ");
  EXPECT_EQ(TextCallAt(dc, 228, 228), std::nullopt);
}

TEST_F(ItemPrintTest, SubstancePagesOfFortySevenAndFortyEightItems) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_PREFECTURE);
  ASSERT_GE(result.GetCols(), 48);
  {
    COutputSettings settings;
    FillSyukeiTablePrintInfo(PRINT_SYUKEI_TABLE_MATTER, result.GetAreaCount(), 47, settings);
    EXPECT_EQ(settings.m_nPageCount, result.GetAreaCount());
    const Recording dc = DrawPage(ViewOn(settings, 2), result, m_store.GetSearchItem());
    EXPECT_EQ(TextAt(dc, 44, 174), "東京都");
    EXPECT_EQ(TextRowsAt(dc, 142).size(), 47u);
    EXPECT_EQ(TextAt(dc, 46, 228 + 36 * 47), "合計");
    EXPECT_EQ(TextAt(dc, 2740, 1956), "2/3ページ");
  }
  {
    COutputSettings settings;
    FillSyukeiTablePrintInfo(PRINT_SYUKEI_TABLE_MATTER, result.GetAreaCount(), 48, settings);
    EXPECT_EQ(settings.m_nPagesPerGroup, 2);
    EXPECT_EQ(settings.m_nPageCount, 6);
    const Recording full = DrawPage(ViewOn(settings, 3), result, m_store.GetSearchItem());
    EXPECT_EQ(TextAt(full, 44, 174), "東京都");
    EXPECT_EQ(TextRowsAt(full, 142).size(), 48u);
    EXPECT_FALSE(HasTotalLine(full));
    EXPECT_TRUE(HasLine(full, 40, 222 + 36 * 48, 2740, 222 + 36 * 48));
    // The 合計 alone on the area's second page, at the top of its body.
    const Recording total = DrawPage(ViewOn(settings, 4), result, m_store.GetSearchItem());
    EXPECT_EQ(TextAt(total, 44, 174), "東京都");
    EXPECT_TRUE(TextRowsAt(total, 142).empty());
    EXPECT_EQ(TextAt(total, 46, 228), "合計");
    EXPECT_EQ(TextAt(total, 2740, 1956), "4/6ページ");
    EXPECT_TRUE(HasLine(total, 40, 222, 2740, 222));
    EXPECT_TRUE(HasLine(total, 40, 258, 2740, 258));
  }
}

TEST(IndustryPrint, TotalOfAFullPageGoesToTheNextPage) {
  TemporaryFolder folder;
  CSyukeiItem item;
  CTotalDataSyukeiIndustry result;
  MakeIndustryResult(folder.Path(), 47, item, result);
  COutputSettings settings;
  FillSyukeiTablePrintInfo(PRINT_SYUKEI_TABLE_INDUSTRY, 1, 47, settings);
  ASSERT_EQ(settings.m_nPageCount, 2);
  CSearchItem search;

  const Recording full = DrawPage(ViewOn(settings, 1), result, search);
  EXPECT_EQ(TextAt(full, 44, 174), "全国(全データ)");
  EXPECT_EQ(TextAt(full, 46, 228), "0001 業種001");
  EXPECT_EQ(TextAt(full, 46, 228 + 36 * 46), "0047 業種047");
  EXPECT_FALSE(HasTotalLine(full));
  EXPECT_EQ(TextAt(full, 2740, 1920), "1/2ページ");
  EXPECT_TRUE(HasLine(full, 40, 1914, 2740, 1914));
  // On the page of the 合計 alone, the sum 1 + ... + 47 = 1128.
  const Recording total = DrawPage(ViewOn(settings, 2), result, search);
  EXPECT_EQ(TextAt(total, 46, 228), "合計");
  EXPECT_EQ(TextAt(total, 894, 228), "1,128");
  EXPECT_EQ(TextAt(total, 2740, 1920), "2/2ページ");
}
