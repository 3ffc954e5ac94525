// The page of every print kind and the isotropic mapping of its logical page onto the
// printable area of A4 paper, checked on what a report draws through the recording context.
#include "output/printing/print_page_setup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "datastore/store/COutputSettings.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/PrintRoutineTable.h"
#include "platform/RecordingDrawingContext.h"

namespace {

using Kind = platform::RecordingDrawingContext::Kind;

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

// A report that frames its whole logical page and writes into its far corner.
void FramePage(ViewPrintState&, CVelmoraData&, platform::DrawingContext& dc) {
  dc.Rectangle({0, 0, 2860, 1990});
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_BOTTOM);
  dc.TextOut(2860, 1990, "1/3");
}

void FramePortraitPage(ViewPrintState&, CVelmoraData&, platform::DrawingContext& dc) {
  dc.Rectangle({0, 0, 1990, 2860});
}

// Printable areas of A4 as printers give them (device pixels): 600 dpi with 4 mm margins,
// 300 dpi without margins, and a preview bitmap; landscape and portrait.
TEST(PrintPageSetupTest, TheLogicalPageFillsThePrintableAreaWithOneScaleOnBothAxes) {
  PrintRoutineTable routines;
  routines.Register(PRINT_LIST_JIGYOSYO, FramePage);
  routines.Register(PRINT_SYUKEI_GRAPH_INDUSTRY, FramePortraitPage);
  ViewPrintState view;
  CVelmoraData store;

  struct Case {
    int kind;
    platform::Size printable;
  };
  const Case cases[] = {
      {PRINT_LIST_JIGYOSYO, {6826, 4772}}, {PRINT_LIST_JIGYOSYO, {3508, 2480}},
      {PRINT_LIST_JIGYOSYO, {842, 595}},   {PRINT_SYUKEI_GRAPH_INDUSTRY, {4772, 6826}},
      {PRINT_SYUKEI_GRAPH_INDUSTRY, {2480, 3508}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << ": " << c.printable.width << "x"
                                    << c.printable.height);
    platform::RecordingDrawingContext dc(true);
    ASSERT_TRUE(routines.DrawPage(c.kind, view, store, dc));
    const std::vector<platform::RecordingDrawingContext::Call> frames = dc.CallsOf(Kind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);

    const PageMapping mapping = MapLogicalPage(PrintPageSetupFor(c.kind).logicalPage, c.printable);
    const platform::Point topLeft = mapping.ToDevice({frames[0].rect.left, frames[0].rect.top});
    const platform::Point bottomRight =
        mapping.ToDevice({frames[0].rect.right, frames[0].rect.bottom});
    EXPECT_EQ(topLeft, (platform::Point{0, 0}));
    // The page lies inside the area and reaches its edge on at least one axis.
    EXPECT_LE(bottomRight.x, c.printable.width);
    EXPECT_LE(bottomRight.y, c.printable.height);
    EXPECT_TRUE(bottomRight.x == c.printable.width || bottomRight.y == c.printable.height);
    EXPECT_EQ(mapping.deviceExtent, (platform::Size{bottomRight.x, bottomRight.y}));
    // Isotropic: the page keeps its proportions to within a pixel.
    const platform::Size logical = PrintPageSetupFor(c.kind).logicalPage;
    EXPECT_NEAR(static_cast<double>(bottomRight.x) / bottomRight.y,
                static_cast<double>(logical.width) / logical.height,
                2.0 / std::min(bottomRight.x, bottomRight.y));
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
  EXPECT_EQ(MapLogicalPage({2860, 1990}, {0, 100}).scale, 0.0);
  EXPECT_EQ(MapLogicalPage({0, 0}, {100, 100}).scale, 0.0);
}

}  // namespace
