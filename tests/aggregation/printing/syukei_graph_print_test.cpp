// The printed aggregation graphs on the recording context: the pages of the bar graphs and
// their segments, the pie page, the page frame inside the portrait page, and the shared
// button-face colour restored after every page, also when a page fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "../../recording_lookups.h"
#include "../aggregation_fixture.h"
#include "aggregation/CSyukeiGraphModel.h"
#include "aggregation/CTotalDataSyukeiIndustry.h"
#include "aggregation/printing/syukei_graph_print.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/shared_resources.h"
#include "syukei_print_fixture.h"

using namespace aggregation_test;
using recording_test::HasText;
using recording_test::TextAt;
using recording_test::TextCallAt;
using Recording = platform::RecordingDrawingContext;

namespace {

Recording DrawPage(const ViewPrintState& view, const CTotalDataSyukei& result) {
  Recording dc(true);
  DrawSyukeiGraphPage(view, result, dc);
  return dc;
}

// The print request the graph window makes for `bars` bars an area.
COutputSettings GraphRequest(const CTotalDataSyukei& result, int bars) {
  Recording measuring;
  CSyukeiGraphModel model;
  model.SetResult(result, measuring, bars);
  COutputSettings settings;
  model.GetPrintInfo(settings);
  return settings;
}

// The bar segments of a page (rectangles right of the plot's left edge), in drawing order.
std::vector<Recording::Call> Segments(const Recording& dc) {
  std::vector<Recording::Call> segments;
  for (const auto& call : dc.CallsOf(Recording::Kind::Rectangle)) {
    if (call.rect.left >= 902) segments.push_back(call);
  }
  return segments;
}

// Texts right-aligned at x, top to bottom.
std::vector<std::string> TextsAt(const Recording& dc, int x) {
  std::vector<std::string> texts;
  for (const auto& call : dc.CallsOf(Recording::Kind::TextOut)) {
    if (call.from.x == x) texts.push_back(call.text);
  }
  return texts;
}

// A context whose filled rectangles fail, as a drawing that runs out of memory would.
class FailingContext : public Recording {
 public:
  FailingContext() : Recording(true) {}
  void FillSolidRect(const platform::Rect&, platform::Color) override {
    throw std::runtime_error("drawing failed");
  }
};

using GraphPrintTest = FixtureAggregationTest;

}  // namespace

TEST_F(GraphPrintTest, SubstanceBarsOfSixtyOneItemsTakeTwoPagesAnArea) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_PREFECTURE);
  ASSERT_EQ(result.GetAreaCount(), 3);
  // The first item of 東京都 (row 1) gets amounts of its own; the largest bar of the result
  // is 10000 kg (the scale of every page).
  CSyukeiCell& first = result.Cell(1, 0);
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) first.dAmounts[medium] = 0;
  first.dAmounts[MEDIUM_AIR] = 2500;
  first.dAmounts[MEDIUM_WATER] = 1234.5;
  first.dAmounts[MEDIUM_WASTE] = 6265.5;
  result.CalcTotals();
  const COutputSettings settings = GraphRequest(result, 61);
  ASSERT_EQ(settings.m_nPageCount, 6);

  const Recording tokyo = DrawPage(ViewOn(settings, 3), result);
  EXPECT_EQ(TextAt(tokyo, 110, 205), "東京都");
  // The mixed unit label ends before the legend's first square.
  const auto unit = TextCallAt(tokyo, 410, 204);
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->text, "(kg(ダイオキシン類はmg-TEQ))");
  EXPECT_LT(unit->box.right, 900);
  const auto legend = tokyo.CallsOf(Recording::Kind::FillSolidRect);
  EXPECT_TRUE(std::any_of(legend.begin(), legend.end(), [](const auto& fill) {
    return fill.rect == platform::Rect{900, 203, 930, 233} && fill.color == 0x8080FFu;
  }));
  EXPECT_EQ(TextAt(tokyo, 940, 204), "大気");
  EXPECT_EQ(TextsAt(tokyo, 899 - 3).size(), 60u);
  // Segments of the first bar: truncated 996 x amount / 10000 each, side by side from 902, the
  // whole scale spanning the plot from 900 to 1900 inside its frame.
  const auto segments = Segments(tokyo);
  ASSERT_GE(segments.size(), 3u);
  EXPECT_EQ(segments[0].rect, (platform::Rect{902, 245, 1151, 275}));
  EXPECT_EQ(segments[0].state.brushColor, 0x8080FFu);
  EXPECT_EQ(segments[1].rect, (platform::Rect{1151, 245, 1273, 275}));
  EXPECT_EQ(segments[2].rect, (platform::Rect{1273, 245, 1897, 275}));
  EXPECT_EQ(segments[2].state.brushColor, 0xFF9999u);
  EXPECT_EQ(TextAt(tokyo, 896, 244), "10,000");

  // Page 4: the 61st substance of 東京都 alone, on the same scale.
  const Recording rest = DrawPage(ViewOn(settings, 4), result);
  EXPECT_EQ(TextAt(rest, 110, 205), "東京都");
  EXPECT_EQ(TextsAt(rest, 896).size(), 1u);
  EXPECT_EQ(TextAt(rest, 1890, 2760), "4/6ページ");
  for (const int page : {2, 6}) {
    EXPECT_EQ(TextsAt(DrawPage(ViewOn(settings, page), result), 896).size(), 1u) << page;
  }
}

TEST_F(GraphPrintTest, NothingReleasedDrawsNoSegmentsButEveryRow) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_NATION);
  for (int col = 0; col < result.GetCols(); ++col) {
    for (double& amount : result.Cell(0, col).dAmounts) amount = 0;
  }
  result.CalcTotals();
  const COutputSettings settings = GraphRequest(result, 3);
  const Recording dc = DrawPage(ViewOn(settings, 1), result);
  EXPECT_TRUE(Segments(dc).empty());
  EXPECT_EQ(TextsAt(dc, 896), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_TRUE(HasText(dc, "物質1"));
}

TEST(IndustryGraphPrint, BarsContinueOnTheNextPageInsteadOfRunningOffIt) {
  TemporaryFolder folder;
  CSyukeiItem item;
  CTotalDataSyukeiIndustry result;
  MakeIndustryResult(folder.Path(), 100, item, result);
  const COutputSettings settings = GraphRequest(result, 100);
  ASSERT_EQ(settings.m_nPageCount, 3);
  int bars = 0;
  for (int page = 1; page <= 3; ++page) {
    const Recording dc = DrawPage(ViewOn(settings, page), result);
    const auto segments = Segments(dc);
    bars += static_cast<int>(segments.size());
    for (const auto& segment : segments) EXPECT_LE(segment.rect.bottom, 2860 - 100);
    if (page == 3) {
      // Items 95 to 100: industry 100 spans the whole scale and ends inside the plot's frame.
      ASSERT_EQ(segments.size(), 6u);
      EXPECT_EQ(segments.back().rect, (platform::Rect{902, 445, 1898, 475}));
      EXPECT_EQ(recording_test::PlotFrame(dc).right, 1900);
      EXPECT_TRUE(HasText(dc, "業種095"));
    }
  }
  EXPECT_EQ(bars, 100);
}

TEST_F(GraphPrintTest, PieOfTheWholeCountryOnOnePage) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_EXHAUST, AREA_NATION);
  const COutputSettings settings = GraphRequest(result, 1);
  ASSERT_EQ(settings.m_nPageCount, 1);
  result.m_strTitle2 = "排出年度：2023年度";
  const Recording dc = DrawPage(ViewOn(settings, 1), result);
  const auto sectors = dc.CallsOf(Recording::Kind::Pie);
  ASSERT_FALSE(sectors.empty());
  for (const auto& sector : sectors) {
    EXPECT_EQ(sector.rect, (platform::Rect{600, 500, 1400, 1300}));
  }
  // The unit label heads the legend's amounts, below every slice label.
  const auto unit = TextCallAt(dc, 650, 1460);
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->text, "(kg)");
  for (const auto& text : dc.CallsOf(Recording::Kind::TextOut)) {
    if (text.text.find('%') != std::string::npos) {
      EXPECT_LT(text.box.bottom, unit->box.top);
    }
  }
  EXPECT_EQ(TextAt(dc, 45, 75), result.m_strTitle1);
  EXPECT_EQ(TextAt(dc, 45, 110), "排出年度：2023年度");
  // Date and page number stand inside the portrait page.
  for (const auto& frame : {TextCallAt(dc, 1890, 75), TextCallAt(dc, 1890, 2760)}) {
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->box.right, 1890);
    EXPECT_LE(frame->box.bottom, 2860);
    EXPECT_EQ(frame->state.font, g_fontGothic33);
  }
  EXPECT_EQ(TextAt(dc, 1890, 2760), "1/1ページ");
}

TEST_F(GraphPrintTest, ButtonFaceIsWhiteForThePageAndRestoredAfterItAlsoOnFailure) {
  const platform::Color screenFace = g_colorBtnFace;
  ASSERT_NE(screenFace, g_colorWhite);
  CTotalDataSyukei& result = Aggregate(SYUKEI_INDUSTRY, AREA_PREFECTURE);
  const COutputSettings settings = GraphRequest(result, 3);
  for (int page = 1; page <= settings.m_nPageCount; ++page) {
    const Recording dc = DrawPage(ViewOn(settings, page), result);
    const auto fills = dc.CallsOf(Recording::Kind::FillSolidRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front().color, g_colorWhite);  // the block's background
    EXPECT_EQ(g_colorBtnFace, screenFace) << page;
    EXPECT_EQ(dc.State(), Recording(true).State()) << page;
  }
  FailingContext failing;
  EXPECT_THROW(DrawSyukeiGraphPage(ViewOn(settings, 1), result, failing), std::runtime_error);
  EXPECT_EQ(g_colorBtnFace, screenFace);
}

// On paper the button face is white everywhere, also after the screen has drawn its graphs:
// the pie's labels stand on white, and the bar plot, filled white, keeps a visible grey frame.
TEST_F(GraphPrintTest, OnPaperTheLabelsStandOnWhiteAndThePlotIsFramedInGrey) {
  CTotalDataSyukei& pies = Aggregate(SYUKEI_EXHAUST, AREA_NATION);
  {
    Recording screen;
    CSyukeiGraphModel model;
    model.SetResult(pies, screen, 1);
    model.SetVisibleSize(800, 600);
    model.Draw(screen);
  }
  const Recording piePage = DrawPage(ViewOn(GraphRequest(pies, 1), 1), pies);
  int labels = 0;
  for (const auto& text : piePage.CallsOf(Recording::Kind::TextOut)) {
    if (text.text.find('%') == std::string::npos) continue;
    EXPECT_EQ(text.state.backgroundColor, g_colorWhite) << text.text;
    ++labels;
  }
  EXPECT_GT(labels, 0);

  CTotalDataSyukei& bars = Aggregate(SYUKEI_INDUSTRY, AREA_NATION);
  const Recording barPage = DrawPage(ViewOn(GraphRequest(bars, 3), 1), bars);
  // The plot: from x 800 of the block at (100, 200) to its right edge, three rows of 40.
  const platform::Rect plot{900, 240, 1900, 360};
  const auto fills = barPage.CallsOf(Recording::Kind::FillSolidRect);
  EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](const auto& fill) {
    return fill.rect == plot && fill.color == g_colorWhite;
  }));
  const auto frames = barPage.CallsOf(Recording::Kind::Rectangle);
  EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const auto& frame) {
    return frame.rect == plot && frame.state.nullBrush && frame.state.penColor == 0x808080u;
  }));
  EXPECT_TRUE(barPage.CallsOf(Recording::Kind::Edge).empty());
}
