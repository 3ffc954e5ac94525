// The comparison graph window over a facility comparison of the demo years (Hokkaido, 2023
// with 2022, 2021 and 2009): its band and canvas, the copy to the clipboard, the image files
// read back, the title check, a failed write, a graph too large for an image, the print
// request, the keys and the close.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include <wx/clipbrd.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include "../gui_test_environment.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/masters/facility_register.h"
#include "datastore/store/COutputSettings.h"
#include "innertab_fixture.h"
#include "main_frame_driving.h"
#include "message_recording_frame.h"
#include "modal_script.h"
#include "platform/clock.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/shared_resources.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "screen_reading.h"
#include "shell/aggregation/CDlgCPanelGraphTop.h"
#include "shell/app/command_ids.h"
#include "shell/app/control_ids.h"
#include "shell/app/menu_building.h"
#include "shell/app/window_messages.h"
#include "shell/comparison/CWndHikakuGraph.h"
#include "shell/comparison/CWndHikakuGraphSplit.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/printing/CPreviewFrame.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHokkaido = 0;
const std::string kTitle = "物質別経年比較(事業所別) ( 北海道 )";
const std::string kStamp = "20240305070809";

// `host` once the window manager has put it on the screen.
CWndHikakuGraphSplit& OnScreen(CWndHikakuGraphSplit* host) {
  EXPECT_TRUE(WaitUntil([host] { return IsOnScreen(*host); })) << "the graph window stays hidden";
  return *host;
}

// Destroys `window` and waits until it is gone: the toolkit deletes it when idle.
void DestroyWindow(wxWindow& window) {
  const wxWeakRef<wxWindow> gone(&window);
  window.Destroy();
  EXPECT_TRUE(WaitUntil([&gone] { return !gone; }));
}

// Presses a button of the graph window's band as the user does.
void Press(CWndHikakuGraphSplit& host, int buttonId) {
  CDlgCPanelGraphTop* panel = nullptr;
  for (wxWindow* child : host.GetChildren()) {
    if (auto* found = dynamic_cast<CDlgCPanelGraphTop*>(child)) panel = found;
  }
  ASSERT_NE(panel, nullptr);
  wxWindow* button = panel->Item(buttonId);
  ASSERT_NE(button, nullptr);
  wxCommandEvent event(wxEVT_BUTTON, buttonId);
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

class HikakuGraphWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wxInitAllImageHandlers();
    const innertab_fixture::DemoMasters masters;
    for (int year : {2023, 2022, 2021, 2009}) {
      auto store = std::make_unique<CVelmoraData>();
      ASSERT_TRUE(innertab_fixture::Import(*store, innertab_fixture::DemoFiles(year))) << year;
      pages_.push_back(std::move(store));
    }
    ASSERT_TRUE(LoadFacilityRegister(register_));
  }
  static void TearDownTestSuite() { pages_.clear(); }

  void SetUp() override {
    platform::InstallMessageService(&messages_);
    platform::SetClock(platform::LocalTime{2024, 3, 5, 7, 8, 9});
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("velmora_hikaku_graph_" + std::to_string(random()));
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    fs::current_path(folder_);

    CVelmoraData& first = *pages_.front();
    first.SetRegister(&register_);
    first.GetHikakuItem().m_nCompareKind = HIKAKU_AWAY;
    first.GetHikakuItem().m_nPref = kHokkaido;
    ASSERT_TRUE(StartCompareAway(first, Stores()));
    ASSERT_EQ(innertab_fixture::WaitForJob(first), JOB_DONE);
    ASSERT_GT(Result().GetRowCount(), 1);
    frame_ = new MessageRecordingFrame(wxSize(1000, 700));
    ASSERT_TRUE(ShowFramedInTheMiddle(*frame_)) << ScreenRectOf(*frame_);
  }

  void TearDown() override {
    if (frame_ != nullptr) DestroyWindow(*frame_);
    fs::current_path(previous_);
    std::error_code error;
    fs::remove_all(folder_, error);
    platform::SetClock(std::nullopt);
    platform::InstallMessageService(nullptr);
  }

  static std::vector<CVelmoraData*> Stores() {
    std::vector<CVelmoraData*> stores;
    for (const auto& page : pages_) stores.push_back(page.get());
    return stores;
  }
  static CTotalDataHikaku& Result() {
    return *static_cast<CTotalDataHikaku*>(pages_.front()->GetHikakuResult());
  }

  CWndHikakuGraphSplit& Open(int rows) {
    return OnScreen(CWndHikakuGraphSplit::Open(frame_, frame_, Stores(), rows));
  }

  // Runs ファイル出力 with format `format` (0 BMP, 1 JPEG); the messages shown.
  std::vector<std::string> OutputFile(CWndHikakuGraphSplit& host, int format) {
    messages_.shown.clear();
    ModalScript script;
    script.Then<CDlgSyukeiCsvOut>([format](CDlgSyukeiCsvOut& dialog) {
      Select(dialog, format == 0 ? IDC_CSVOUT_FIRST_FORMAT : IDC_CSVOUT_SECOND_FORMAT);
      Click(dialog, wxID_OK);
    });
    Press(host, IDC_GRAPHPANEL_FILE);
    EXPECT_TRUE(script.Done());
    std::vector<std::string> texts;
    for (const auto& shown : messages_.shown) texts.push_back(shown.text);
    return texts;
  }

  fs::path ImagePath(const std::string& extension) const {
    return folder_ / platform::PathFromCp932(kStamp + "_" + kTitle + "グラフ." + extension);
  }

  static inline std::vector<std::unique_ptr<CVelmoraData>> pages_;
  static inline CSearchTypeMaster register_;
  platform::RecordingMessageService messages_;
  MessageRecordingFrame* frame_ = nullptr;
  fs::path folder_;
  fs::path previous_;
};

}  // namespace

TEST_F(HikakuGraphWindowTest, OpensSizedToTheMainFrameAndCopiesTheGraphToTheClipboard) {
  const int rows = Result().GetRowCount();
  CWndHikakuGraphSplit& host = Open(rows);
  EXPECT_EQ(platform::FromWx(host.GetTitle()), "排出・移動量 グラフ");
  EXPECT_EQ(Result().m_strTitle, kTitle);
  EXPECT_EQ(Result().m_strSubTitle, "");
  CWndHikakuGraph* graph = host.GetGraphWindow();
  ASSERT_NE(graph, nullptr);
  // The graph is wider and higher than the main frame: the window covers the frame, the canvas
  // takes its client area below the band.
  EXPECT_TRUE(WaitUntil([&] {
    return ScreenRectOf(host) == ScreenRectOf(*frame_) &&
           graph->GetSize().GetHeight() ==
               host.GetClientSize().GetHeight() - CWndHikakuGraphSplit::kBandHeight;
  })) << ScreenRectOf(host)
      << " over " << ScreenRectOf(*frame_) << ", the graph " << graph->GetSize().GetHeight()
      << " high in " << host.GetClientSize().GetHeight();
  EXPECT_EQ(graph->GetPosition(), wxPoint(0, CWndHikakuGraphSplit::kBandHeight));
  const CHikakuGraphModel& model = graph->GetModel();
  EXPECT_EQ(model.GetGraph().m_rect.Height(), model.GetLineCount() * 20 + 70);

  // The menu's command puts the whole graph on the clipboard, 10 pixels either side.
  wxCommandEvent copy(wxEVT_MENU, MenuItemIdOf(ID_GRAPH_COPY));
  graph->GetEventHandler()->ProcessEvent(copy);
  {
    wxClipboardLocker locker;
    ASSERT_TRUE(!!locker);
    ASSERT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
    wxBitmapDataObject data;
    ASSERT_TRUE(wxTheClipboard->GetData(data));
    const wxBitmap copied = data.GetBitmap();
    EXPECT_EQ(copied.GetWidth(), model.GetClipboardSize().width);
    EXPECT_EQ(copied.GetHeight(), model.GetClipboardSize().height);
  }

  // Arrow keys scroll the graph by 10 pixels; the print button asks the owner to print it.
  EXPECT_EQ(SendWindowMessage(&host, WM_CPANEL_KEYDOWN, WXK_DOWN), 1);
  EXPECT_EQ(graph->GetScrollPosition(), wxPoint(0, 10));
  EXPECT_EQ(SendWindowMessage(&host, WM_CPANEL_KEYDOWN, 'A'), 0);
  Press(host, IDC_GRAPHPANEL_PRINT);
  const auto printed = frame_->Of(WM_PRINT_HIKAKU_GRAPH);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].wParam, reinterpret_cast<std::intptr_t>(&host));
  COutputSettings request;
  host.GetPrintInfo(request);
  EXPECT_EQ(request.m_nKind, PRINT_HIKAKU_GRAPH);
  EXPECT_EQ(request.m_nDisplayCount, rows);

  // Fewer rows: the graph shrinks and scrolls back to the top.
  host.SetDisplayCount(1);
  EXPECT_EQ(model.GetLineCount(), Result().GetItemCount(0) * 4);
  EXPECT_EQ(graph->GetScrollPosition(), wxPoint(0, 0));

  if (const char* wait = std::getenv("VELMORA_SHOT_WAIT")) {
    host.SetDisplayCount(rows);
    host.SetSize(0, 0, 1600, 1100);
    for (int tick = 0; tick < std::atoi(wait) * 50; ++tick) {
      wxMilliSleep(20);
      wxTheApp->Yield(true);
    }
  }

  Press(host, IDC_GRAPHPANEL_CLOSE);
  EXPECT_TRUE(WaitUntil([this] { return !frame_->Of(WM_GRAPH_CLOSED).empty(); }));
}

TEST_F(HikakuGraphWindowTest, ImageFilesAreReadBackWithTheTitleBand) {
  CWndHikakuGraphSplit& host = Open(Result().GetRowCount());
  const CHikakuGraphModel& model = host.GetGraphWindow()->GetModel();
  for (const int format : {0, 1}) {
    const std::string extension = format == 0 ? "bmp" : "jpg";
    EXPECT_EQ(OutputFile(host, format), std::vector<std::string>{"ファイル出力が完了しました。"});
    EXPECT_EQ(Result().m_bExcel, format);
    wxImage image;
    ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(ImagePath(extension).string()))) << extension;
    EXPECT_EQ(image.GetWidth(), model.GetImageSize().width);
    EXPECT_EQ(image.GetHeight(), model.GetImageSize().height);
    // The title band and the graph's own background are the button face.
    const int tolerance = format == 0 ? 0 : 8;
    for (const wxPoint point : {wxPoint(1, 1), wxPoint(model.GetImageSize().width - 2, 40)}) {
      EXPECT_NEAR(image.GetRed(point.x, point.y), platform::RedOf(g_colorBtnFace), tolerance);
      EXPECT_NEAR(image.GetBlue(point.x, point.y), platform::BlueOf(g_colorBtnFace), tolerance);
    }
  }
  // Only the two images: the folder probe leaves nothing behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
  host.Destroy();
}

TEST_F(HikakuGraphWindowTest, RefusedTitleFailedWriteAndTooLargeGraphWriteNothing) {
  CWndHikakuGraphSplit& host = Open(Result().GetRowCount());
  // A title that a file name cannot hold; the chosen format stays stored.
  Result().m_strTitle = "比較/北海道";
  EXPECT_EQ(OutputFile(host, 1),
            std::vector<std::string>{"タイトル1にファイル名に使用できない文字が含まれています。"});
  EXPECT_EQ(Result().m_bExcel, 1);
  EXPECT_EQ(messages_.shown[0].icon, platform::MessageIcon::Error);
  Result().m_strTitle = kTitle;

  // A folder in the image's place: the write fails and says which file.
  fs::create_directory(ImagePath("bmp"));
  const std::vector<std::string> failed = OutputFile(host, 0);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0], "ファイルの出力に失敗しました。\r\n処理を中止します。\r\n\r\nファイル名：" +
                           platform::Cp932FromPath(ImagePath("bmp")));
  EXPECT_TRUE(fs::is_directory(ImagePath("bmp")));
  DestroyWindow(host);

  // A result of 900 facilities over two years is too high for one image.
  CVelmoraData store;
  store.GetHikakuItem().m_strYear = "2023";
  auto result = std::make_unique<CTotalDataHikaku>(&store.GetHikakuItem());
  result->Create(2, 900);
  for (int row = 0; row < 900; ++row) result->CreateRow(row, 1);
  store.SetHikakuResult(std::move(result));
  CWndHikakuGraphSplit& large =
      OnScreen(CWndHikakuGraphSplit::Open(frame_, frame_, {&store, &store}, 900));
  fs::remove(ImagePath("bmp"));
  const std::vector<std::string> tooLarge = OutputFile(large, 0);
  EXPECT_EQ(
      tooLarge,
      std::vector<std::string>{
          "ファイルの出力に失敗しました。事業所を絞り込んでからファイルの出力をしてください"});
  EXPECT_TRUE(fs::is_empty(folder_));
  DestroyWindow(large);
}

TEST_F(HikakuGraphWindowTest, GoesWithTheMainFrame) {
  wxWeakRef<CWndHikakuGraphSplit> host(&Open(Result().GetRowCount()));
  DestroyWindow(*frame_);
  frame_ = nullptr;
  EXPECT_TRUE(WaitUntil([&host] { return !host; }));
}

// The print button through the program's main frame: the page of the result comes forward,
// the preview of print kind 17 opens with the graph's request and the graph steps aside
// while it is open.
TEST(HikakuGraphPrintTest, PrintOpensThePreviewOfTheGraphsPage) {
  platform::RecordingMessageService messages;
  platform::InstallMessageService(&messages);
  platform::SetModuleFolder(fs::path(VELMORA_SOURCE_DIR) / "data");
  {
    RunningFrame running;
    ASSERT_TRUE(ImportDemoDataSet(running.Frame(), 2023));
    ASSERT_TRUE(ImportDemoDataSet(running.Frame(), 2021));
    CVelmoraView& view = running.View();
    ASSERT_EQ(view.m_arrPages.size(), 2u);
    CDlgInnerTab* resultPage = view.m_arrPages[0];
    ASSERT_NE(view.m_pCurrentPage, resultPage);
    CSearchTypeMaster plantRegister;
    ASSERT_TRUE(LoadFacilityRegister(plantRegister));
    CVelmoraData& first = resultPage->m_data;
    first.SetRegister(&plantRegister);
    first.GetHikakuItem().m_nCompareKind = HIKAKU_AWAY;
    first.GetHikakuItem().m_nPref = kHokkaido;
    ASSERT_TRUE(StartCompareAway(first, {&first, &view.m_arrPages[1]->m_data}));
    ASSERT_EQ(innertab_fixture::WaitForJob(first), JOB_DONE);
    const int rows = static_cast<CTotalDataHikaku*>(first.GetHikakuResult())->GetRowCount();

    CMainFrame& frame = *running.Frame();
    CWndHikakuGraphSplit* host = &OnScreen(
        CWndHikakuGraphSplit::Open(&frame, &frame, {&first, &view.m_arrPages[1]->m_data}, rows));
    Press(*host, IDC_GRAPHPANEL_PRINT);
    ASSERT_TRUE(frame.IsPreviewMode());
    EXPECT_EQ(view.m_pCurrentPage, resultPage);
    EXPECT_EQ(view.m_printSettings.m_nKind, PRINT_HIKAKU_GRAPH);
    EXPECT_EQ(view.m_printSettings.m_nDisplayCount, rows);
    EXPECT_FALSE(host->IsShown());
    frame.GetPreviewFrame()->Close(true);
    EXPECT_TRUE(WaitUntil([&] { return !frame.IsPreviewMode() && host->IsShown(); }))
        << "the preview did not close or left the graph window hidden";
    DestroyWindow(*host);
  }
  platform::SetModuleFolder({});
  platform::InstallMessageService(nullptr);
}
