// Widening a button into the free room of its layout: right first, then left, never over a
// neighbour sharing its rows nor past its bounds.
#include "shell/dialogs/layout_fitting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Rect;

TEST(LayoutFittingTest, AButtonGrowsRightThenLeftIntoTheRoomItHas) {
  // A button 40 wide at x 100 in bounds 0..200, rows 10..30; gap 2.
  const Rect button{100, 10, 140, 30};
  const Rect bounds{0, 0, 200, 100};
  struct Case {
    const char* what;
    int width;
    std::vector<Rect> others;
    Rect expected;
  };
  const Case cases[] = {
      {"wide enough already", 30, {}, button},
      {"all of it on the right", 50, {}, {100, 10, 150, 30}},
      {"up to the bounds, then left", 110, {}, {88, 10, 198, 30}},
      {"a neighbour on the right, the rest on the left",
       60,
       {{150, 0, 170, 40}},
       {88, 10, 148, 30}},
      {"neighbours on both sides leave what they leave",
       80,
       {{150, 0, 170, 40}, {60, 15, 90, 25}},
       {92, 10, 148, 30}},
      {"controls above and below do not count",
       70,
       {{140, 30, 200, 60}, {0, 0, 200, 10}},
       {100, 10, 170, 30}},
      {"a control it overlaps does not stop it",
       50,
       {{90, 0, 120, 40}},
       {100, 10, 150, 30}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WidenIntoRoom(button, c.width, c.others, bounds, 2), c.expected) << c.what;
  }
}

}  // namespace
