/*
 * Tests a drawing context that draws nothing and instead records each call together with a copy of
 * the drawing state in effect when it was made. Text is measured from the bytes of the string:
 * half the font height for each single byte and the full height for each double-byte character.
 * Text boxes are placed from the alignment or format flags, and a stack of saved states can be
 * restored. Rectangles with negative extent are refused before anything is recorded. Every case
 * builds a fresh context, so neither state nor recorded calls carry over between cases.
 */
#include "platform/RecordingDrawingContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::DrawingState;
using platform::FontSpec;
using platform::Rect;
using platform::RecordingDrawingContext;
using platform::Size;
using Kind = RecordingDrawingContext::Kind;

// Only the height varies between callers, so every expected extent below is a multiple of half of
// it.
FontSpec Gothic(int height) { return FontSpec{"ＭＳ ゴシック", height, 400, false}; }

// Width is the sum over characters, and the height is the font height even for empty text; for
// example "(kg)水域" gives 4 single bytes of 6 plus 2 double-byte characters of 12, which is 48.
TEST(RecordingDrawingContext, MeasuresHalfHeightPerSingleByteAndFullHeightPerDoubleByte) {
  struct Case {
    std::string text;
    int height;
    Size expected;
  };
  // In "表\\" the first 5C is the trail byte of 表, so the bytes count as 12 plus one 6, which is
  // 18; at height 13 each single byte is 13/2, which is 6.
  const Case cases[] = {
      {"", 12, {0, 12}},
      {"ABC", 12, {18, 12}},
      {"大気", 12, {24, 12}},
      {"(kg)水域", 12, {48, 12}},
      {"ｱｲｳ", 12, {18, 12}},           // half-width katakana are single bytes
      {"ABC", 13, {18, 13}},           // integer halving of an odd height
      {"表\\", 12, {18, 12}},          // 0x5C after a double-byte character is its own
      {std::string("A\x82", 2), 12, {12, 12}},  // a lone lead byte at the end is one byte
      {"排出量", 33, {99, 33}},
  };
  // A new context per case keeps the font of one case from being measured in the next.
  for (const Case& c : cases) {
    RecordingDrawingContext context;
    context.SetFont(Gothic(c.height));
    EXPECT_EQ(context.GetTextExtent(c.text), c.expected) << c.text;
  }
}

// The box is the text extent moved so that the reference point sits where the flags name it;
// centring puts it at 100 - 24/2, which is 88, and bottom puts it at 50 - 12, which is 38.
TEST(RecordingDrawingContext, TextOutBoxFollowsTheAlignmentFlags) {
  struct Case {
    unsigned align;
    Rect box;
  };
  // "ABCD" in a 12 high font is 24 wide; the reference point is (100, 50).
  const Case cases[] = {
      {platform::ALIGN_LEFT | platform::ALIGN_TOP, {100, 50, 124, 62}},
      {platform::ALIGN_RIGHT | platform::ALIGN_TOP, {76, 50, 100, 62}},
      {platform::ALIGN_CENTER | platform::ALIGN_TOP, {88, 50, 112, 62}},
      {platform::ALIGN_LEFT | platform::ALIGN_BOTTOM, {100, 38, 124, 50}},
      {platform::ALIGN_RIGHT | platform::ALIGN_BASELINE, {76, 38, 100, 50}},
  };
  // The baseline case expects the same box as bottom alignment, with its bottom at the reference
  // y.
  for (const Case& c : cases) {
    RecordingDrawingContext context;
    context.SetFont(Gothic(12));
    context.SetTextAlign(c.align);
    context.TextOut(100, 50, "ABCD");
    const std::vector<RecordingDrawingContext::PlacedText> expected = {{"ABCD", c.box}};
    EXPECT_EQ(context.Texts(), expected) << "align " << c.align;
    // The recorded call keeps the reference point it was given, while Texts holds the box worked
    // out from it.
    EXPECT_EQ(context.Calls().at(0).from, (platform::Point{100, 50}));
  }
}

// The rectangle is 51 wide and 31 high, so centring gives 10 + (51 - 24)/2, which is 23, and
// vertical centring gives 20 + (31 - 12)/2, which is 29; both halves are rounded down.
TEST(RecordingDrawingContext, DrawTextPlacesOneLineInItsRectangle) {
  struct Case {
    unsigned format;
    Rect box;
  };
  // "大気" in a 12 high font is 24 x 12, placed in (10, 20)-(61, 51).
  const Case cases[] = {
      {platform::FORMAT_LEFT | platform::FORMAT_TOP, {10, 20, 34, 32}},
      {platform::FORMAT_RIGHT | platform::FORMAT_TOP, {37, 20, 61, 32}},
      {platform::FORMAT_CENTER | platform::FORMAT_VCENTER, {23, 29, 47, 41}},
      {platform::FORMAT_LEFT | platform::FORMAT_BOTTOM, {10, 39, 34, 51}},
  };
  for (const Case& c : cases) {
    RecordingDrawingContext context;
    context.SetFont(Gothic(12));
    context.DrawText({10, 20, 61, 51}, "大気", c.format);
    ASSERT_EQ(context.Calls().size(), 1u);
    // The call keeps the rectangle as given, and only the placed text box depends on the format.
    EXPECT_EQ(context.Calls()[0].rect, (Rect{10, 20, 61, 51}));
    EXPECT_EQ(context.Texts().at(0).box, c.box) << "format " << c.format;
  }
  // A text wider than its rectangle overflows on both sides when centred; nothing is cut.
  RecordingDrawingContext context;
  context.SetFont(Gothic(12));
  // The text is 48 wide in a 20 wide rectangle, so its left edge is (20 - 48)/2, which is -14, and
  // its right edge is 34.
  context.DrawText({0, 0, 20, 12}, "ABCDEFGH", platform::FORMAT_CENTER);
  EXPECT_EQ(context.Texts().at(0), (RecordingDrawingContext::PlacedText{"ABCDEFGH", {-14, 0, 34, 12}}));
}

// Each recorded call carries its own copy of the state, so later setters leave calls that were
// already recorded unchanged.
TEST(RecordingDrawingContext, EachCallKeepsTheStateItWasDrawnWith) {
  RecordingDrawingContext context;
  EXPECT_EQ(context.State(), DrawingState{});  // black on opaque white, left/top
  // A pen width of 0 is kept as given.
  context.SetPen(0x808080, 0);
  context.SetBrush(0x8080FF);
  context.Rectangle({0, 0, 10, 10});
  // The null brush is set after the rectangle, so only the ellipse records it.
  context.SetNullBrush();
  context.SetPen(0x000000, 2, platform::PenStyle::Dot);
  context.SetFont(Gothic(33));
  context.SetTextColor(0x0000FF);
  context.SetBackgroundColor(0xE10000);
  context.SetBackgroundMode(platform::BackgroundMode::Transparent);
  context.Ellipse({1, 2, 3, 4});

  const auto rectangles = context.CallsOf(Kind::Rectangle);
  ASSERT_EQ(rectangles.size(), 1u);
  EXPECT_EQ(rectangles[0].state.penColor, 0x808080u);
  EXPECT_EQ(rectangles[0].state.penWidth, 0);
  EXPECT_FALSE(rectangles[0].state.nullBrush);
  EXPECT_EQ(rectangles[0].state.brushColor, 0x8080FFu);
  // No font had been set yet when the rectangle was drawn, so it records the default FontSpec.
  EXPECT_EQ(rectangles[0].state.font, FontSpec{});

  const auto ellipses = context.CallsOf(Kind::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].rect, (Rect{1, 2, 3, 4}));
  EXPECT_TRUE(ellipses[0].state.nullBrush);
  EXPECT_EQ(ellipses[0].state.penStyle, platform::PenStyle::Dot);
  EXPECT_EQ(ellipses[0].state.font, Gothic(33));
  EXPECT_EQ(ellipses[0].state.textColor, 0x0000FFu);
  EXPECT_EQ(ellipses[0].state.backgroundColor, 0xE10000u);
  EXPECT_EQ(ellipses[0].state.backgroundMode, platform::BackgroundMode::Transparent);
}

// Saved states form a stack, and each restore pops the latest one.
TEST(RecordingDrawingContext, RestoreStateReturnsToTheLatestSavedState) {
  RecordingDrawingContext context;
  context.SetFont(Gothic(12));
  context.SaveState();
  context.SetFont(Gothic(48));
  context.SetTextAlign(platform::ALIGN_RIGHT);
  context.SaveState();
  context.SetBrush(0x123456);
  context.RestoreState();
  EXPECT_EQ(context.State().font, Gothic(48));
  EXPECT_EQ(context.State().brushColor, 0xFFFFFFu);
  // This pops the first save: the font of 12 comes back, and the text alignment returns to its
  // default of left.
  context.RestoreState();
  EXPECT_EQ(context.State().font, Gothic(12));
  EXPECT_EQ(context.State().textAlign, platform::ALIGN_LEFT);
  // One restore too many changes nothing.
  context.SetTextColor(0x00FF00);
  // With the stack empty, the current state is kept as it is.
  context.RestoreState();
  EXPECT_EQ(context.State().textColor, 0x00FF00u);
}

TEST(RecordingDrawingContext, RecordsLinesFromTheCurrentPositionAndShapesAsGiven) {
  // Passing true makes the context report itself as a printer; the default constructor does not.
  RecordingDrawingContext context(true);
  EXPECT_TRUE(context.IsPrinter());
  EXPECT_FALSE(RecordingDrawingContext().IsPrinter());

  // MoveTo records no call but sets the position the next LineTo starts from, and each LineTo
  // moves that position to its own end; this is why seven calls leave six records.
  context.MoveTo(40, 150);
  context.LineTo(900, 150);
  context.LineTo(900, 222);
  context.Pie({300, 65, 500, 265}, {400, 65}, {500, 165});
  context.FillSolidRect({0, 0, 630, 320}, 0xC0C0C0);
  context.DrawEdge({5, 6, 7, 8}, platform::Edge::SunkenOuter);
  context.SetPixel(3, 4, 0x010203);

  const auto& calls = context.Calls();
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].kind, Kind::Line);
  EXPECT_EQ(calls[0].from, (platform::Point{40, 150}));
  EXPECT_EQ(calls[0].to, (platform::Point{900, 150}));
  EXPECT_EQ(calls[1].from, (platform::Point{900, 150}));
  EXPECT_EQ(calls[1].to, (platform::Point{900, 222}));
  EXPECT_EQ(calls[2].kind, Kind::Pie);
  EXPECT_EQ(calls[2].rect, (Rect{300, 65, 500, 265}));
  EXPECT_EQ(calls[2].from, (platform::Point{400, 65}));
  EXPECT_EQ(calls[2].to, (platform::Point{500, 165}));
  EXPECT_EQ(calls[3].kind, Kind::FillSolidRect);
  EXPECT_EQ(calls[3].color, 0xC0C0C0u);
  EXPECT_EQ(calls[4].kind, Kind::Edge);
  EXPECT_EQ(calls[4].edge, platform::Edge::SunkenOuter);
  EXPECT_EQ(calls[5].kind, Kind::Pixel);
  EXPECT_EQ(calls[5].from, (platform::Point{3, 4}));
  EXPECT_EQ(calls[5].color, 0x010203u);
  // Clear empties the record.
  context.Clear();
  EXPECT_TRUE(context.Calls().empty());
}

// A rectangle is refused when its right is left of its left or its bottom is above its top; a
// rectangle of zero width or height is kept.
TEST(RecordingDrawingContext, RefusesEveryShapeOfANegativeRectangleAndKeepsEmptyOnes) {
  using Draw = std::function<void(RecordingDrawingContext&, const Rect&)>;
  struct Shape {
    const char* name;
    Draw draw;
  };
  const Shape shapes[] = {
      {"Rectangle", [](RecordingDrawingContext& context, const Rect& rect) {
         context.Rectangle(rect);
       }},
      {"Ellipse", [](RecordingDrawingContext& context, const Rect& rect) {
         context.Ellipse(rect);
       }},
      {"Pie", [](RecordingDrawingContext& context, const Rect& rect) {
         // The radial points are put at the corners so that only the rectangle decides whether the
         // call is refused.
         context.Pie(rect, {rect.left, rect.top}, {rect.right, rect.bottom});
       }},
      {"FillSolidRect", [](RecordingDrawingContext& context, const Rect& rect) {
         context.FillSolidRect(rect, 0xC0C0C0);
       }},
      {"DrawEdge", [](RecordingDrawingContext& context, const Rect& rect) {
         context.DrawEdge(rect, platform::Edge::Sunken);
       }},
      {"DrawText", [](RecordingDrawingContext& context, const Rect& rect) {
         context.DrawText(rect, "A", platform::FORMAT_LEFT);
       }},
  };
  // These have negative width, negative height, and both.
  const Rect negative[] = {{10, 20, 9, 30}, {10, 20, 30, 19}, {10, 20, 0, 0}};
  // These have zero width, zero height, both zero, and negative coordinates with a positive
  // extent.
  const Rect kept[] = {{10, 20, 10, 30}, {10, 20, 30, 20}, {10, 20, 10, 20}, {-5, -5, 5, 5}};
  for (const Shape& shape : shapes) {
    for (const Rect& rect : negative) {
      RecordingDrawingContext context;
      // The shape's name and the rectangle are streamed so that a failing case can be identified.
      EXPECT_THROW(shape.draw(context, rect), std::invalid_argument)
          << shape.name << " (" << rect.left << ", " << rect.top << ")-(" << rect.right << ", "
          << rect.bottom << ")";
      // A refused call leaves nothing recorded, not even a partial entry.
      EXPECT_TRUE(context.Calls().empty()) << shape.name;
    }
    for (const Rect& rect : kept) {
      RecordingDrawingContext context;
      EXPECT_NO_THROW(shape.draw(context, rect)) << shape.name;
      ASSERT_EQ(context.Calls().size(), 1u) << shape.name;
      EXPECT_EQ(context.Calls()[0].rect, rect) << shape.name;
    }
  }
}

}  // namespace
