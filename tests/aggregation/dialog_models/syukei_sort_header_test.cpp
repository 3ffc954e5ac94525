/*
 * Checks how PaintSyukeiSortHeader draws onto a recording context. The first column's caption
 * stays on one line when it fits its 68-pixel width and splits into two centred lines when it does
 * not. Every text is drawn in the 12-pixel gothic font on an opaque background, and the drawing
 * state is left as it was found. FirstCaption filters the recorded text calls by position, and the
 * tests read text, y and state from those calls.
 */
#include "aggregation/dialog_models/syukei_sort_header.h"

#include <gtest/gtest.h>

#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"

namespace {

using platform::RecordingDrawingContext;

// The texts drawn at the first column's centre (x 72) above the output row (y 62).
std::vector<RecordingDrawingContext::Call> FirstCaption(const RecordingDrawingContext& dc) {
  std::vector<RecordingDrawingContext::Call> lines;
  for (const auto& call : dc.CallsOf(RecordingDrawingContext::Kind::TextOut)) {
    if (call.from.x == 72 && call.from.y < 62) lines.push_back(call);
  }
  return lines;
}

}  // namespace

TEST(SyukeiSortHeaderTest, FirstCaptionTakesTwoLinesOnlyWhenWiderThanItsColumn) {
  RecordingDrawingContext narrow;
  PaintSyukeiSortHeader(narrow, "排出先");
  auto lines = FirstCaption(narrow);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "排出先");
  // A single line sits at y 32, while the two lines of a split caption move to y 24 and y 38, 14
  // pixels apart.
  EXPECT_EQ(lines[0].from.y, 32);

  RecordingDrawingContext wide;
  PaintSyukeiSortHeader(wide, "第一種指定化学物質");
  lines = FirstCaption(wide);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text + lines[1].text, "第一種指定化学物質");
  EXPECT_EQ(lines[0].from.y, 24);
  EXPECT_EQ(lines[1].from.y, 38);
  // 12-pixel font: five characters fit the 68 pixels.
  EXPECT_EQ(lines[0].text, "第一種指定");
  EXPECT_EQ(lines[0].state.textAlign, platform::ALIGN_CENTER | platform::ALIGN_TOP);
}

TEST(SyukeiSortHeaderTest, CaptionsStandOnWhiteCellsAndTheContextIsLeftAsFound) {
  RecordingDrawingContext dc;
  const platform::DrawingState before = dc.State();
  PaintSyukeiSortHeader(dc, "主たる業種");
  // Comparing whole states proves that the font, colours and alignment set for painting are all
  // restored afterwards.
  EXPECT_EQ(dc.State(), before);
  for (const auto& call : dc.CallsOf(RecordingDrawingContext::Kind::TextOut)) {
    SCOPED_TRACE(call.text);
    EXPECT_EQ(call.state.font, g_fontGothic12);
    EXPECT_EQ(call.state.backgroundMode, platform::BackgroundMode::Opaque);
    // Band texts are the ones drawn without centre alignment; they stand on the button face, and
    // the column captions stand on white.
    const bool bandText = (call.state.textAlign & platform::ALIGN_CENTER) == 0;
    EXPECT_EQ(call.state.backgroundColor, bandText ? g_colorBtnFace : g_colorWhite);
  }
  const auto fills = dc.CallsOf(RecordingDrawingContext::Kind::FillSolidRect);
  // Exactly two fills are expected, and the second one covers the header area in its own fill
  // colour.
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[1].rect, (platform::Rect{0, 12, 984, 77}));
  EXPECT_EQ(fills[1].color, g_colorHeaderFill);
}
