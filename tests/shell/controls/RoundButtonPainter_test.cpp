#include "shell/controls/RoundButtonPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pixel_canvas.h"
#include "platform/RecordingDrawingContext.h"

namespace {

using platform::Color;
using platform::Rect;
using Kind = platform::RecordingDrawingContext::Kind;

const platform::FontSpec kFont{"ＭＳ Ｐゴシック", 12};

TEST(RoundButtonPainterTest, CornerRadiusIsLimitedByTheFaceHeight) {
  struct Case {
    int height;
    int requested;
    int inForce;
  };
  const std::vector<Case> cases = {
      {30, 20, 12},  // face 26 high: 26 / 2 - 1
      {30, 10, 10},
      {56, 10, 10},
      {11, 20, 2},   // face 7 high: 7 / 2 - 1
      {5, 20, 0},    // too small for any rounding
      {30, -3, 0},
  };
  for (const Case& c : cases) {
    RoundButtonPainter painter;
    painter.SetClientRect({0, 0, 80, c.height});
    painter.SetCornerRadius(c.requested);
    EXPECT_EQ(painter.GetRadius(), c.inForce) << c.height << " " << c.requested;
    // The shapes inside the face get smaller radii, never below 0.
    EXPECT_EQ(painter.GetShape(0).GetRadius(), c.inForce);
    EXPECT_EQ(painter.GetShape(1).GetRadius(), std::max(0, c.inForce - 2));
    EXPECT_EQ(painter.GetShape(2).GetRadius(), std::max(0, c.inForce - 1));
  }
}

TEST(RoundButtonPainterTest, ShapesFollowTheClientRectangle) {
  RoundButtonPainter painter;
  painter.SetClientRect({0, 0, 80, 30});
  painter.SetCornerRadius(20);
  EXPECT_EQ(painter.GetShape(0).GetRect(), (Rect{2, 2, 78, 28}));
  EXPECT_EQ(painter.GetShape(1).GetRect(), (Rect{6, 6, 73, 23}));
  EXPECT_EQ(painter.GetShape(2).GetRect(), (Rect{3, 3, 77, 27}));
  EXPECT_EQ(painter.GetShape(4).GetRect(), (Rect{4, 4, 76, 26}));
  // A smaller button keeps its corners within its height.
  painter.SetClientRect({0, 0, 40, 14});
  EXPECT_EQ(painter.GetRadius(), 4);
  EXPECT_EQ(painter.GetShape(0).GetRect(), (Rect{2, 2, 38, 12}));
}

TEST(RoundButtonPainterTest, CaptionPlacementByState) {
  constexpr Color kText = 0x8B7301;
  constexpr Color kGrey = 0x6D6D6D;
  struct Drawn {
    Rect rect;
    Color color;
  };
  struct Case {
    const char* name;
    bool centred;
    RoundButtonPainter::State state;
    std::vector<Drawn> drawn;
  };
  const RoundButtonPainter::State enabled{true, false, false};
  const RoundButtonPainter::State pressed{true, true, true};
  const RoundButtonPainter::State disabled{false, false, false};
  const std::vector<Case> cases = {
      {"centred", true, enabled, {{{0, 0, 80, 30}, kText}}},
      {"centred pressed", true, pressed, {{{2, 2, 82, 32}, kText}}},
      // Disabled: an embossed caption, white 2 pixels down and right, then grey.
      {"centred disabled", true, disabled, {{{2, 2, 82, 32}, 0xFFFFFF}, {{0, 0, 80, 30}, kGrey}}},
      {"at (5, 20)", false, enabled, {{{5, 20, 80, 30}, kText}}},
      {"at (5, 20) pressed", false, pressed, {{{6, 21, 81, 31}, kText}}},
      {"at (5, 20) disabled", false, disabled,
       {{{6, 21, 81, 31}, 0xFFFFFF}, {{5, 20, 80, 30}, kGrey}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoundButtonPainter painter;
    painter.SetClientRect({0, 0, 80, 30});
    painter.SetTextColor(kText);
    if (c.centred) {
      painter.SetCaption("比較");
    } else {
      painter.SetTextAt("比較", {5, 20});
    }
    platform::RecordingDrawingContext dc;
    painter.Draw(dc, c.state, kFont);
    const auto texts = dc.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), c.drawn.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, "比較");
      EXPECT_EQ(texts[i].rect, c.drawn[i].rect);
      EXPECT_EQ(texts[i].state.textColor, c.drawn[i].color);
      EXPECT_EQ(texts[i].state.font, kFont);
      EXPECT_EQ(texts[i].state.backgroundMode, platform::BackgroundMode::Transparent);
      EXPECT_EQ(texts[i].format, c.centred ? platform::FORMAT_CENTER | platform::FORMAT_VCENTER
                                           : platform::FORMAT_LEFT | platform::FORMAT_TOP);
    }
    // The context is left as it was found.
    EXPECT_EQ(dc.State(), platform::DrawingState());
  }
}

TEST(RoundButtonPainterTest, TheMnemonicIsUnderlinedWhileTheWindowShowsMnemonics) {
  // "参照(R)" is 42 wide at height 12, centred in 80 x 30 at (19, 9); "参照(" is 30 wide. The
  // recording context's text has no descent: the underline lies on the row below the box.
  struct Drawn {
    Kind kind;
    Rect where;  // the text's box or the filled rectangle
    Color color;
  };
  struct Case {
    const char* name;
    std::size_t mnemonic;
    RoundButtonPainter::State state;
    std::vector<Drawn> drawn;  // from the caption on
  };
  constexpr Color kText = 0x8B7301;
  constexpr Color kGrey = 0x6D6D6D;
  constexpr Kind kCaption = Kind::DrawText;
  constexpr Kind kLine = Kind::FillSolidRect;
  const std::vector<Case> cases = {
      {"not shown", 5, {true, false, false, false}, {{kCaption, {19, 9, 61, 21}, kText}}},
      {"shown", 5, {true, false, false, true},
       {{kCaption, {19, 9, 61, 21}, kText}, {kLine, {49, 21, 55, 22}, kText}}},
      {"shown, pressed", 5, {true, true, true, true},
       {{kCaption, {21, 11, 63, 23}, kText}, {kLine, {51, 23, 57, 24}, kText}}},
      {"shown, disabled", 5, {false, false, false, true},
       {{kCaption, {21, 11, 63, 23}, 0xFFFFFF},
        {kLine, {51, 23, 57, 24}, 0xFFFFFF},
        {kCaption, {19, 9, 61, 21}, kGrey},
        {kLine, {49, 21, 55, 22}, kGrey}}},
      {"a double-byte mnemonic", 2, {true, false, false, true},
       {{kCaption, {19, 9, 61, 21}, kText}, {kLine, {31, 21, 43, 22}, kText}}},
      {"no mnemonic", std::string::npos, {true, false, false, true},
       {{kCaption, {19, 9, 61, 21}, kText}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoundButtonPainter painter;
    painter.SetClientRect({0, 0, 80, 30});
    painter.SetTextColor(kText);
    painter.SetCaption("参照(R)", c.mnemonic);
    platform::RecordingDrawingContext dc;
    painter.Draw(dc, c.state, kFont);
    std::vector<platform::RecordingDrawingContext::Call> calls = dc.Calls();
    const auto caption = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
      return call.kind == Kind::DrawText;
    });
    calls.erase(calls.begin(), caption);
    ASSERT_EQ(calls.size(), c.drawn.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const auto& call = calls[i];
      EXPECT_EQ(call.kind, c.drawn[i].kind) << i;
      if (call.kind == Kind::DrawText) {
        EXPECT_EQ(call.text, "参照(R)");
        EXPECT_EQ(call.box, c.drawn[i].where) << i;
        EXPECT_EQ(call.state.textColor, c.drawn[i].color) << i;
      } else {
        EXPECT_EQ(call.rect, c.drawn[i].where) << i;
        EXPECT_EQ(call.color, c.drawn[i].color) << i;
      }
    }
    EXPECT_EQ(dc.State(), platform::DrawingState());
  }
}

TEST(RoundButtonPainterTest, FrameShowsFocusAndPress) {
  RoundButtonColors colors;  // face F0F0F0, highlight FFFFFF, shadow A0A0A0
  colors.back = 0xE0E0E0;
  struct Case {
    const char* name;
    RoundButtonPainter::State state;
    Color faceEdge;   // left edge of the face shape, (2, 15)
    Color innerEdge;  // left edge of the inner frame, (3, 15)
    Color focusDot;   // first dot of the focus frame, (6, 6)
  };
  const std::vector<Case> cases = {
      {"plain", {true, false, false}, colors.highlight, colors.face, colors.face},
      {"disabled", {false, false, false}, colors.highlight, colors.face, colors.face},
      {"focused", {true, true, false}, 0x000000, colors.highlight, 0x000000},
      {"pressed", {true, false, true}, 0x000000, colors.shadow, colors.face},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoundButtonPainter painter(colors);
    painter.SetClientRect({0, 0, 80, 30});
    PixelCanvas canvas(80, 30, 0x00FF00);
    painter.Draw(canvas, c.state, kFont);
    EXPECT_EQ(canvas.At(2, 15), c.faceEdge);
    EXPECT_EQ(canvas.At(3, 15), c.innerEdge);
    EXPECT_EQ(canvas.At(6, 6), c.focusDot);
    EXPECT_EQ(canvas.At(0, 0), colors.back);  // the background behind the shapes
  }
}

TEST(RoundButtonPainterTest, AFittingWidthHoldsTheCaptionInsideTheRoundedEnds) {
  // In the recording metrics "クリア" is 36 wide at 12 pixels.
  struct Case {
    int height;
    int radius;
    int fitting;
  };
  const std::vector<Case> cases = {
      {16, 0, 36 + 2 * (2 + 0 + 3)},  // square corners: the face border and a little room
      {40, 20, 36 + 2 * (2 + 1 + 3)},  // radius 17; the caption starts 12 below the face top
      {20, 20, 36 + 2 * (2 + 3 + 3)},  // radius 7; the caption starts 2 below the face top
  };
  for (const Case& c : cases) {
    RoundButtonPainter painter;
    painter.SetClientRect({0, 0, 30, c.height});
    painter.SetCornerRadius(c.radius);
    painter.SetCaption("クリア");
    platform::RecordingDrawingContext dc;
    EXPECT_EQ(painter.GetFittingWidth(dc, kFont), c.fitting) << c.height;
    EXPECT_TRUE(dc.Calls().empty()) << "measuring draws nothing";
  }
  // A caption the layout placed at an offset keeps the width it was given.
  RoundButtonPainter placed;
  placed.SetClientRect({0, 0, 30, 40});
  placed.SetTextAt("ファイル取込", {5, 20});
  platform::RecordingDrawingContext dc;
  EXPECT_EQ(placed.GetFittingWidth(dc, kFont), 30);
}

}  // namespace
