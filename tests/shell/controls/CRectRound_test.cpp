#include "shell/controls/CRectRound.h"

#include <gtest/gtest.h>

#include <vector>

#include "pixel_canvas.h"

namespace {

using platform::Color;
using platform::Point;
using Points = std::vector<Point>;

struct ArcCase {
  int radius;
  int count;
  Points topLeft;
  Points topRight;
  Points bottomLeft;
  Points bottomRight;
};

TEST(CRectRoundTest, CornerArcsFollowTheMidpointCircle) {
  // Shape (10, 20)-(40, 30); each arc runs from its vertical edge to its horizontal edge.
  const std::vector<ArcCase> cases = {
      // Radius 0: one point per corner, the corner itself.
      {0, 1, {{10, 20}}, {{40, 20}}, {{10, 30}}, {{40, 30}}},
      // Radius 1: the walk records (0, 1) only, off the diagonal: two points per arc.
      {1, 2, {{10, 21}, {11, 20}}, {{40, 21}, {39, 20}}, {{10, 29}, {11, 30}},
       {{40, 29}, {39, 30}}},
      // Radius 3 ends on the diagonal (2, 2), which the two octants share: five points.
      {3, 5,
       {{10, 23}, {10, 22}, {11, 21}, {12, 20}, {13, 20}},
       {{40, 23}, {40, 22}, {39, 21}, {38, 20}, {37, 20}},
       {{10, 27}, {10, 28}, {11, 29}, {12, 30}, {13, 30}},
       {{40, 27}, {40, 28}, {39, 29}, {38, 30}, {37, 30}}},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.radius);
    CRectRound shape;
    shape.SetRect({10, 20, 40, 30}, c.radius);
    EXPECT_EQ(shape.GetCount(), c.count);
    EXPECT_EQ(shape.GetTopLeft(), c.topLeft);
    EXPECT_EQ(shape.GetTopRight(), c.topRight);
    EXPECT_EQ(shape.GetBottomLeft(), c.bottomLeft);
    EXPECT_EQ(shape.GetBottomRight(), c.bottomRight);
  }
}

TEST(CRectRoundTest, PointCountOfLargerRadii) {
  // 2k - 1 points when the octant ends on the diagonal, else 2k.
  const std::vector<std::pair<int, int>> cases = {{2, 4}, {4, 7}, {6, 9}, {7, 11}, {10, 15},
                                                  {12, 18}};
  for (const auto& [radius, count] : cases) {
    CRectRound shape;
    shape.SetRect({0, 0, 100, 40}, radius);
    EXPECT_EQ(shape.GetCount(), count) << radius;
  }
}

TEST(CRectRoundTest, ColorTableRunsFromTheDarkerChannelUpward) {
  struct Case {
    int radius;  // gives the point count n
    Color light;
    Color dark;
    std::vector<std::pair<int, Color>> entries;  // index, expected shade
  };
  const std::vector<Case> cases = {
      // White over grey 64, n = 9: entry i = 64 + i * 191 / 9, cut to an integer.
      {6, 0xFFFFFF, 0x404040, {{0, 0x404040}, {1, 0x555555}, {8, 0xE9E9E9}}},
      // n = 11: entry 10 = 64 + 1910 / 11 = 237.
      {7, 0xFFFFFF, 0x404040, {{0, 0x404040}, {10, 0xEDEDED}}},
      // Each channel on its own, from the smaller value whichever colour holds it.
      {1, platform::MakeColor(255, 0, 100), platform::MakeColor(0, 200, 100),
       {{0, platform::MakeColor(0, 0, 100)}, {1, platform::MakeColor(127, 100, 100)}}},
  };
  for (const Case& c : cases) {
    CRectRound shape;
    shape.SetRect({0, 0, 100, 40}, c.radius);
    shape.SetColors(c.light, c.dark);
    ASSERT_EQ(static_cast<int>(shape.GetColorTable().size()), shape.GetCount());
    for (const auto& [index, shade] : c.entries) {
      EXPECT_EQ(shape.GetColorTable()[index], shade) << c.radius << " entry " << index;
    }
  }
}

TEST(CRectRoundTest, ColorTableFollowsANewRect) {
  // The shades stay as many as the points after a change of radius, so a bevel drawn before
  // SetColors is called again reads no shade that is not there.
  CRectRound shape;
  shape.SetRect({0, 0, 60, 30}, 1);
  shape.SetColors(0xFFFFFF, 0x000000);
  shape.SetRect({0, 0, 60, 30}, 10);
  EXPECT_EQ(shape.GetColorTable().size(), 15u);
  PixelCanvas canvas(70, 40);
  shape.DrawBevel(canvas);
  shape.DrawOuterCornersBevel(canvas);
}

const std::map<Color, char> kLegend = {{0x00FF00, '.'}, {0x000000, '#'}};

TEST(CRectRoundTest, FrameAndFillOfARoundedRectangle) {
  // The shape covers columns 0 to 9 and rows 0 to 7, both ends included.
  CRectRound shape;
  shape.SetRect({0, 0, 9, 7}, 3);

  PixelCanvas frame(10, 8, 0x00FF00);
  shape.DrawFrame(frame, 0x000000);
  EXPECT_EQ(frame.Picture(kLegend), (std::vector<std::string>{
                                        "..######..",
                                        ".#......#.",
                                        "#........#",
                                        "#........#",
                                        "#........#",
                                        "#........#",
                                        ".#......#.",
                                        "..######..",
                                    }));

  // The inside: the band between the arcs, then one line per row of the rounded ends, each
  // leaving out its end point on the right.
  PixelCanvas fill(10, 8, 0x00FF00);
  shape.Fill(fill, 0x000000);
  EXPECT_EQ(fill.Picture(kLegend), (std::vector<std::string>{
                                       "..#####...",
                                       ".#######..",
                                       "#########.",
                                       "#########.",
                                       "#########.",
                                       "#########.",
                                       ".#######..",
                                       "..#####...",
                                   }));

  // Every second pixel of the outline.
  PixelCanvas dotted(10, 8, 0x00FF00);
  shape.DrawDotted(dotted, 0x000000);
  EXPECT_EQ(dotted.Picture(kLegend), (std::vector<std::string>{
                                         "...#.##...",
                                         ".#......#.",
                                         "..........",
                                         "#........#",
                                         "#........#",
                                         "..........",
                                         ".#......#.",
                                         "...#.##...",
                                     }));
}

TEST(CRectRoundTest, RadiusZeroIsAPlainRectangle) {
  CRectRound shape;
  shape.SetRect({0, 0, 5, 3}, 0);
  PixelCanvas canvas(6, 4, 0x00FF00);
  shape.DrawFrame(canvas, 0x000000);
  EXPECT_EQ(canvas.Picture(kLegend), (std::vector<std::string>{
                                         "######",
                                         "#....#",
                                         "#....#",
                                         "######",
                                     }));
}

TEST(CRectRoundTest, BevelShadesTheMixedCornersFromDarkToLight) {
  CRectRound shape;
  shape.SetRect({0, 0, 4, 3}, 1);
  shape.SetColors(0xFFFFFF, 0x404040);  // shades: 0x404040, 0x9F9F9F
  const std::map<Color, char> legend = {
      {0x00FF00, '.'}, {0xFFFFFF, 'L'}, {0x404040, 'D'}, {0x9F9F9F, 'M'}};

  PixelCanvas bevel(5, 4, 0x00FF00);
  shape.DrawBevel(bevel);
  EXPECT_EQ(bevel.Picture(legend), (std::vector<std::string>{
                                       ".LLM.",
                                       "L...D",
                                       "M...D",
                                       ".DDD.",
                                   }));

  // The arcs one pixel further out, in the same colours.
  PixelCanvas outer(7, 4, 0x00FF00);
  CRectRound moved;
  moved.SetRect({1, 0, 5, 3}, 1);
  moved.SetColors(0xFFFFFF, 0x404040);
  moved.DrawOuterCornersBevel(outer);
  EXPECT_EQ(outer.Picture(legend), (std::vector<std::string>{
                                       ".L...M.",
                                       "L.....D",
                                       "M.....D",
                                       ".D...D.",
                                   }));
}

}  // namespace
