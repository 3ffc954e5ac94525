// The scrolled canvas of the aggregation table: its size by kind and top N, scrolling within
// it, what a paint of the visible part draws and the table's print request.
#include "aggregation/SyukeiTableCanvas.h"

#include <gtest/gtest.h>

#include "aggregation_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"

using namespace aggregation_test;
using platform::RecordingDrawingContext;

namespace {

constexpr int kRow = kSyukeiTableRowHeight;

class SyukeiTableCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(m_store); }

  CTotalDataSyukei& Aggregate(int kind, int area) {
    EXPECT_EQ(RunAggregate(m_store, kind, area), JOB_DONE);
    return Result(m_store);
  }

  // The y of every 合計 label drawn: one per block painted.
  static std::vector<int> TotalLines(const RecordingDrawingContext& dc) {
    std::vector<int> lines;
    for (const auto& call : dc.CallsOf(RecordingDrawingContext::Kind::TextOut)) {
      if (call.text == "合計" && call.from.x == SyukeiTableCanvas::kMarginLeft + 4) {
        lines.push_back(call.from.y);
      }
    }
    return lines;
  }

  CVelmoraData m_store;
};

}  // namespace

TEST_F(SyukeiTableCanvasTest, CanvasFollowsKindAndTopN) {
  // Three prefectures by substance: every substance shown at first.
  const CTotalDataSyukei& matter = Aggregate(SYUKEI_MATTER, AREA_PREFECTURE);
  SyukeiTableCanvas canvas;
  canvas.SetResult(matter);
  const int items = matter.GetCols();
  EXPECT_EQ(canvas.GetDisplayCount(), items);
  EXPECT_EQ(canvas.GetBlockCount(), 3);
  EXPECT_EQ(canvas.GetBlockHeight(), (items + 3) * kRow);
  EXPECT_EQ(canvas.GetCanvasWidth(), 1064);
  EXPECT_EQ(canvas.GetCanvasHeight(), (items + 3) * kRow * 3 + 210);
  EXPECT_EQ(canvas.GetContentHeight(), canvas.GetCanvasHeight() + 20);

  // Top 3: six lines a block, back at the top left.
  canvas.SetVisibleSize(500, 200);
  canvas.ScrollTo(100, 400);
  canvas.SetDisplayCount(3);
  EXPECT_EQ(canvas.GetBlockHeight(), 6 * kRow);
  EXPECT_EQ(canvas.GetCanvasHeight(), 6 * kRow * 3 + 210);
  EXPECT_EQ(canvas.GetScrollX(), 0);
  EXPECT_EQ(canvas.GetScrollY(), 0);
  // The top N stays between 1 and the items.
  canvas.SetDisplayCount(0);
  EXPECT_EQ(canvas.GetDisplayCount(), 1);
  canvas.SetDisplayCount(items + 5);
  EXPECT_EQ(canvas.GetDisplayCount(), items);

  // By destination the block keeps every area whatever the top N.
  const CTotalDataSyukei& exhaust = Aggregate(SYUKEI_EXHAUST, AREA_PREFECTURE);
  canvas.SetResult(exhaust);
  EXPECT_EQ(canvas.GetBlockCount(), 1);
  EXPECT_EQ(canvas.GetBlockHeight(), 8 * kRow);
  canvas.SetDisplayCount(1);
  EXPECT_EQ(canvas.GetBlockHeight(), 8 * kRow);
  EXPECT_EQ(canvas.GetDisplayCount(), 1);
}

TEST_F(SyukeiTableCanvasTest, ScrollingStaysWithinTheCanvas) {
  const CTotalDataSyukei& matter = Aggregate(SYUKEI_MATTER, AREA_PREFECTURE);
  SyukeiTableCanvas canvas;
  canvas.SetResult(matter);
  canvas.SetVisibleSize(600, 300);
  const int maxX = 1064 - 600;
  const int maxY = canvas.GetCanvasHeight() - 300;
  struct ScrollCase {
    int x;
    int y;
    int expectedX;
    int expectedY;
    bool horizontalChange;
  };
  const ScrollCase cases[] = {
      {10, 10, 10, 10, true},       {10, 50, 10, 50, false},     {5000, 50, maxX, 50, true},
      {-30, 99999, 0, maxY, true},  {-30, -1, 0, 0, false},
  };
  for (const ScrollCase& test : cases) {
    SCOPED_TRACE(testing::Message() << test.x << ", " << test.y);
    EXPECT_EQ(canvas.ScrollTo(test.x, test.y), test.horizontalChange);
    EXPECT_EQ(canvas.GetScrollX(), test.expectedX);
    EXPECT_EQ(canvas.GetScrollY(), test.expectedY);
  }
  // A window larger than the canvas cannot scroll at all.
  canvas.SetVisibleSize(2000, 100000);
  EXPECT_FALSE(canvas.ScrollBy(0, 0));
  EXPECT_EQ(canvas.GetScrollY(), 0);
  EXPECT_FALSE(canvas.ScrollBy(SyukeiTableCanvas::kLineStep, SyukeiTableCanvas::kLineStep));
  EXPECT_EQ(canvas.GetScrollY(), 0);
}

TEST_F(SyukeiTableCanvasTest, PaintDrawsOnlyTheBlocksInView) {
  const CTotalDataSyukei& matter = Aggregate(SYUKEI_MATTER, AREA_PREFECTURE);
  SyukeiTableCanvas canvas;
  canvas.SetResult(matter);
  canvas.SetDisplayCount(2);  // blocks of 5 lines, 80 pixels, at 30, 110 and 190
  canvas.SetVisibleSize(1064, 60);

  RecordingDrawingContext top;
  canvas.Draw(top);
  // The face, the unit over the first block, the first block only.
  const auto fills = top.CallsOf(RecordingDrawingContext::Kind::FillSolidRect);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].rect, (platform::Rect{0, 0, 1064, 60}));
  EXPECT_EQ(fills[0].color, g_colorBtnFace);
  const auto texts = top.CallsOf(RecordingDrawingContext::Kind::TextOut);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, "(kg(ダイオキシン類はmg-TEQ))");
  EXPECT_EQ(texts[0].from, (platform::Point{984, 12}));
  EXPECT_EQ(texts[0].state.textAlign, platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  EXPECT_TRUE(TotalLines(top).empty());  // 合計 of block 0 lies at 94, below the view

  // Scrolled to the middle block's 合計: blocks 1 and 2 meet the view, one 合計 lies in it.
  canvas.ScrollTo(0, 150);
  RecordingDrawingContext middle;
  canvas.Draw(middle);
  EXPECT_EQ(TotalLines(middle), std::vector<int>{110 + 4 * kRow + 3 - 150});
  EXPECT_FALSE(canvas.IsBlockVisible(0));
  EXPECT_TRUE(canvas.IsBlockVisible(1));
  EXPECT_TRUE(canvas.IsBlockVisible(2));

  // Tables by destination and industry are in kilograms.
  const CTotalDataSyukei& industry = Aggregate(SYUKEI_INDUSTRY, AREA_NATION);
  canvas.SetResult(industry);
  RecordingDrawingContext kilograms;
  canvas.Draw(kilograms);
  EXPECT_EQ(kilograms.CallsOf(RecordingDrawingContext::Kind::TextOut)[0].text, "(kg)");
}

TEST_F(SyukeiTableCanvasTest, PrintRequestOfEachKind) {
  struct PrintCase {
    int kind;
    int count;  // top N; 0: every item
    int printKind;
    int linesPerPage;
    int pagesPerGroup;
    int pageCount;
    int totalLines;
  };
  // Three prefectures; the fields a kind does not set keep -1.
  const PrintCase cases[] = {
      {SYUKEI_EXHAUST, 2, PRINT_SYUKEI_TABLE_EXHAUST, 24, -1, 1, 3},
      {SYUKEI_INDUSTRY, 2, PRINT_SYUKEI_TABLE_INDUSTRY, 47, 1, 3, -1},
      {SYUKEI_MATTER, 47, PRINT_SYUKEI_TABLE_MATTER, 48, 1, 3, -1},
      // 48 substances take two pages per area.
      {SYUKEI_MATTER, 48, PRINT_SYUKEI_TABLE_MATTER, 48, 2, 6, -1},
  };
  for (const PrintCase& test : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << test.kind << " N " << test.count);
    const CTotalDataSyukei& result = Aggregate(test.kind, AREA_PREFECTURE);
    ASSERT_GE(result.GetCols(), test.count);
    SyukeiTableCanvas canvas;
    canvas.SetResult(result);
    canvas.SetDisplayCount(test.count);
    COutputSettings settings;
    settings.m_nPagesPerGroup = -1;
    settings.m_nTotalLines = -1;
    EXPECT_EQ(canvas.GetPrintInfo(settings), test.count);
    EXPECT_EQ(settings.m_nKind, test.printKind);
    EXPECT_EQ(settings.m_nLinesPerPage, test.linesPerPage);
    EXPECT_EQ(settings.m_nPagesPerGroup, test.pagesPerGroup);
    EXPECT_EQ(settings.m_nPageCount, test.pageCount);
    EXPECT_EQ(settings.m_nTotalLines, test.totalLines);
    EXPECT_EQ(settings.m_nDisplayCount, test.count);
  }
}
