// The aggregation graph models drawn on the recording context: pie slices, label places and
// leader lines, the empty pie, negative amounts, and the stacked bars on their common scale.
#include <gtest/gtest.h>

#include <algorithm>

#include "../recording_lookups.h"
#include "aggregation/CTotalDataSyukeiExhaust.h"
#include "aggregation/CTotalGraphSyukeiBar.h"
#include "aggregation/CTotalGraphSyukeiCircle.h"
#include "aggregation_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"

using namespace aggregation_test;
using platform::Point;
using platform::Rect;
using Kind = platform::RecordingDrawingContext::Kind;
using Call = platform::RecordingDrawingContext::Call;

namespace {

const char* const kNames[MEDIUM_COUNT] = {"大気", "水域", "土壌", "埋立", "下水道", "廃棄物"};

class TotalGraphSyukeiTest : public AggregatedStoreTest {
 protected:
  // The pie of area 0 (北海道) with the given amounts, bound for the screen.
  CTotalGraphSyukeiCircle& Pie(std::initializer_list<double> amounts) {
    auto& result = static_cast<CTotalDataSyukeiExhaust&>(Aggregate(SYUKEI_EXHAUST, AREA_PREFECTURE));
    SetAmounts(result.Cell(0, 0), amounts);
    result.CalcTotals();
    platform::RecordingDrawingContext measuring;
    m_pie.SetData(measuring, result, 0, kNames, ScreenPieGraphStyle());
    return m_pie;
  }

  static std::vector<Call> PiesIn(const platform::RecordingDrawingContext& dc) {
    return dc.CallsOf(Kind::Pie);
  }

  static bool HasText(const platform::RecordingDrawingContext& dc, const std::string& text) {
    const auto texts = dc.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
  }

  CTotalGraphSyukeiCircle m_pie;
};

}  // namespace

TEST_F(TotalGraphSyukeiTest, PieSlicesLabelsAndLeaderLines) {
  CTotalGraphSyukeiCircle& pie = Pie({50, 25, 0, 0, 25, 0});
  platform::RecordingDrawingContext dc;
  const Point origin{10, 20};
  pie.Draw(dc, origin, ScreenPieGraphStyle());

  // The block 630 x 320 at the origin, the pie of radius 100 around (400, 165) from it.
  EXPECT_EQ(dc.CallsOf(Kind::FillSolidRect).front().rect, (Rect{10, 20, 640, 340}));
  const std::vector<Call> pies = PiesIn(dc);
  ASSERT_EQ(pies.size(), 3u);
  const Rect square{310, 85, 510, 285};
  struct Slice {
    platform::Color color;
    Point end;    // the sector runs counter-clockwise from its end back to its start
    Point start;
  };
  const Slice slices[] = {{0x8080FF, {410, 284}, {410, 85}},
                          {0x660066, {311, 185}, {410, 284}},
                          {0x663399, {410, 86}, {311, 185}}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pies[i].rect, square);
    EXPECT_EQ(pies[i].state.brushColor, slices[i].color);
    EXPECT_EQ(pies[i].from, slices[i].end);
    EXPECT_EQ(pies[i].to, slices[i].start);
  }

  // Labels only for amounts: 大気 in the slot at 95 degrees (right of the centre, so it starts
  // there), 水域 at 242 and 下水道 at 310 degrees (left, so they end at their anchors).
  EXPECT_EQ(pie.m_ptLabel[MEDIUM_AIR], (Point{534, 176}));
  EXPECT_EQ(pie.m_ptLabel[MEDIUM_WATER], (Point{281, 228}));
  EXPECT_EQ(pie.m_ptLabel[MEDIUM_SEWAGE], (Point{297, 79}));
  const auto texts = dc.Texts();
  const auto label = [&](const std::string& text) {
    return std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
  };
  ASSERT_NE(label("大気 50.0%"), texts.end());
  EXPECT_EQ(label("大気 50.0%")->box, (Rect{544, 196, 604, 208}));
  EXPECT_EQ(label("水域 25.0%")->box, (Rect{231, 248, 291, 260}));
  EXPECT_EQ(label("下水道 25.0%")->box, (Rect{235, 99, 307, 111}));
  EXPECT_EQ(label("土壌 0.0%"), texts.end());
  EXPECT_EQ(label("廃棄物 0.0%"), texts.end());

  // Each label is underlined to its far end and led to 0.9 of the radius on its slice.
  std::vector<std::pair<Point, Point>> lines;
  for (const Call& call : dc.CallsOf(Kind::Line)) {
    if (call.state.penColor == g_colorBlack) lines.emplace_back(call.from, call.to);
  }
  const std::vector<std::pair<Point, Point>> expected = {
      {{604, 210}, {544, 210}}, {{544, 210}, {499, 185}},  // 大気
      {{231, 262}, {291, 262}}, {{291, 262}, {347, 248}},  // 水域
      {{235, 113}, {307, 113}}, {{307, 113}, {347, 122}},  // 下水道
  };
  EXPECT_EQ(lines, expected);

  // The legend: six squares and the amounts with separators; the etched frame in grey.
  EXPECT_TRUE(HasText(dc, "50"));
  EXPECT_TRUE(HasText(dc, "全国(全データ)") || HasText(dc, "北海道"));
  EXPECT_EQ(dc.State(), platform::DrawingState());
}

TEST_F(TotalGraphSyukeiTest, PieWithoutAmountsIsAnEmptyCircleWithItsLegend) {
  CTotalGraphSyukeiCircle& pie = Pie({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(pie.m_bEmpty, 1);
  platform::RecordingDrawingContext dc;
  pie.Draw(dc, {0, 0}, ScreenPieGraphStyle());
  EXPECT_TRUE(PiesIn(dc).empty());
  const std::vector<Call> circles = dc.CallsOf(Kind::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].rect, (Rect{300, 65, 500, 265}));
  EXPECT_EQ(circles[0].state.brushColor, 0xFFFFFFu);
  int zeros = 0;
  for (const auto& text : dc.Texts()) {
    EXPECT_EQ(text.text.find('%'), std::string::npos) << text.text;
    zeros += text.text == "0";
  }
  EXPECT_EQ(zeros, MEDIUM_COUNT);
  for (const Call& line : dc.CallsOf(Kind::Line)) {
    EXPECT_NE(line.state.penColor, g_colorBlack) << "a leader line";
  }
}

TEST_F(TotalGraphSyukeiTest, NegativeAmountsAndThinSlicesNeverBreakThePie) {
  struct PieCase {
    std::initializer_list<double> amounts;
    std::vector<double> shares;
    std::vector<platform::Color> sectors;  // brush colours of the sectors drawn, in order
    int labels;
  };
  const PieCase cases[] = {
      // A negative amount counts as 0: the others fill the whole pie, without its label.
      {{-10, 30, 0, 0, 10, 0}, {0, 75, 0, 0, 25, 0}, {0x660066, 0x663399}, 2},
      // A negative total leaves nothing to show.
      {{-10, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {}, 0},
      // The last slice is too thin for its two rays to differ: it must not fill the pie;
      // its label still shows. The large slice that fills almost all of it is drawn.
      {{99.89, 0, 0, 0, 0, 0.11}, {99.89, 0, 0, 0, 0, 0.11}, {0x8080FF}, 2},
      // 0.1 percent or less draws no sector, but its label.
      {{99.9, 0.1, 0, 0, 0, 0}, {99.9, 0.1, 0, 0, 0, 0}, {0x8080FF}, 2},
  };
  for (const PieCase& test : cases) {
    CTotalGraphSyukeiCircle& pie = Pie(test.amounts);
    SCOPED_TRACE(testing::Message() << "first amount " << *test.amounts.begin());
    EXPECT_EQ(std::vector<double>(pie.m_dShare, pie.m_dShare + MEDIUM_COUNT), test.shares);
    platform::RecordingDrawingContext dc;
    pie.Draw(dc, {0, 0}, ScreenPieGraphStyle());
    std::vector<platform::Color> sectors;
    for (const Call& call : PiesIn(dc)) sectors.push_back(call.state.brushColor);
    EXPECT_EQ(sectors, test.sectors);
    int labels = 0;
    for (const auto& text : dc.Texts()) labels += text.text.find('%') != std::string::npos;
    EXPECT_EQ(labels, test.labels);
  }
}

// A label's share is the table's 割合: 45.25 and 45.65 round half away from zero to 45.3 and
// 45.7, where printing the two-decimal share at one decimal gave 45.2 and 45.6.
TEST_F(TotalGraphSyukeiTest, PieLabelsRoundTheirSharesAsTheTableDoes) {
  CTotalGraphSyukeiCircle& pie = Pie({45.25, 0, 0, 0, 9.1, 45.65});
  const auto& result = static_cast<const CTotalDataSyukeiExhaust&>(Result(m_store));
  platform::RecordingDrawingContext dc;
  pie.Draw(dc, {0, 0}, ScreenPieGraphStyle());
  EXPECT_TRUE(HasText(dc, "大気 45.3%"));
  EXPECT_TRUE(HasText(dc, "下水道 9.1%"));
  EXPECT_TRUE(HasText(dc, "廃棄物 45.7%"));
  EXPECT_EQ(result.GetShareText(0, COLUMN_AIR), "45.3");
  EXPECT_EQ(result.GetShareText(0, COLUMN_WASTE), "45.7");
}

TEST(TotalGraphSyukeiCircleSlots, LabelSlotsPerQuarterStayInTheirTable) {
  struct SlotCase {
    double middles[MEDIUM_COUNT];
    int slots[MEDIUM_COUNT];
  };
  const SlotCase cases[] = {
      // One slice in a quarter: before its middle the first slot, else the third.
      {{30, 200, 360, 360, 360, 360}, {0, 10, 15, 16, 17, 18}},
      {{60, 250, 360, 360, 360, 360}, {2, 12, 15, 16, 17, 18}},
      // Two slices: the first slot, then the fourth (second middle at or after the quarter's
      // middle) or the second.
      {{10, 50, 100, 120, 300, 359}, {0, 3, 5, 6, 15, 18}},
      {{10, 40, 100, 160, 300, 310}, {0, 1, 5, 8, 15, 16}},
      // Five in one quarter take its five slots.
      {{0, 0, 0, 0, 0, 180}, {0, 1, 2, 3, 4, 10}},
      // Six in the last quarter (only sums above 100 percent could give it) stay in it.
      {{280, 290, 300, 310, 320, 330}, {15, 16, 17, 18, 19, 19}},
  };
  for (const SlotCase& test : cases) {
    int slots[MEDIUM_COUNT] = {-1, -1, -1, -1, -1, -1};
    CTotalGraphSyukeiCircle::AssignLabelSlots(test.middles, slots);
    EXPECT_EQ(std::vector<int>(slots, slots + MEDIUM_COUNT),
              std::vector<int>(test.slots, test.slots + MEDIUM_COUNT));
  }
}

TEST_F(TotalGraphSyukeiTest, BarsShareOneScaleAcrossTheResult) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_INDUSTRY, AREA_NATION);
  SetAmounts(result.Cell(0, 0), {100, 50, 0, 0, 25, 25});
  SetAmounts(result.Cell(0, 1), {-30, 60, 0, 0, 0, 0});
  SetAmounts(result.Cell(0, 2), {1000, 0, 0, 0, 0, 0});
  result.CalcTotals();
  const int col0Record = result.Cell(0, 0).nMasterRecord;

  // The largest bar is in the third cell, beyond the two shown: it sets the scale all the same.
  SyukeiGraphStyle style = ScreenBarGraphStyle(result, 2);
  EXPECT_EQ(style.blockRect, (Rect{0, 0, 900, 90}));
  EXPECT_EQ(style.barMaximum, 1000);
  style.barMaximum = 200;  // as if the third cell did not exist

  CTotalGraphSyukeiBar bar;
  bar.SetData(result, 0);
  platform::RecordingDrawingContext dc;
  bar.Draw(dc, {10, 0}, style);

  // Plot area 310..910 from y 20 in a frame 2 pixels thick: the whole scale spans the 596
  // pixels inside it, from 312 to 908. Row 0 at y 25..35, row 1 at 45..55, no row 2; the
  // largest bar ends inside the frame, less what truncation drops.
  EXPECT_EQ(recording_test::PlotFrame(dc), (Rect{310, 20, 910, 60}));
  std::vector<Rect> segments;
  std::vector<platform::Color> colours;
  for (const Call& call : dc.CallsOf(Kind::Rectangle)) {
    segments.push_back(call.rect);
    colours.push_back(call.state.brushColor);
  }
  const std::vector<Rect> expected = {{312, 25, 610, 35}, {610, 25, 759, 35}, {759, 25, 833, 35},
                                      {833, 25, 907, 35}, {312, 45, 490, 55}};
  EXPECT_EQ(segments, expected);
  EXPECT_EQ(colours, (std::vector<platform::Color>{0x8080FF, 0x660066, 0x663399, 0xFF9999,
                                                   0x660066}));

  // Title, legend, unit, and per row the code, the name and the overall total.
  EXPECT_TRUE(HasText(dc, "全国(全データ)"));
  EXPECT_TRUE(HasText(dc, "下水道"));
  EXPECT_TRUE(HasText(dc, result.m_strUnit));
  EXPECT_TRUE(HasText(dc, "200"));
  EXPECT_TRUE(HasText(dc, "30"));
  EXPECT_FALSE(HasText(dc, "1,000"));
  const std::string code(result.GetItemMaster()->CellView(0, col0Record));
  const auto texts = dc.Texts();
  const auto codeText =
      std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == code; });
  ASSERT_NE(codeText, texts.end());
  EXPECT_EQ(codeText->box.right, 40);  // right-aligned at 30 from the block
  EXPECT_EQ(codeText->box.top, 24);
  EXPECT_EQ(dc.State(), platform::DrawingState());

  // Without a scale no bar has a width; the rows are still written. More bars than items
  // show the items there are.
  style.barMaximum = 0;
  style.barCount = 5;
  platform::RecordingDrawingContext empty;
  bar.Draw(empty, {0, 0}, style);
  EXPECT_TRUE(empty.CallsOf(Kind::Rectangle).empty());
  EXPECT_TRUE(HasText(empty, "1,000"));
}

TEST_F(TotalGraphSyukeiTest, SubstanceBarsOnAPrinterTakeTheirOwnSizes) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_NATION);
  SyukeiGraphStyle style = ScreenBarGraphStyle(result, 1);
  style.blockRect = {0, 0, 1800, 960};
  CTotalGraphSyukeiBar bar;
  bar.SetData(result, 0);
  bar.m_bMatter = 1;
  platform::RecordingDrawingContext printer(true);
  bar.Draw(printer, {100, 200}, style);

  // Row height 40, plot from x 900 (800 in the block), the substance number with its
  // counterpart right-aligned at 160, in the 33-high font.
  const std::vector<Call> bars = printer.CallsOf(Kind::Rectangle);
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.back().rect.top, 200 + 40 + 5);
  EXPECT_EQ(bars.back().rect.bottom, 200 + 80 - 5);
  std::string number;
  result.GetCondition()->m_search.FormatNumber(
      result.m_nYear,
      result.GetItemMaster()->CellView(0, result.Cell(0, 0).nMasterRecord), number);
  const auto texts = printer.Texts();
  const auto code =
      std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == number; });
  ASSERT_NE(code, texts.end()) << number;
  EXPECT_EQ(code->box.right, 260);
  EXPECT_EQ(code->box.bottom - code->box.top, 33);
  for (const Call& call : printer.CallsOf(Kind::Edge)) {
    EXPECT_EQ(call.edge, platform::Edge::Sunken) << "cells are framed, not edged, on paper";
  }
}
