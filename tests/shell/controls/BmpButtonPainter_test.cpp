// The navigation bar's icon buttons as drawn on a pixel canvas: the frame of each state and
// the icon's place and colour.
#include "shell/controls/BmpButtonPainter.h"

#include <gtest/gtest.h>

#include "pixel_canvas.h"
#include "resources/preview_bar_icons.h"

namespace {

using platform::Color;

constexpr Color kBlack = 0x000000;

TEST(BmpButtonPainterTest, FrameAndIconFollowTheState) {
  const RoundButtonColors colors;  // face F0F0F0, highlight FFFFFF, shadow A0A0A0, dark 696969
  struct Case {
    const char* name;
    ButtonDrawState state;
    Color outerLeft;   // (0, 10)
    Color outerRight;  // (19, 10)
    Color ringLeft;    // (1, 10)
    Color focusDot;    // (4, 10)
    Color iconTip;     // (12, 8): the tip of the next icon drawn at (2, 1)
    Color shiftedTip;  // (13, 9): the tip one pixel right and down, where a pressed icon lies
  };
  const Case cases[] = {
      {"plain", {true, false, false}, colors.highlight, colors.darkShadow, colors.face,
       colors.face, kBlack, colors.face},
      {"focused", {true, true, false}, kBlack, kBlack, colors.highlight, kBlack, kBlack,
       colors.face},
      {"focused and pressed", {true, true, true}, kBlack, kBlack, colors.shadow, kBlack, kBlack,
       kBlack},
      {"disabled", {false, false, false}, colors.highlight, colors.darkShadow, colors.face,
       colors.face, colors.shadow, colors.highlight},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    BmpButtonPainter painter(colors);
    painter.SetIcon(ICON_PREVIEW_NEXT, kPreviewBarIconSize, {2, 1});
    PixelCanvas canvas(20, 20, 0x123456);
    painter.Draw(canvas, {20, 20}, test.state);
    EXPECT_EQ(canvas.At(0, 10), test.outerLeft);
    EXPECT_EQ(canvas.At(19, 10), test.outerRight);
    EXPECT_EQ(canvas.At(1, 10), test.ringLeft);
    EXPECT_EQ(canvas.At(4, 10), test.focusDot);
    EXPECT_EQ(canvas.At(12, 8), test.iconTip);
    EXPECT_EQ(canvas.At(13, 9), test.shiftedTip);
    // The face covers the whole button: nothing of what lay below shows.
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) ASSERT_NE(canvas.At(x, y), 0x123456u) << x << "," << y;
    }
  }
}

TEST(BmpButtonPainterTest, AnIconTheProgramLacksLeavesTheButtonBlank) {
  BmpButtonPainter painter;
  painter.SetIcon(ICON_PREVIEW_LAST, {16, 16}, {2, 1});
  painter.SetIcon(999, {32, 32}, {5, 5});
  EXPECT_EQ(painter.GetIcon(), 0);
  EXPECT_EQ(painter.GetIconSize(), (platform::Size{16, 16}));
  EXPECT_EQ(painter.GetIconPosition(), (platform::Point{2, 1}));
  PixelCanvas canvas(20, 20);
  painter.Draw(canvas, {20, 20}, {});
  for (int y = 2; y < 18; ++y) {
    for (int x = 2; x < 18; ++x) ASSERT_EQ(canvas.At(x, y), RoundButtonColors().face);
  }
}

}  // namespace
