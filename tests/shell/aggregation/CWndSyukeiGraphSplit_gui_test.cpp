// The graph window "排出・移動量 グラフ" over an aggregation of the demo data: each kind opens
// with its graphs, a block goes to the clipboard, the buttons report and write image files,
// and a new top N keeps the pies while the bars grow.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "../gui_test_environment.h"
#include "../innertab_fixture.h"
#include "../message_recording_frame.h"
#include "band_driving.h"
#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/aggregation_jobs.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/text_lines.h"
#include "platform/wx_text.h"
#include "shell/aggregation/CDlgCPanelGraphTop.h"
#include "shell/aggregation/CWndSyukeiGraph.h"
#include "shell/aggregation/CWndSyukeiGraphSplit.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"

namespace fs = std::filesystem;

namespace {

// The output dialog answered by the test.
class AnsweredGraphSplit : public CWndSyukeiGraphSplit {
 public:
  using CWndSyukeiGraphSplit::CWndSyukeiGraphSplit;
  fs::path folder;
  int format = 0;
  bool answered = true;

 protected:
  bool AskOutput(const std::string& description, fs::path& chosen, int& chosenFormat) override {
    shownDescription = description;
    chosen = folder;
    chosenFormat = format;
    return answered;
  }

 public:
  std::string shownDescription;
};

class SyukeiGraphWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallMessageService(&messages_);
    ASSERT_TRUE(innertab_fixture::Import(store_, innertab_fixture::DemoFiles(2021)));
    folder_ = fs::temp_directory_path() / ("velmora_graph_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }

  void TearDown() override {
    if (window_ != nullptr) window_->Destroy();
    owner_->Destroy();
    wxTheApp->ProcessIdle();
    platform::InstallMessageService(nullptr);
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  CTotalDataSyukei& Aggregate(int kind, int area) {
    store_.GetSyukeiItem().m_nKind = kind;
    store_.GetSyukeiItem().m_nArea = area;
    EXPECT_TRUE(StartAggregate(store_));
    EXPECT_EQ(innertab_fixture::WaitForJob(store_), JOB_DONE);
    return *GetAggregateResult(store_);
  }

  AnsweredGraphSplit& Open(int kind, int area, int barCount) {
    CTotalDataSyukei& result = Aggregate(kind, area);
    result.m_strTitle1 = "令和3年度";
    result.m_strTitle2 = "集計";
    window_ = new AnsweredGraphSplit(owner_);
    window_->SetupGraph(owner_, result, barCount);
    wxTheApp->Yield();
    return *window_;
  }

  platform::RecordingMessageService messages_;
  CVelmoraData store_;
  MessageRecordingFrame* owner_ = new MessageRecordingFrame(wxSize(1200, 900));
  AnsweredGraphSplit* window_ = nullptr;
  fs::path folder_;
};

}  // namespace

TEST_F(SyukeiGraphWindowTest, EachKindOpensWithOneGraphPerArea) {
  struct KindCase {
    int kind;
    int area;
    int blockWidth;
  };
  for (const KindCase& test : {KindCase{SYUKEI_EXHAUST, AREA_PREFECTURE, 630},
                               KindCase{SYUKEI_INDUSTRY, AREA_NATION, 900},
                               KindCase{SYUKEI_MATTER, AREA_PREFECTURE, 900}}) {
    SCOPED_TRACE(test.kind);
    AnsweredGraphSplit& window = Open(test.kind, test.area, 3);
    EXPECT_EQ(platform::FromWx(window.GetTitle()), "排出・移動量 グラフ");
    const CSyukeiGraphModel& model = window.GetModel();
    EXPECT_EQ(model.GetAreaCount(), GetAggregateResult(store_)->GetAreaCount());
    EXPECT_EQ(model.GetStyle().blockRect.Width(), test.blockWidth);
    // Never larger than the content and the band, never larger than the main frame.
    const wxSize client = window.GetClientSize();
    EXPECT_LE(client.GetWidth(), model.GetContentSize().width);
    EXPECT_LE(client.GetHeight(), model.GetContentSize().height + CWndSyukeiGraphSplit::kBandHeight);
    EXPECT_LE(window.GetSize().GetHeight(), owner_->GetSize().GetHeight());
    // The buttons' right edge at 635.
    const wxRect panel = window.GetButtonBand()->GetRect();
    EXPECT_EQ(panel.GetRight() + 1, 635);
    window.Destroy();
    window_ = nullptr;
    wxTheApp->ProcessIdle();
  }
}

TEST_F(SyukeiGraphWindowTest, ABlockGoesToTheClipboardAsABitmap) {
  AnsweredGraphSplit& window = Open(SYUKEI_INDUSTRY, AREA_NATION, 2);
  CWndSyukeiGraph& graph = *window.GetGraphWindow();
  graph.SetSelected(0);
  ASSERT_TRUE(graph.CopyGraphToClipboard());
  wxBitmapDataObject data;
  {
    wxClipboardLocker locker;
    ASSERT_TRUE(!!locker);
    ASSERT_TRUE(wxTheClipboard->GetData(data));
  }
  // The bar block with 10 pixels either side: 920 x (3 rows of 20 + 30).
  EXPECT_EQ(data.GetBitmap().GetSize(), wxSize(920, 90));
}

TEST_F(SyukeiGraphWindowTest, ButtonsReportAndWriteOneImagePerArea) {
  AnsweredGraphSplit& window = Open(SYUKEI_EXHAUST, AREA_PREFECTURE, 1);
  const int areas = window.GetModel().GetAreaCount();
  window.folder = folder_;
  window.format = 1;
  SendWindowMessage(&window, WM_CPANEL_COMMAND, IDC_GRAPHPANEL_FILE);
  EXPECT_EQ(window.shownDescription,
            "都道府県別にグラフファイル出力を行います。\r\n( 出力ファイル数：" +
                std::to_string(areas) + " )");
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "ファイル出力が完了しました。");
  int jpegs = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const std::string name = platform::Cp932FromPath(entry.path().filename());
    EXPECT_EQ(name.rfind("_令和3年度_集計_", 14), 14u) << name;  // after the time stamp
    EXPECT_EQ(entry.path().extension(), ".jpg");
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(entry.path(), bytes));
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8");
    ++jpegs;
  }
  EXPECT_EQ(jpegs, areas);

  // A title a file name cannot hold stops the output before anything is written.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  GetAggregateResult(store_)->m_strTitle1 = "a/b";
  messages_.shown.clear();
  SendWindowMessage(&window, WM_CPANEL_COMMAND, IDC_GRAPHPANEL_FILE);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "タイトル1にファイル名に使用できない文字が含まれています。");
  EXPECT_TRUE(fs::is_empty(folder_));

  // A folder that takes no file: the failure names the file, nothing says it was done.
  GetAggregateResult(store_)->m_strTitle1 = "ok";
  window.folder = "/dev/full/none";
  messages_.shown.clear();
  SendWindowMessage(&window, WM_CPANEL_COMMAND, IDC_GRAPHPANEL_FILE);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_NE(messages_.shown[0].text, "ファイル出力が完了しました。");

  // 印刷 asks the owner; 閉じる closes and says so once.
  SendWindowMessage(&window, WM_CPANEL_COMMAND, IDC_GRAPHPANEL_PRINT);
  EXPECT_EQ(owner_->Of(WM_PRINT_SYUKEI_GRAPH).size(), 1u);
  COutputSettings settings;
  window.GetPrintInfo(settings);
  EXPECT_EQ(settings.m_nKind, PRINT_SYUKEI_GRAPH_EXHAUST);
  EXPECT_EQ(settings.m_nPageCount, areas);
  SendWindowMessage(&window, WM_CPANEL_COMMAND, IDC_GRAPHPANEL_CLOSE);
  window_ = nullptr;
  wxTheApp->ProcessIdle();
  EXPECT_EQ(owner_->Of(WM_GRAPH_CLOSED).size(), 1u);
}

TEST_F(SyukeiGraphWindowTest, ANewTopNKeepsThePiesAndGrowsTheBars) {
  AnsweredGraphSplit& pies = Open(SYUKEI_EXHAUST, AREA_PREFECTURE, 1);
  pies.SetDisplayCount(5);
  EXPECT_EQ(pies.GetModel().GetStyle().blockRect, (platform::Rect{0, 0, 630, 320}));
  pies.Destroy();
  window_ = nullptr;
  wxTheApp->ProcessIdle();

  AnsweredGraphSplit& bars = Open(SYUKEI_MATTER, AREA_NATION, 1);
  bars.SetDisplayCount(4);
  EXPECT_EQ(bars.GetModel().GetStyle().blockRect, (platform::Rect{0, 0, 900, 130}));
  EXPECT_EQ(bars.GetModel().GetScrollY(), 0);
}

// The wheel turned over the graphs scrolls them three lines a notch, whether the canvas or the
// window gets the turn; a turn over the band scrolls nothing. Arrow keys scroll a line.
TEST_F(SyukeiGraphWindowTest, TheWheelOverTheGraphsAndTheArrowKeysScrollThem) {
  AnsweredGraphSplit& window = Open(SYUKEI_MATTER, AREA_PREFECTURE, 5);
  const CSyukeiGraphModel& model = window.GetModel();
  ASSERT_GT(model.GetCanvasHeight(), model.GetVisibleHeight() + 100);
  const int band = CWndSyukeiGraphSplit::kBandHeight;
  TurnWheel(window, wxPoint(300, band - 1), -120);
  EXPECT_EQ(model.GetScrollY(), 0);
  TurnWheel(window, wxPoint(300, band + 5), -120);
  EXPECT_EQ(model.GetScrollY(), 30);
  TurnWheel(*window.GetGraphWindow(), wxPoint(300, 5), -240);
  EXPECT_EQ(model.GetScrollY(), 60);
  TurnWheel(window, wxPoint(300, band + 5), 120);
  EXPECT_EQ(model.GetScrollY(), 30);
  EXPECT_EQ(SendWindowMessage(&window, WM_CPANEL_KEYDOWN, WXK_UP), 1);
  EXPECT_EQ(model.GetScrollY(), 20);
  EXPECT_EQ(SendWindowMessage(&window, WM_CPANEL_KEYDOWN, WXK_HOME), 0);
  EXPECT_EQ(model.GetScrollY(), 20);
}
