// The page of every print kind, the printable area a page setup leaves on the paper as the
// page is turned, and the isotropic mapping of the logical page onto that area, checked on
// what a report draws through the recording context.
#include "output/printing/print_page_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "datastore/store/COutputSettings.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/PrintRoutineTable.h"
#include "platform/RecordingDrawingContext.h"

namespace platform {
std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", "
             << rect.bottom << ")";
}
}  // namespace platform

namespace {

using Kind = platform::RecordingDrawingContext::Kind;
using platform::PageOrientation;

TEST(PrintPageSetupTest, OnlyTheAggregationGraphsPrintInPortrait) {
  for (int kind = PRINT_LIST_MATTER; kind <= PRINT_HIKAKU_TABLE_INCS_MATTER; ++kind) {
    SCOPED_TRACE(kind);
    const bool portrait = kind >= PRINT_SYUKEI_GRAPH_EXHAUST && kind <= PRINT_SYUKEI_GRAPH_MATTER;
    const PrintPageSetup setup = PrintPageSetupFor(kind);
    EXPECT_EQ(setup.portrait, portrait);
    EXPECT_EQ(setup.logicalPage,
              portrait ? (platform::Size{1990, 2860}) : (platform::Size{2860, 1990}));
  }
}

// A paper of 200 x 300 mm at 10 pixels a millimetre, with a different margin on each side of
// the upright paper, turned every way; GTK's default margins of A4 on a preview's small page
// and on a 600 dpi printer; no margins; margins that leave nothing.
TEST(PrintPageSetupTest, ThePrintableAreaIsThePaperLessTheMarginsTurnedWithThePage) {
  struct Case {
    const char* name;
    platform::PageSetup setup;
    platform::Size paper;
    platform::Rect area;
  };
  const auto setup = [](double width, double height, double top, double bottom, double left,
                        double right, PageOrientation orientation) {
    return platform::PageSetup{width, height, top, bottom, left, right, orientation};
  };
  const Case cases[] = {
      {"portrait", setup(200, 300, 5, 15, 10, 20, PageOrientation::Portrait), {2000, 3000},
       {100, 50, 1800, 2850}},
      // The paper's foot on the page's left, its left side at the top.
      {"landscape", setup(200, 300, 5, 15, 10, 20, PageOrientation::Landscape), {3000, 2000},
       {150, 100, 2950, 1800}},
      {"reverse portrait", setup(200, 300, 5, 15, 10, 20, PageOrientation::ReversePortrait),
       {2000, 3000}, {200, 150, 1900, 2950}},
      {"reverse landscape", setup(200, 300, 5, 15, 10, 20, PageOrientation::ReverseLandscape),
       {3000, 2000}, {50, 200, 2850, 1900}},
      {"no margins", setup(200, 300, 0, 0, 0, 0, PageOrientation::Landscape), {3000, 2000},
       {0, 0, 3000, 2000}},
      // A quarter inch, 0.56 inch at the foot; parts of a pixel fall to the margins.
      {"A4 landscape, preview",
       setup(210, 297, 6.35, 14.224, 6.35, 6.35, PageOrientation::Landscape), {842, 595},
       {41, 18, 823, 577}},
      {"A4 portrait, 600 dpi",
       setup(210, 297, 6.35, 14.224, 6.35, 6.35, PageOrientation::Portrait), {4961, 7016},
       {151, 151, 4810, 6679}},
      {"margins wider than the paper",
       setup(200, 300, 5, 15, 150, 60, PageOrientation::Portrait), {2000, 3000}, {}},
      {"no paper", setup(0, 0, 5, 15, 10, 20, PageOrientation::Portrait), {2000, 3000}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrintableArea(c.setup, c.paper), c.area);
  }
}

// A report that frames its whole logical page and writes into its far corner.
void FramePage(ViewPrintState&, CVelmoraData&, platform::DrawingContext& dc) {
  dc.Rectangle({0, 0, 2860, 1990});
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_BOTTOM);
  dc.TextOut(2860, 1990, "1/3");
}

void FramePortraitPage(ViewPrintState&, CVelmoraData&, platform::DrawingContext& dc) {
  dc.Rectangle({0, 0, 1990, 2860});
}

// Printable areas of A4 (device pixels): 600 dpi within GTK's default margins, 300 dpi
// without margins, and a preview bitmap; landscape and portrait.
TEST(PrintPageSetupTest, TheLogicalPageFillsThePrintableAreaWithOneScaleOnBothAxes) {
  PrintRoutineTable routines;
  routines.Register(PRINT_LIST_JIGYOSYO, FramePage);
  routines.Register(PRINT_SYUKEI_GRAPH_INDUSTRY, FramePortraitPage);
  ViewPrintState view;
  CVelmoraData store;

  struct Case {
    int kind;
    platform::Rect printable;
  };
  const Case cases[] = {
      {PRINT_LIST_JIGYOSYO, {337, 151, 6865, 4810}},
      {PRINT_LIST_JIGYOSYO, {0, 0, 3508, 2480}},
      {PRINT_LIST_JIGYOSYO, {41, 18, 823, 577}},
      {PRINT_SYUKEI_GRAPH_INDUSTRY, {151, 151, 4810, 6679}},
      {PRINT_SYUKEI_GRAPH_INDUSTRY, {0, 0, 2480, 3508}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << ": " << c.printable);
    platform::RecordingDrawingContext dc(true);
    ASSERT_TRUE(routines.DrawPage(c.kind, view, store, dc));
    const std::vector<platform::RecordingDrawingContext::Call> frames = dc.CallsOf(Kind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);

    const PageMapping mapping = MapLogicalPage(PrintPageSetupFor(c.kind).logicalPage, c.printable);
    const platform::Point topLeft = mapping.ToDevice({frames[0].rect.left, frames[0].rect.top});
    const platform::Point bottomRight =
        mapping.ToDevice({frames[0].rect.right, frames[0].rect.bottom});
    EXPECT_EQ(topLeft, (platform::Point{c.printable.left, c.printable.top}));
    // The page lies inside the area and reaches its edge on at least one axis.
    EXPECT_LE(bottomRight.x, c.printable.right);
    EXPECT_LE(bottomRight.y, c.printable.bottom);
    EXPECT_TRUE(bottomRight.x == c.printable.right || bottomRight.y == c.printable.bottom);
    // Isotropic: the page keeps its proportions to within a pixel.
    const platform::Size logical = PrintPageSetupFor(c.kind).logicalPage;
    const int width = bottomRight.x - topLeft.x;
    const int height = bottomRight.y - topLeft.y;
    EXPECT_NEAR(static_cast<double>(width) / height,
                static_cast<double>(logical.width) / logical.height, 2.0 / std::min(width, height));
  }
}

TEST(PrintPageSetupTest, AKindWithoutARoutineDrawsNothing) {
  PrintRoutineTable routines;
  routines.Register(PRINT_LIST_JIGYOSYO, FramePage);
  ViewPrintState view;
  CVelmoraData store;
  platform::RecordingDrawingContext dc(true);
  EXPECT_FALSE(routines.DrawPage(PRINT_SYUKEI_TABLE, view, store, dc));
  EXPECT_FALSE(routines.DrawPage(PRINT_HIKAKU_GRAPH, view, store, dc));
  EXPECT_TRUE(dc.Calls().empty());
}

TEST(PrintPageSetupTest, AnEmptyAreaGivesNoScale) {
  EXPECT_EQ(MapLogicalPage({2860, 1990}, {0, 0, 0, 100}).scale, 0.0);
  EXPECT_EQ(MapLogicalPage({0, 0}, {0, 0, 100, 100}).scale, 0.0);
}

}  // namespace
