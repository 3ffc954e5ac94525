// The blocks of the aggregation table "排出・移動量 一覧" as they are drawn, on the recording
// context (a 12-pixel font: 6 pixels per single-byte character, 12 per double-byte one).
#include "aggregation/CTotalTableSyukei.h"

#include <gtest/gtest.h>

#include <map>

#include "aggregation_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"

using namespace aggregation_test;
using platform::RecordingDrawingContext;

namespace {

using Kind = RecordingDrawingContext::Kind;
using Call = RecordingDrawingContext::Call;

constexpr int kRow = kSyukeiTableRowHeight;

// The texts drawn on the block's line whose top is `top`, left to right, each with the x it
// was anchored at.
std::map<int, std::string> LineTexts(const RecordingDrawingContext& dc, int top) {
  std::map<int, std::string> texts;
  for (const Call& call : dc.CallsOf(Kind::TextOut)) {
    if (call.from.y == top + 3) texts[call.from.x] = call.text;
  }
  return texts;
}

const Call* FindText(const RecordingDrawingContext& dc, const std::string& text, int y) {
  for (const Call& call : dc.Calls()) {
    if (call.kind == Kind::TextOut && call.text == text && call.from.y == y) return &call;
  }
  return nullptr;
}

// The horizontal lines over the block's width at `y` and the pen width they were drawn with.
std::vector<int> RuleWidthsAt(const RecordingDrawingContext& dc, int y, int from, int to) {
  std::vector<int> widths;
  for (const Call& call : dc.CallsOf(Kind::Line)) {
    if (call.from.y == y && call.to.y == y && call.from.x == from && call.to.x == to) {
      widths.push_back(call.state.penWidth);
    }
  }
  return widths;
}

class TotalTableSyukeiTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(m_store); }

  CTotalDataSyukei& Aggregate(int kind, int area) {
    EXPECT_EQ(RunAggregate(m_store, kind, area), JOB_DONE);
    return Result(m_store);
  }

  // The block of `row` drawn at (0, 0) with N item lines.
  RecordingDrawingContext Drawn(const CTotalDataSyukei& result, int row, int count,
                                int clipTop = INT_MIN, int clipBottom = INT_MAX) {
    const auto block = CTotalTableSyukei::ForKind(result.GetCondition()->m_nKind);
    block->SetResult(result, row);
    block->SetDisplayCount(count);
    RecordingDrawingContext dc;
    const platform::DrawingState before = dc.State();
    block->Draw(dc, 0, 0, clipTop, clipBottom);
    EXPECT_EQ(dc.State(), before);
    return dc;
  }

  CVelmoraData m_store;
};

}  // namespace

TEST_F(TotalTableSyukeiTest, HeaderBandOfEveryKind) {
  struct HeaderCase {
    int kind;
    int area;
    std::string caption;  // in the label column's header cell
    int captionX;
  };
  const HeaderCase cases[] = {
      {SYUKEI_EXHAUST, AREA_PREFECTURE, "都道府県", 72},
      {SYUKEI_EXHAUST, AREA_NATION, "", 72},
      {SYUKEI_INDUSTRY, AREA_PREFECTURE, "北海道", 2},
      {SYUKEI_MATTER, AREA_PREFECTURE, "北海道", 2},
  };
  for (const HeaderCase& test : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << test.kind << " area " << test.area);
    const CTotalDataSyukei& result = Aggregate(test.kind, test.area);
    const RecordingDrawingContext dc = Drawn(result, 0, result.GetCols());
    const Call* caption = FindText(dc, test.caption, 13);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->from.x, test.captionX);

    // Captions centred on their columns, each on its column's colour.
    struct Expected {
      const char* text;
      int x;
      int y;
      platform::Color background;
    };
    for (const Expected& text : {Expected{"届出数", 168, 13, g_colorWhite},
                                 Expected{"排出量", 412, 3, g_colorWhite},
                                 Expected{"大気", 236, 19, g_colorWhite},
                                 Expected{"合計", 588, 19, g_colorSyukeiFill1},
                                 Expected{"移動量", 764, 3, g_colorWhite},
                                 Expected{"合計", 852, 19, g_colorSyukeiFill2},
                                 Expected{"排出・移動量", 940, 5, g_colorSyukeiFill3},
                                 Expected{"合計", 940, 17, g_colorSyukeiFill3}}) {
      SCOPED_TRACE(text.text);
      bool found = false;
      for (const Call& call : dc.CallsOf(Kind::TextOut)) {
        if (call.text != text.text || call.from.x != text.x || call.from.y != text.y) continue;
        found = true;
        EXPECT_EQ(call.state.textAlign, platform::ALIGN_CENTER | platform::ALIGN_TOP);
        EXPECT_EQ(call.state.backgroundColor, text.background);
        EXPECT_EQ(call.state.backgroundMode, platform::BackgroundMode::Opaque);
        EXPECT_EQ(call.state.font, g_fontGothic12);
      }
      EXPECT_TRUE(found);
    }
    // Thick top, thin rule under 排出量 and 移動量, thin rule under the header.
    EXPECT_EQ(RuleWidthsAt(dc, 0, 0, 984), std::vector<int>{2});
    EXPECT_EQ(RuleWidthsAt(dc, kRow, 192, 896), std::vector<int>{1});
    EXPECT_EQ(RuleWidthsAt(dc, 2 * kRow, 0, 984), std::vector<int>{1});
    // The coloured columns: 排出量合計 and 移動量合計 below the first line, the overall total
    // over the whole height.
    const auto fills = dc.CallsOf(Kind::FillSolidRect);
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[1].rect.left, 544);
    EXPECT_EQ(fills[1].rect.top, kRow);
    EXPECT_EQ(fills[1].color, g_colorSyukeiFill1);
    EXPECT_EQ(fills[2].rect.left, 808);
    EXPECT_EQ(fills[2].color, g_colorSyukeiFill2);
    EXPECT_EQ(fills[3].rect.top, 0);
    EXPECT_EQ(fills[3].color, g_colorSyukeiFill3);
  }
}

TEST_F(TotalTableSyukeiTest, DestinationBlockShowsEachAreaWithItsShareLine) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_EXHAUST, AREA_PREFECTURE);
  result.Sort(SYUKEI_EXHAUST, -1, COLUMN_AIR);
  // 北海道, 東京都, 大阪府: (3 + 1) * 2 lines.
  const RecordingDrawingContext dc = Drawn(result, 0, 1);
  // 東京都 first: 大気 9985.45 shown rounded with its separator, beside its own name.
  EXPECT_EQ(LineTexts(dc, 2 * kRow),
            (std::map<int, std::string>{{4, "東京都"},
                                        {190, "1"},
                                        {278, "9,986"},
                                        {366, "0"},
                                        {454, "0"},
                                        {542, "0"},
                                        {630, "9,986"},
                                        {718, "2"},
                                        {806, "13"},
                                        {894, "15"},
                                        {982, "10,001"}}));
  EXPECT_EQ(LineTexts(dc, 3 * kRow),
            (std::map<int, std::string>{{76, "割合(%)"},
                                        {168, "-"},
                                        {278, "99.9"},
                                        {366, "0.0"},
                                        {454, "0.0"},
                                        {542, "0.0"},
                                        {630, "99.9"},
                                        {718, "0.0"},
                                        {806, "0.1"},
                                        {894, "0.2"},
                                        {982, "100.0"}}));
  EXPECT_EQ(LineTexts(dc, 4 * kRow).at(4), "北海道");
  EXPECT_EQ(LineTexts(dc, 6 * kRow).at(4), "大阪府");
  // Between the two lines of an area from the share label on; below the share line across;
  // the thick rule closes the block.
  EXPECT_EQ(RuleWidthsAt(dc, 3 * kRow, 72, 984), std::vector<int>{1});
  EXPECT_EQ(RuleWidthsAt(dc, 4 * kRow, 0, 984), std::vector<int>{1});
  EXPECT_EQ(RuleWidthsAt(dc, 8 * kRow, 0, 984), (std::vector<int>{1, 2}));
  // The frame reaches the bottom of the block.
  bool rightEdge = false;
  for (const Call& call : dc.CallsOf(Kind::Line)) {
    if (call.from.x == 984 && call.to.x == 984 && call.to.y == 8 * kRow) {
      rightEdge = call.state.penWidth == 2;
    }
  }
  EXPECT_TRUE(rightEdge);

  // The whole country: one area under an empty caption.
  const CTotalDataSyukei& nation = Aggregate(SYUKEI_EXHAUST, AREA_NATION);
  const RecordingDrawingContext whole = Drawn(nation, 0, 1);
  EXPECT_EQ(LineTexts(whole, 2 * kRow).at(4), "全国(全データ)");
  EXPECT_EQ(RuleWidthsAt(whole, 4 * kRow, 0, 984), (std::vector<int>{1, 2}));
}

TEST_F(TotalTableSyukeiTest, IndustryLinesOfTheTopNAndTheirUnroundedTotal) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_INDUSTRY, AREA_NATION);
  // Two lines of 0.44 each: both show 0, their total 0.88 shows 1.
  for (int col = 0; col < 2; ++col) {
    for (double& amount : result.Cell(0, col).dAmounts) amount = 0;
    result.Cell(0, col).dAmounts[MEDIUM_AIR] = 0.44;
  }
  result.CalcTotals();
  RecordingDrawingContext dc = Drawn(result, 0, 2);
  // Nothing in the caption cell for the whole country.
  for (const Call& call : dc.CallsOf(Kind::TextOut)) EXPECT_NE(call.from.x, 2);
  std::map<int, std::string> first = LineTexts(dc, 2 * kRow);
  EXPECT_EQ(first.at(4), "0500 金属鉱業");
  EXPECT_EQ(first.at(278), "0");
  EXPECT_EQ(LineTexts(dc, 3 * kRow).at(4), "1200 食料品製造業");
  const std::map<int, std::string> total = LineTexts(dc, 4 * kRow);
  EXPECT_EQ(total.at(4), "合計");
  EXPECT_EQ(total.at(190), "3");
  EXPECT_EQ(total.at(278), "1");
  // No third item: the block ends below 合計 with thick rules above and below it.
  EXPECT_TRUE(LineTexts(dc, 5 * kRow).empty());
  EXPECT_EQ(RuleWidthsAt(dc, 3 * kRow, 0, 984), std::vector<int>{1});
  EXPECT_EQ(RuleWidthsAt(dc, 4 * kRow, 0, 984), (std::vector<int>{1, 2}));
  EXPECT_EQ(RuleWidthsAt(dc, 5 * kRow, 0, 984), std::vector<int>{2});

  // N = 1: header, one line and 合計.
  const auto block = CTotalTableSyukei::ForKind(SYUKEI_INDUSTRY);
  block->SetResult(result, 0);
  block->SetDisplayCount(1);
  EXPECT_EQ(block->GetBlockHeight(), 4 * kRow);
  dc = Drawn(result, 0, 1);
  EXPECT_EQ(LineTexts(dc, 3 * kRow).at(4), "合計");
  EXPECT_EQ(LineTexts(dc, 3 * kRow).at(278), "0");
}

TEST_F(TotalTableSyukeiTest, SubstanceLinesShowMgTeqAndTheTotalCountsThemAsKilograms) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_PREFECTURE);
  // 北海道: dioxins first (大気 2000 mg-TEQ), then substance 1 (大気 13.5 kg).
  result.Sort(SYUKEI_MATTER, -1, SORT_UNIT_FLAG);
  result.Cell(0, 0).dAmounts[MEDIUM_AIR] = 2000;
  result.CalcTotals();
  const RecordingDrawingContext dc = Drawn(result, 0, 2);
  const std::map<int, std::string> dioxins = LineTexts(dc, 2 * kRow);
  // The number right-aligned before the name, the name after it.
  EXPECT_EQ(dioxins.at(50), "167(  -)");
  EXPECT_EQ(dioxins.at(54), "ダイオキシン類");
  EXPECT_EQ(dioxins.at(278), "2,000");
  const Call* number = FindText(dc, "167(  -)", 2 * kRow + 3);
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->state.textAlign, platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  // 13.5 kg + 0.002 kg.
  EXPECT_EQ(LineTexts(dc, 3 * kRow).at(278), "14");
  EXPECT_EQ(LineTexts(dc, 4 * kRow).at(278), "14");
}

TEST_F(TotalTableSyukeiTest, LinesOutsideTheClipAreLeftOutButStillCounted) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_NATION);
  const RecordingDrawingContext whole = Drawn(result, 0, 3);
  // Only the 合計 line (and the rules) inside the clip.
  const RecordingDrawingContext clipped = Drawn(result, 0, 3, 5 * kRow, 6 * kRow);
  EXPECT_EQ(LineTexts(clipped, 5 * kRow), LineTexts(whole, 5 * kRow));
  EXPECT_TRUE(LineTexts(clipped, 2 * kRow).empty());
  EXPECT_TRUE(LineTexts(clipped, 4 * kRow).empty());
  EXPECT_EQ(FindText(clipped, "排出量", 3), nullptr);
}

TEST_F(TotalTableSyukeiTest, OutputColumnsDoNotChangeTheTableOnScreen) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_INDUSTRY, AREA_PREFECTURE);
  const std::vector<RecordingDrawingContext::PlacedText> every = Drawn(result, 1, 3).Texts();
  for (int& column : result.m_bColumns) column = 0;
  EXPECT_EQ(Drawn(result, 1, 3).Texts(), every);
}
