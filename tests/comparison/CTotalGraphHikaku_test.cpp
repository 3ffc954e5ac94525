// The year-trend graph of a facility multi-year comparison on the recording context: lines of
// every facility, substance and year in ascending years, the names written once and cut on a
// character boundary, the separators between facilities, the bars on their common scale, a
// printed page's slice of lines, and the graph window's layout, image name and print request.
#include "comparison/CTotalGraphHikaku.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "../datastore/scratch_folder.h"
#include "../recording_lookups.h"
#include "comparison/CHikakuGraphModel.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "comparison_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/paths.h"
#include "platform/shared_resources.h"

namespace {

using comparison_test::ComparedPages;
using comparison_test::WaitForJob;
using platform::Rect;
using platform::RecordingDrawingContext;
using Kind = RecordingDrawingContext::Kind;
using Call = RecordingDrawingContext::Call;

constexpr int kHokkaido = 0;

// The texts written at one x, top to bottom.
std::vector<std::string> TextsAt(const RecordingDrawingContext& dc, int left) {
  std::vector<std::string> texts;
  for (const auto& text : dc.Texts()) {
    if (text.box.left == left) {
      texts.push_back(text.text);
    }
  }
  return texts;
}

std::vector<int> SeparatorRows(const RecordingDrawingContext& dc) {
  std::vector<int> rows;
  for (const Call& call : dc.CallsOf(Kind::Line)) {
    if (call.state.penWidth == 2) {
      rows.push_back(call.from.y);
    }
  }
  return rows;
}

// The facility comparison of Hokkaido over 2015 (the page it runs on), 2009 and 2023: rows
// F1 (substances 1, 5, 243), F3 (1) and F5 (5), fifteen lines.
class TotalGraphHikakuTest : public ::testing::Test {
 protected:
  TotalGraphHikakuTest() : m_pages({2015, 2009, 2023}) {
    CVelmoraData& first = m_pages.Page(0);
    first.SetRegister(&m_pages.Register());
    first.GetHikakuItem().m_nCompareKind = HIKAKU_AWAY;
    first.GetHikakuItem().m_nPref = kHokkaido;
    EXPECT_TRUE(StartCompareAway(first, m_pages.Stores()));
    EXPECT_EQ(WaitForJob(first), JOB_DONE);
    m_graph.SetData(m_pages.Stores());
    m_graph.m_nGraphCount = 3;
    m_graph.m_dMaximum = CTotalGraphHikaku::ScaleMaximum(Result());
    m_graph.m_rect = {0, 0, 1500, 15 * 20 + 70};
  }
  const CTotalDataHikaku& Result() {
    return *static_cast<const CTotalDataHikaku*>(m_pages.Page(0).GetHikakuResult());
  }

  ComparedPages m_pages;
  CTotalGraphHikaku m_graph;
};

}  // namespace

TEST_F(TotalGraphHikakuTest, LinesOfEveryFacilitySubstanceAndYearInAscendingYears) {
  EXPECT_EQ(CTotalGraphHikaku::CountLines(Result(), 3, 3), 15);
  EXPECT_EQ(CTotalGraphHikaku::CountLines(Result(), 1, 3), 9);
  EXPECT_EQ(CTotalGraphHikaku::CountLines(Result(), 99, 3), 15);
  RecordingDrawingContext dc;
  m_graph.Draw(dc, 10, 20);

  // Years ascend on every line whatever the page order; 2015 is year column 0.
  std::vector<std::string> years;
  for (int line = 0; line < 5; ++line) {
    years.insert(years.end(), {"2009fy", "2015fy", "2023fy"});
  }
  EXPECT_EQ(TextsAt(dc, 10 + 510 + 10), years);

  // Release totals of each year's own column, right-aligned at the cell's right - 3: F1's
  // substance 1 is 9 (2009), 10.54 + 1 (2015) and 11 (2023); F3 has no 2009 line: "0".
  std::vector<std::string> releases;
  for (const auto& text : dc.Texts()) {
    if (text.box.right == 10 + 620 - 3 && text.box.top > 20 + 20) {
      releases.push_back(text.text);
    }
  }
  const std::vector<std::string> expected = {"9",  "12", "11", "90", "100", "110", "3", "5",
                                             "6",  "0",  "7",  "8", "0",   "9",   "0"};
  EXPECT_EQ(releases, expected);

  // Names once per facility at the first line's top + 4; each substance on its first line.
  EXPECT_EQ(TextsAt(dc, 10 + 2 + 10), (std::vector<std::string>{"会社Ａ", "食品Ｃ", "北工業"}));
  EXPECT_EQ(TextsAt(dc, 10 + 150 + 10),
            (std::vector<std::string>{"札幌工場", "函館工場", "北工場"}));
  const auto texts = dc.Texts();
  const auto at = [&](const std::string& text) {
    return std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
  };
  ASSERT_NE(at("食品Ｃ"), texts.end());
  EXPECT_EQ(at("食品Ｃ")->box.top, 20 + 20 + 9 * 20 + 4);
  EXPECT_EQ(TextsAt(dc, 10 + 300 + 54).size(), 5u);  // five items, five substance names
  // A 2-pixel line above each facility but the first, from the table's left to the chart's
  // right.
  EXPECT_EQ(SeparatorRows(dc), (std::vector<int>{20 + 20 + 9 * 20, 20 + 20 + 12 * 20}));

  // The heading line, legend and note, and the chart band with its sunken edge.
  EXPECT_NE(at("※データは、小数点以下を四捨五入しております。  (kg(ダイオキシン類はmg-TEQ))"),
            texts.end());
  const Rect chart{10 + 680, 20 + 20, 10 + 1500, 20 + 370 - 20 - 30};
  const auto fills = dc.CallsOf(Kind::FillSolidRect);
  EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](const Call& call) {
    return call.rect == chart && call.color == g_colorGraphBand;
  }));
  const auto legend = [&](platform::Color color) {
    return std::count_if(fills.begin(), fills.end(),
                         [&](const Call& call) { return call.color == color; });
  };
  EXPECT_EQ(legend(0x8080FF), 1);
  EXPECT_EQ(legend(0xFF9999), 1);
  // The context is left as it was found.
  EXPECT_EQ(dc.State(), platform::DrawingState{});
}

TEST_F(TotalGraphHikakuTest, BarsShareTheLargestTotalOfTheResult) {
  // The largest release plus transfer total is F1's substance 5 in 2023: 110.
  EXPECT_DOUBLE_EQ(m_graph.m_dMaximum, 110.0);
  RecordingDrawingContext dc;
  m_graph.Draw(dc, 0, 0);
  // The chart runs from 680 to the graph's right edge inside a frame 2 pixels thick: the
  // bars start 2 inside it and the whole scale ends 2 inside its right edge.
  EXPECT_EQ(recording_test::PlotFrame(dc), (Rect{680, 20, 1500, 15 * 20 + 70 - 20 - 30}));
  const int left = 680 + 2;
  const int width = 1500 - 2 - left;
  std::vector<std::pair<Rect, platform::Color>> bars;
  for (const Call& call : dc.CallsOf(Kind::Rectangle)) {
    bars.emplace_back(call.rect, call.state.brushColor);
  }
  // Line 1 (F1, substance 1, 2015): 11.54 and 5 of 110 over 816 pixels, truncated.
  const int top = 20 + 20;
  ASSERT_GE(bars.size(), 3u);
  EXPECT_EQ(bars[0], std::make_pair(Rect{left, 20 + 5, left + 66, 20 + 15}, platform::Color{0x8080FF}));
  EXPECT_EQ(bars[1], std::make_pair(Rect{left, top + 5, left + 85, top + 15},
                                    platform::Color{0x8080FF}));
  EXPECT_EQ(bars[2], std::make_pair(Rect{left + 85, top + 5, left + 85 + 37, top + 15},
                                    platform::Color{0xFF9999}));
  // F1's substance 5 in 2023 spans the whole scale, and no bar goes further.
  const auto full = std::find_if(bars.begin(), bars.end(), [&](const auto& bar) {
    return bar.first.right == left + width;
  });
  ASSERT_NE(full, bars.end());
  EXPECT_EQ(full->first.top, 20 + 5 * 20 + 5);
  EXPECT_EQ(recording_test::LongestBarEnd(dc), left + width);
  // Nothing in the result: no bar, no failure.
  m_graph.m_dMaximum = 0.0;
  RecordingDrawingContext empty;
  m_graph.Draw(empty, 0, 0);
  EXPECT_TRUE(empty.CallsOf(Kind::Rectangle).empty());
}

TEST_F(TotalGraphHikakuTest, TheLongestBarEndsInsideTheChartFrameOnScreenAndInImages) {
  CHikakuGraphModel model;
  model.SetResult(m_pages.Stores(), 3);
  const platform::Size canvas = model.GetCanvasSize();
  model.SetVisibleSize(canvas.width, canvas.height);
  RecordingDrawingContext screen;
  model.Draw(screen);
  RecordingDrawingContext clipboard;
  model.DrawClipboard(clipboard);
  RecordingDrawingContext image;
  model.DrawImage(image);
  for (const RecordingDrawingContext* dc : {&screen, &clipboard, &image}) {
    const Rect frame = recording_test::PlotFrame(*dc);
    const std::vector<Rect> bars = recording_test::FilledRectangles(*dc);
    ASSERT_FALSE(bars.empty());
    for (const Rect& bar : bars) {
      EXPECT_GE(bar.left, frame.left + 2);
      EXPECT_LE(bar.right, frame.right - 2) << "a bar runs into or past the chart's frame";
    }
    // The scale still spans the chart: the longest bar reaches the frame's inside.
    EXPECT_EQ(recording_test::LongestBarEnd(*dc), frame.right - 2);
  }
}

TEST_F(TotalGraphHikakuTest, PrintedPageDrawsItsSliceOfLinesFromTheChartTop) {
  // Lines 7 to 12: the last two years of F1's dioxins, F3's three lines, F5's first.
  m_graph.m_nFirstLine = 7;
  m_graph.m_nLineCount = 6;
  m_graph.m_rect = {0, 0, 2700, 6 * 40 + 110};
  RecordingDrawingContext dc(true);
  m_graph.Draw(dc, 100, 200);
  const int top = 200 + 40;
  EXPECT_EQ(TextsAt(dc, 100 + 1360 + 10),
            (std::vector<std::string>{"2015fy", "2023fy", "2009fy", "2015fy", "2023fy",
                                      "2009fy"}));
  // A continued item shows no names; F3's first line has its names and the separator.
  EXPECT_EQ(TextsAt(dc, 100 + 2 + 15), (std::vector<std::string>{"食品Ｃ", "北工業"}));
  EXPECT_EQ(SeparatorRows(dc), (std::vector<int>{top + 2 * 40, top + 5 * 40}));
  // Printer sizes: the larger font, grey cell frames, the note above the graph.
  for (const auto& call : dc.CallsOf(Kind::TextOut)) {
    EXPECT_EQ(call.state.font, g_fontGothic33);
  }
  const auto texts = dc.Texts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& text) {
    return text.text == "※データは、小数点以下を四捨五入しております。" &&
           text.box.left == 100 + 1485 && text.box.top == 200 - 27;
  }));
  const auto frames = dc.CallsOf(Kind::Rectangle);
  EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const Call& call) {
    return call.rect == Rect{100 + 1360, top, 100 + 1480, top + 40} &&
           call.state.penColor == 0x808080 && call.state.nullBrush;
  }));
}

namespace {

// One data set of 2015 whose company and facility names try the graph's cuts: a company name
// of 29 bytes whose 20th byte is a lead byte, and two facilities of one company with one name.
class GraphNamesTest : public ::testing::Test {
 protected:
  GraphNamesTest() : m_folder(comparison_test::DataFolder()) {
    const std::filesystem::path data = comparison_test::DataFolder() / "graph";
    EXPECT_TRUE(m_store.StartLoad(data / "plant.csv", data / "matter.csv", {}));
    EXPECT_EQ(WaitForJob(m_store), JOB_DONE);
    m_store.GetHikakuItem().m_nCompareKind = HIKAKU_AWAY;
    m_store.GetHikakuItem().m_nPref = kHokkaido;
    EXPECT_TRUE(StartCompareAway(m_store, {&m_store}));
    EXPECT_EQ(WaitForJob(m_store), JOB_DONE);
  }

  ModuleFolderGuard m_folder;
  CVelmoraData m_store;
};

}  // namespace

TEST_F(GraphNamesTest, NamesAreCutAtTwentyBytesOnACharacterAndEachFacilityIsNamed) {
  CHikakuGraphModel model;
  model.SetResult({&m_store}, 3);
  RecordingDrawingContext dc;
  model.GetGraph().Draw(dc, 0, 0);
  // "A" and nine double-byte characters: the tenth would end at byte 21.
  EXPECT_EQ(TextsAt(dc, 2 + 10), (std::vector<std::string>{"A株式会社北海道化学", "北工業"}));
  // The two facilities of 北工業 share a name, yet each is named and separated.
  EXPECT_EQ(TextsAt(dc, 150 + 10),
            (std::vector<std::string>{"札幌工場", "本社工場", "本社工場"}));
  EXPECT_EQ(SeparatorRows(dc), (std::vector<int>{20 + 20, 20 + 40}));
}

namespace {

// A result of `rows` facilities of one substance each over two year columns, without data.
class GraphLayoutTest : public ::testing::Test {
 protected:
  void Build(int rows) {
    m_store.GetHikakuItem().m_strYear = "2015";
    auto result = std::make_unique<CTotalDataHikaku>(&m_store.GetHikakuItem());
    result->Create(2, rows);
    for (int row = 0; row < rows; ++row) {
      result->CreateRow(row, 1);
    }
    m_store.SetHikakuResult(std::move(result));
    m_model.SetResult({&m_store, &m_store}, rows);
  }
  CTotalDataHikaku& Result() {
    return *static_cast<CTotalDataHikaku*>(m_store.GetHikakuResult());
  }

  CVelmoraData m_store;
  CHikakuGraphModel m_model;
};

}  // namespace

TEST_F(GraphLayoutTest, SizesFollowTheRowsShown) {
  Build(5);
  // Ten lines: the graph is 1500 x (10 + 2) * 20 + 30, the canvas adds its margins.
  EXPECT_EQ(m_model.GetGraph().m_rect, (Rect{0, 0, 1500, 270}));
  EXPECT_EQ(m_model.GetCanvasSize(), (platform::Size{1520, 290}));
  EXPECT_EQ(m_model.GetContentSize(), (platform::Size{1540, 310}));
  EXPECT_EQ(m_model.GetClipboardSize(), (platform::Size{1520, 270}));
  EXPECT_EQ(m_model.GetImageSize(), (platform::Size{1520, 305}));
  m_model.SetBarCount(2);
  EXPECT_EQ(m_model.GetGraph().m_rect.Height(), 6 * 20 + 30);
  // No rows shown: headings and note only, 70 pixels.
  m_model.SetBarCount(0);
  EXPECT_EQ(m_model.GetGraph().m_rect.Height(), 70);
  m_model.SetBarCount(99);
  EXPECT_EQ(m_model.GetLineCount(), 10);

  // A right click on the graph hits it; one in the margin does not.
  EXPECT_TRUE(m_model.HitTest({0, 0}, {10, 10}));
  EXPECT_FALSE(m_model.HitTest({0, 0}, {9, 50}));
  EXPECT_FALSE(m_model.HitTest({0, 0}, {1510, 50}));
  EXPECT_TRUE(m_model.HitTest({100, 0}, {1409, 50}));
  EXPECT_TRUE(m_model.IsVisible(0, 100));
  EXPECT_FALSE(m_model.IsVisible(300, 100));
}

TEST_F(GraphLayoutTest, ClipboardAndImageDrawingsPlaceTheGraph) {
  Build(1);
  RecordingDrawingContext clipboard;
  m_model.DrawClipboard(clipboard);
  const auto fills = clipboard.CallsOf(Kind::FillSolidRect);
  ASSERT_GE(fills.size(), 2u);
  EXPECT_EQ(fills[0].rect, (Rect{0, 0, 1520, 110}));
  EXPECT_EQ(fills[1].rect, (Rect{10, 0, 1510, 110}));

  Result().m_strSubTitle = "二行目";
  RecordingDrawingContext image;
  m_model.DrawImage(image);
  EXPECT_EQ(image.CallsOf(Kind::FillSolidRect)[1].rect, (Rect{0, 35, 1500, 145}));
  const auto texts = image.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "物質別経年比較(事業所別) (  )");
  EXPECT_EQ(texts[0].box.left, 5);
  EXPECT_EQ(texts[0].box.top, 5);
  EXPECT_EQ(texts[1].text, "二行目");
  EXPECT_EQ(texts[1].box.top, 20);
}

// Two images saved in the same second keep each their own file: the second takes the first
// free name with a number, and so does a third.
TEST_F(GraphLayoutTest, ImagesOfOneSecondGetNamesOfTheirOwn) {
  Build(1);
  const ScratchFolder folder;
  const std::string name = "20240305070809_物質別経年比較(事業所別) (  )グラフ";
  std::vector<std::filesystem::path> written;
  for (int image = 0; image < 3; ++image) {
    written.push_back(m_model.GetImagePath(folder.path(), "20240305070809"));
    std::ofstream(written.back()) << image;
  }
  EXPECT_EQ(written, (std::vector<std::filesystem::path>{
                         folder.path() / platform::PathFromCp932(name + ".bmp"),
                         folder.path() / platform::PathFromCp932(name + "_2.bmp"),
                         folder.path() / platform::PathFromCp932(name + "_3.bmp")}));
}

TEST_F(GraphLayoutTest, ImageNameAndTitleCheck) {
  Build(1);
  EXPECT_EQ(m_model.GetImagePath("/out", "20240305070809"),
            std::filesystem::path("/out") /
                platform::PathFromCp932("20240305070809_物質別経年比較(事業所別) (  )グラフ.bmp"));
  Result().m_bExcel = 1;
  EXPECT_EQ(m_model.GetImagePath("/out", "1").extension(), ".jpg");

  struct Case {
    std::string title;
    std::string subTitle;
    std::string message;
  };
  const Case cases[] = {
      {"ソ連表", "", ""},  // "ソ" and "表" end in 0x5C, which is no backslash there
      {"a/b", "", "タイトル1にファイル名に使用できない文字が含まれています。"},
      {"ok", "x|y", "タイトル2にファイル名に使用できない文字が含まれています。"},
      {"a?b", "x:y", "タイトル1にファイル名に使用できない文字が含まれています。"},
  };
  for (const Case& test : cases) {
    Result().m_strTitle = test.title;
    Result().m_strSubTitle = test.subTitle;
    EXPECT_EQ(m_model.CheckTitles(), test.message) << test.title;
  }
}

TEST_F(GraphLayoutTest, PrintPagesHold42LinesAndAnExactMultipleAddsNoPage) {
  struct Case {
    int rows;  // two lines each
    int pages;
  };
  for (const Case& test : {Case{0, 1}, Case{20, 1}, Case{21, 1}, Case{22, 2}, Case{42, 2},
                           Case{43, 3}}) {
    Build(test.rows);
    COutputSettings settings;
    m_model.GetPrintInfo(settings);
    EXPECT_EQ(settings.m_nKind, PRINT_HIKAKU_GRAPH);
    EXPECT_EQ(settings.m_nLinesPerPage, 42);
    EXPECT_EQ(settings.m_nTotalLines, 2 * test.rows);
    EXPECT_EQ(settings.m_nPageCount, test.pages) << test.rows;
    EXPECT_EQ(settings.m_nPagesPerGroup, test.pages);
    EXPECT_EQ(settings.m_nDisplayCount, test.rows);
  }
}
