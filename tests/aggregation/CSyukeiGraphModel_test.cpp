// The graph window's decisions without its window: block geometry per kind and top N, hit
// tests, what the clipboard and an image file get, image names, the title check and the print
// request.
#include <gtest/gtest.h>

#include <fstream>

#include "aggregation/CSyukeiGraphModel.h"
#include "aggregation_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/paths.h"

using namespace aggregation_test;
using platform::Rect;
using platform::Size;
using Kind = platform::RecordingDrawingContext::Kind;

namespace {

class SyukeiGraphModelTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(m_store); }

  CSyukeiGraphModel& Model(int kind, int area, int barCount) {
    EXPECT_EQ(RunAggregate(m_store, kind, area), JOB_DONE);
    platform::RecordingDrawingContext measuring;
    m_model.SetResult(Result(m_store), measuring, barCount);
    return m_model;
  }

  CVelmoraData m_store;
  CSyukeiGraphModel m_model;
};

}  // namespace

TEST_F(SyukeiGraphModelTest, TopNResizesBarsAndKeepsThePies) {
  // Three prefectures by destination: pies of 630 x 320, radius 100 around (400, 165),
  // whatever the number of items shown.
  CSyukeiGraphModel& pies = Model(SYUKEI_EXHAUST, AREA_PREFECTURE, 1);
  for (int barCount : {1, 7}) {
    pies.SetBarCount(barCount);
    EXPECT_EQ(pies.GetStyle().blockRect, (Rect{0, 0, 630, 320}));
    EXPECT_EQ(pies.GetStyle().pieRadius, 100);
    EXPECT_EQ(pies.GetStyle().pieCentre, (platform::Point{400, 165}));
    EXPECT_EQ(pies.GetCanvasSize(), (Size{650, 3 * 320 + 20}));
    EXPECT_EQ(pies.GetContentSize(), (Size{670, 3 * 320 + 40}));
    EXPECT_EQ(pies.GetClipboardSize(), (Size{630, 320}));
  }
  platform::RecordingDrawingContext dc;
  pies.SetVisibleSize(700, 400);
  pies.Draw(dc);
  EXPECT_FALSE(dc.CallsOf(Kind::Pie).empty());

  // Bars: (N + 1) rows of 20 and 30 more.
  CSyukeiGraphModel& bars = Model(SYUKEI_INDUSTRY, AREA_NATION, 2);
  EXPECT_EQ(bars.GetStyle().blockRect, (Rect{0, 0, 900, 90}));
  bars.SetVisibleSize(100, 50);
  bars.ScrollTo(30, 30);
  bars.SetBarCount(3);
  EXPECT_EQ(bars.GetScrollX(), 0);
  EXPECT_EQ(bars.GetScrollY(), 0);
  EXPECT_EQ(bars.GetStyle().blockRect, (Rect{0, 0, 900, 110}));
  EXPECT_EQ(bars.GetCanvasSize(), (Size{920, 130}));
  EXPECT_EQ(bars.GetClipboardSize(), (Size{920, 110}));
  EXPECT_EQ(bars.GetImageSize(), (Size{920, 145}));
}

TEST_F(SyukeiGraphModelTest, BlocksAreFoundAndDrawnWhereTheyStand) {
  CSyukeiGraphModel& pies = Model(SYUKEI_EXHAUST, AREA_PREFECTURE, 1);
  struct HitCase {
    platform::Point scroll;
    platform::Point client;
    int area;
  };
  const HitCase cases[] = {
      {{0, 0}, {5, 5}, -1},       // the margin
      {{0, 0}, {10, 10}, 0},      // the first block's corner
      {{0, 0}, {639, 329}, 0},    // its last pixel
      {{0, 0}, {640, 100}, -1},   // right of every block
      {{0, 0}, {100, 330}, 1},
      {{0, 400}, {100, 300}, 2},  // scrolled down
      {{0, 0}, {100, 970}, -1},   // below the last
  };
  pies.SetVisibleSize(600, 300);
  for (const HitCase& test : cases) {
    pies.ScrollTo(test.scroll.x, test.scroll.y);
    EXPECT_EQ(pies.HitTestBlock(test.client), test.area)
        << test.client.x << "," << test.client.y;
  }
  // A client 300 high scrolled to 400 shows the second and third blocks only.
  pies.ScrollTo(5, 400);
  EXPECT_FALSE(pies.IsBlockVisible(0));
  EXPECT_TRUE(pies.IsBlockVisible(1));
  EXPECT_TRUE(pies.IsBlockVisible(2));
  // The scroll position stays inside the canvas (650 x 980); a new top N scrolls back.
  pies.ScrollTo(1000, 1000);
  EXPECT_EQ(pies.GetScrollX(), 50);
  EXPECT_EQ(pies.GetScrollY(), 680);
  pies.ScrollTo(5, 400);

  platform::RecordingDrawingContext dc;
  pies.Draw(dc);
  std::vector<Rect> blocks;
  for (const auto& call : dc.CallsOf(Kind::FillSolidRect)) {
    if (call.rect.Width() == 630) blocks.push_back(call.rect);
  }
  EXPECT_EQ(blocks, (std::vector<Rect>{{5, -70, 635, 250}, {5, 250, 635, 570}}));
}

TEST_F(SyukeiGraphModelTest, ImageFilesCarryTitlesTimeStampAndArea) {
  CSyukeiGraphModel& pies = Model(SYUKEI_EXHAUST, AREA_PREFECTURE, 1);
  CTotalDataSyukei& result = Result(m_store);
  result.m_strTitle1 = "表題";
  result.m_strTitle2 = "二";
  const std::filesystem::path folder = "/tmp/out";
  EXPECT_EQ(pies.GetImagePath(folder, "20261214223000", 0),
            folder / platform::PathFromCp932("20261214223000_表題_二_01_北海道.bmp"));
  result.m_bExcel = 1;
  EXPECT_EQ(pies.GetImagePath(folder, "20261214223000", 1).extension(), ".jpg");

  // An image saved in the same second as one of its name takes a name of its own.
  const TemporaryFolder written;
  const std::filesystem::path first = pies.GetImagePath(written.Path(), "20261214223000", 0);
  std::ofstream(first) << "first";
  EXPECT_EQ(pies.GetImagePath(written.Path(), "20261214223000", 0),
            written.Path() / platform::PathFromCp932("20261214223000_表題_二_01_北海道_2.jpg"));

  // The titles stand above the block in the image.
  platform::RecordingDrawingContext dc;
  pies.DrawImageBlock(dc, 0);
  const auto texts = dc.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "表題");
  EXPECT_EQ(texts[0].box.left, 5);
  EXPECT_EQ(texts[1].box.top, 20);
  EXPECT_EQ(dc.CallsOf(Kind::FillSolidRect)[1].rect, (Rect{0, 35, 630, 355}));

  // The whole country: no code; a name only in the industry kind.
  CSyukeiGraphModel& nation = Model(SYUKEI_INDUSTRY, AREA_NATION, 1);
  Result(m_store).m_strTitle1 = "a";
  Result(m_store).m_strTitle2 = "";
  EXPECT_EQ(nation.GetImagePath(folder, "T", 0),
            folder / platform::PathFromCp932("T_a___全国(全データ).bmp"));
  EXPECT_EQ(nation.GetOutputDescription(),
            "全国(全データ)のグラフファイル出力を行います。\r\n( 出力ファイル数：1 )");
}

TEST_F(SyukeiGraphModelTest, TitleCheckReadsDoubleByteCharactersWhole) {
  CSyukeiGraphModel& model = Model(SYUKEI_MATTER, AREA_NATION, 1);
  CTotalDataSyukei& result = Result(m_store);
  struct TitleCase {
    const char* title1;
    const char* title2;
    std::string message;
  };
  const std::string first = "タイトル1にファイル名に使用できない文字が含まれています。";
  const std::string second = "タイトル2にファイル名に使用できない文字が含まれています。";
  const TitleCase cases[] = {
      // "表" and "ソ" end in 0x5C, "ポ" in 0x7C: they are no "\" or "|".
      {"表ソポ", "", ""},
      {"a/b", "c:d", first},
      {"ok", "x|y", second},
      {"ok", "\"", second},
      {"a\\b", "", first},
  };
  for (const TitleCase& test : cases) {
    result.m_strTitle1 = test.title1;
    result.m_strTitle2 = test.title2;
    EXPECT_EQ(model.CheckTitles(), test.message) << test.title1;
  }
}

TEST_F(SyukeiGraphModelTest, PrintRequestPerKind) {
  struct PrintCase {
    int kind;
    int area;
    int barCount;
    int printKind, linesPerPage, pagesPerGroup, pages;
  };
  const PrintCase cases[] = {
      {SYUKEI_EXHAUST, AREA_PREFECTURE, 25, PRINT_SYUKEI_GRAPH_EXHAUST, 24, 2, 3},
      // 48 industry bars take two pages an area: no bar runs off the page.
      {SYUKEI_INDUSTRY, AREA_PREFECTURE, 48, PRINT_SYUKEI_GRAPH_INDUSTRY, 47, 2, 6},
      {SYUKEI_MATTER, AREA_PREFECTURE, 61, PRINT_SYUKEI_GRAPH_MATTER, 60, 2, 6},
      {SYUKEI_MATTER, AREA_NATION, 3, PRINT_SYUKEI_GRAPH_MATTER, 60, 1, 1},
  };
  for (const PrintCase& test : cases) {
    CSyukeiGraphModel& model = Model(test.kind, test.area, 1);
    model.SetBarCount(test.barCount);
    COutputSettings settings;
    model.GetPrintInfo(settings);
    EXPECT_EQ(settings.m_nKind, test.printKind);
    EXPECT_EQ(settings.m_nLinesPerPage, test.linesPerPage);
    EXPECT_EQ(settings.m_nPagesPerGroup, test.pagesPerGroup);
    EXPECT_EQ(settings.m_nPageCount, test.pages);
    EXPECT_EQ(settings.m_nDisplayCount, test.barCount);
  }
}
