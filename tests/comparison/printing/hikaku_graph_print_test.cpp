// The year-trend graph printed in slices of bar lines: the titles, each page's lines from the
// chart top, a frame that ends under the page's own lines, and the screen's colours left as
// they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../print_fixture.h"
#include "comparison/hikaku_kinds.h"
#include "platform/shared_resources.h"

namespace {

using comparison_test::ComparisonPrint;
using comparison_test::HasText;
using comparison_test::Recording;
using comparison_test::TextCallAt;

// The texts drawn at x, top to bottom.
std::vector<std::string> TextsAtX(const Recording& dc, int x) {
  std::vector<std::string> texts;
  for (const Recording::Call& call : dc.CallsOf(Recording::Kind::TextOut)) {
    if (call.from.x == x) texts.push_back(call.text);
  }
  return texts;
}

// The graph's ground: the first fill, as wide as the graph.
platform::Rect GraphGround(const Recording& dc) {
  for (const Recording::Call& call : dc.CallsOf(Recording::Kind::FillSolidRect)) {
    if (call.rect.left == 100 && call.rect.right == 2800) return call.rect;
  }
  return {};
}

TEST(HikakuGraphPrint, EachPageDrawsItsSliceOfLinesInsideThePage) {
  ComparisonPrint print({2015, 2009, 2023});
  print.Condition().m_nPref = 0;  // 北海道
  ASSERT_EQ(print.Run(HIKAKU_AWAY), JOB_DONE);
  // F1 with three substances, F3 and F5 with one, over three years: 15 bar lines.
  COutputSettings request = print.Request(PRINT_HIKAKU_GRAPH);
  ASSERT_EQ(request.m_nTotalLines, 15);
  ASSERT_EQ(request.m_nPageCount, 1);
  const platform::Color screenFace = g_colorBtnFace;

  const Recording whole = print.Draw(request, 1);
  const auto title = TextCallAt(whole, 45, 75);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text, "物質別経年比較(事業所別) ( 北海道 )");
  EXPECT_EQ(title->state.font, g_fontGothic33);
  EXPECT_EQ(GraphGround(whole), (platform::Rect{100, 200, 2800, 200 + 15 * 40 + 110}));
  // The longest unit label stays on the page, at the graph's right edge above the note.
  const auto unit = TextCallAt(whole, 2800, 140);
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->text, "(kg(ダイオキシン類はmg-TEQ))");
  EXPECT_EQ(unit->box.right, 2800);
  const auto fills = whole.CallsOf(Recording::Kind::FillSolidRect);
  EXPECT_EQ(fills.front().color, g_colorWhite);
  EXPECT_EQ(g_colorBtnFace, screenFace);

  // Six lines a page: page 2 holds lines 6 to 11 (F1's dioxins, F3), page 3 the last three.
  request.m_nLinesPerPage = 6;
  request.m_nPagesPerGroup = request.m_nPageCount = 3;
  const Recording second = print.Draw(request, 2);
  const int yearX = 100 + 1360 + 10;
  EXPECT_EQ(TextsAtX(second, yearX), (std::vector<std::string>{"2009fy", "2015fy", "2023fy",
                                                               "2009fy", "2015fy", "2023fy"}));
  EXPECT_TRUE(HasText(second, "食品Ｃ"));
  EXPECT_FALSE(HasText(second, "北工業"));
  // Not the last page, yet its frame ends under its own six lines.
  EXPECT_EQ(GraphGround(second), (platform::Rect{100, 200, 2800, 200 + 6 * 40 + 110}));
  const Recording third = print.Draw(request, 3);
  EXPECT_EQ(TextsAtX(third, yearX).size(), 3u);
  EXPECT_TRUE(HasText(third, "北工業"));
  EXPECT_EQ(GraphGround(third), (platform::Rect{100, 200, 2800, 200 + 3 * 40 + 110}));
}

TEST(HikakuGraphPrint, TheLongestBarEndsInsideTheChartFrame) {
  ComparisonPrint print({2015, 2009, 2023});
  print.Condition().m_nPref = 0;
  ASSERT_EQ(print.Run(HIKAKU_AWAY), JOB_DONE);
  const Recording dc = print.Draw(print.Request(PRINT_HIKAKU_GRAPH), 1);
  // The chart from 1840 of the graph to its right edge, framed in grey.
  const platform::Rect frame = recording_test::PlotFrame(dc);
  EXPECT_EQ(frame.left, 100 + 1840);
  EXPECT_EQ(frame.right, 2800);
  const std::vector<platform::Rect> bars = recording_test::FilledRectangles(dc);
  ASSERT_FALSE(bars.empty());
  for (const platform::Rect& bar : bars) {
    EXPECT_GE(bar.left, frame.left + 2);
    EXPECT_LE(bar.right, frame.right - 2) << "a bar runs into or past the chart's frame";
  }
  EXPECT_EQ(recording_test::LongestBarEnd(dc), frame.right - 2);
}

TEST(HikakuGraphPrint, AFullPageEndsAtThePageBottom) {
  ComparisonPrint print({2015, 2009, 2023});
  print.Condition().m_nPref = 0;
  ASSERT_EQ(print.Run(HIKAKU_AWAY), JOB_DONE);
  // One facility with fourteen substances over three years: a page's 42 lines.
  auto full = std::make_unique<CTotalDataHikaku>(&print.Condition());
  full->Create(3, 1);
  full->CreateRow(0, 14);
  full->Row(0).m_nKey = print.Result().Row(0).m_nKey;
  full->SetColumnYears({2015, 2009, 2023});
  print.First().SetHikakuResult(std::move(full));
  const COutputSettings request = print.Request(PRINT_HIKAKU_GRAPH);
  ASSERT_EQ(request.m_nTotalLines, 42);
  ASSERT_EQ(request.m_nPageCount, 1);
  const Recording dc = print.Draw(request, 1);
  EXPECT_EQ(GraphGround(dc).bottom, 1990);
  for (const Recording::Call& call : dc.Calls()) {
    EXPECT_LE(std::max({call.rect.bottom, call.box.bottom, call.from.y, call.to.y}), 1990);
  }
}

}  // namespace
