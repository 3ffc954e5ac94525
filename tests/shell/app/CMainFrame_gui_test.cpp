// The main frame as the user meets it: the master check at start, the menus without data,
// the close question, and the jobs run through the frame's own path (command, progress dialog,
// 100 ms polling, outcome): an import with its cancel and its open failure, a sort refused by
// the data year, a sort and a copy to the clipboard, and the commands on the selected lines.
#include "shell/app/CMainFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include "../gui_test_environment.h"
#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CJobError.h"
#include "datastore/store/EJobState.h"
#include "datastore/store/EViewMode.h"
#include "event_waiting.h"
#include "innertab_fixture.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/cp932.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_late_map_filter.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "shell/app/CDlgbarMain.h"
#include "shell/app/CVelmoraView.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/JobPolling.h"
#include "shell/app/command_ids.h"
#include "shell/app/control_ids.h"
#include "shell/app/menu_building.h"
#include "shell/controls/CDlgProgress.h"
#include "shell/details/CWndJigyosyoSyosai.h"
#include "shell/dialogs/CDlgFileRead.h"
#include "shell/dialogs/CDlgSearch.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/pages/CViewTabCtrl.h"

namespace {

namespace fs = std::filesystem;
using innertab_fixture::DataSetFiles;
using innertab_fixture::DemoFiles;
using platform::MessageResult;

// Records every message box and lets a test act at the moment one is shown.
class ScriptedMessages : public platform::RecordingMessageService {
 public:
  // Calls the recording service first, so the message is already the last entry of `shown` when
  // the hook runs; the hook receives that entry, and the base's result is returned unchanged.
  MessageResult Show(std::string_view caption, std::string_view text, platform::MessageIcon icon,
                     platform::MessageButtons buttons) override {
    const MessageResult result = RecordingMessageService::Show(caption, text, icon, buttons);
    if (onShow) onShow(shown.back());
    return result;
  }
  // Optional hook, empty unless a test sets it, in which case Show only records. The import tests
  // use it to take the new page's store lock at the moment a notice appears.
  std::function<void(const Shown&)> onShow;
};

// Each test gets its own program folder under the temporary directory, named after the test, and
// the message service is installed before any frame exists so that start-up messages are recorded
// too. The frame is held through a weak reference, which turns null once the frame is destroyed;
// this lets tests wait for a frame that closes itself.
class CMainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallMessageService(&messages_);
    programFolder_ = fs::temp_directory_path() /
                     ("velmora_frame_" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Removing first clears whatever an earlier run of the same test left, so create_directories
    // starts from an empty folder.
    fs::remove_all(programFolder_);
    fs::create_directories(programFolder_);
  }

  void TearDown() override {
    // The frame may already be gone, in which case the weak reference is null and nothing is
    // destroyed; ProcessIdle then lets the toolkit finish the delayed destruction of a top-level
    // window before the view is released.
    if (frame_) frame_->Destroy();
    wxTheApp->ProcessIdle();
    // The view goes after the frame, because the frame was given a pointer to it in Start.
    view_.reset();
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
    fs::remove_all(programFolder_);
  }

  // The program started from a folder whose "csvfiles" holds the demo code tables.
  void StartWithDemoMasters() {
    // The demo data folder becomes the module folder, so its "csvfiles" supplies the code tables
    // the frame checks at start.
    platform::SetModuleFolder(fs::path(VELMORA_SOURCE_DIR) / "data");
    Start();
  }

  void Start() {
    // The view is made first because the frame's constructor takes it; SetFrame then links the
    // view back to the frame before the frame is shown.
    view_ = std::make_unique<CVelmoraView>();
    frame_ = new CMainFrame(nullptr, view_.get());
    view_->SetFrame(frame_.get());
    frame_->Show();
  }

  void Command(int commandId) { SendMenuCommand(*frame_, commandId); }

  bool WaitForPolling(int timer) { return WaitUntilPolled(frame_, timer); }

  // Lets the job's timer tick until the progress dialog shows a caption.
  std::string ProgressCaptionShown() {
    CDlgProgress* progress = frame_->GetProgressDialog();
    // The title stays empty until the job's timer has set a caption, so waiting for a non-empty
    // title keeps the read from happening before the first tick.
    WaitUntil([progress] { return !progress->GetTitle().empty(); });
    return platform::FromWx(progress->GetTitle());
  }

  // Imports a demo data set through the import command and its dialog.
  void Import(const DataSetFiles& files) {
    ModalScript script;
    // The file set is captured by value because the step runs later, when the import command opens
    // its modal dialog inside Command; setting the three files and ending with wxID_OK acts as the
    // user confirming them.
    script.Then<CDlgFileRead>([files](CDlgFileRead& dialog) {
      dialog.SetFiles({files.plant, files.matter, files.industry});
      dialog.EndModal(wxID_OK);
    });
    Command(ID_FILE_IMPORT);
    // Checked after the command: a false here means the import dialog never opened, so the step
    // never ran.
    EXPECT_TRUE(script.Done());
  }

  void ImportLoaded(int year) {
    Import(DemoFiles(year));
    // Waits until the import job's polling has ended, then requires exactly one tab, so callers
    // start from a single loaded page.
    ASSERT_TRUE(WaitForPolling(TIMER_JOB_IMPORT));
    ASSERT_EQ(view_->GetTabCount(), 1);
  }

  CDlgInnerTab* Page() const { return view_->m_pCurrentPage; }
  std::string StatusText(int pane) const {
    return platform::FromWx(frame_->GetStatusBar()->GetStatusText(pane));
  }
  // Only the texts are collected, so comparisons of these lists ignore captions, icons and
  // buttons.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& shown : messages_.shown) texts.push_back(shown.text);
    return texts;
  }

  ScriptedMessages messages_;
  // As the application does: drops the late map of a progress dialog its job already hid.
  platform::LateMapFilter lateMaps_;
  fs::path programFolder_;
  std::unique_ptr<CVelmoraView> view_;
  wxWeakRef<CMainFrame> frame_;
};

// ---- start and close ---------------------------------------------------------------------------

TEST_F(CMainFrameTest, WithoutUsableMastersTheFrameSaysSoAndClosesWithoutAsking) {
  // Each case prepares the "csvfiles" folder differently; all three must end in the same single
  // error and a frame that closes itself.
  struct Case {
    const char* name;
    std::function<void(const fs::path& csvfiles)> prepare;
  };
  const Case cases[] = {
      {"no csvfiles folder", [](const fs::path&) {}},
      {"no register", [](const fs::path& csvfiles) { fs::create_directories(csvfiles); }},
      // A register that cannot be read counts as a missing one.
      {"unreadable register",
       [](const fs::path& csvfiles) {
         // A directory under the register's file name gives a path that exists but cannot be read
         // as a file.
         fs::create_directories(csvfiles / platform::PathFromCp932("届出事業所台帳.csv"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = programFolder_ / c.name;
    fs::create_directories(folder);
    // The first case leaves "csvfiles" absent, since its prepare does nothing; the others create
    // it inside the case's own folder.
    c.prepare(folder / "csvfiles");
    platform::SetModuleFolder(folder);
    // Cleared for each case, so the count of one below covers only this start.
    messages_.shown.clear();
    Start();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].caption, "VIZI ぽるもん エラー");
    EXPECT_EQ(messages_.shown[0].text, "マスターファイルが存在しません。\r\n終了します。");
    EXPECT_EQ(messages_.shown[0].icon, platform::MessageIcon::Warning);

    // The frame closes itself once the start-up is over, and asks nothing.
    EXPECT_TRUE(WaitUntil([this] { return !frame_; }));
    // Still one message after the frame is gone: no close question was asked.
    EXPECT_EQ(messages_.shown.size(), 1u);
    // Each Start makes a new view, so the old one is released here; its frame is already
    // destroyed.
    view_.reset();
  }
}

TEST_F(CMainFrameTest, WithMastersTheFrameOffersOnlyTheNoDataCommands) {
  StartWithDemoMasters();
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(platform::FromWx(frame_->GetTitle()), "VIZIぽるもん");
  EXPECT_TRUE(frame_->GetIcon().IsOk());
  EXPECT_GT(frame_->GetFacilityRegister().m_nRecords, 0);
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_NODATA);
  EXPECT_FALSE(frame_->GetProgressDialog()->IsShown());
  EXPECT_TRUE(view_->m_staticNoData->IsShown());

  // Every item of the menu bar, as the menus show them when opened.
  const std::set<int> expected = {ID_FILE_IMPORT,     ID_FILE_PRINT_SETUP, ID_APP_EXIT,
                                  ID_VIEW_STATUS_BAR, ID_VIEW_TOOLBAR,     ID_HELP_CONTENTS,
                                  ID_HELP_SIMPLE,     ID_APP_ABOUT};
  std::set<int> enabled;
  int items = 0;
  wxMenuBar* bar = frame_->GetMenuBar();
  // UpdateUI runs the frame's update handlers for each menu, so the enabled flags match what an
  // opened menu would show; separators are not counted among the 20 items.
  for (std::size_t menu = 0; menu < bar->GetMenuCount(); ++menu) {
    bar->GetMenu(menu)->UpdateUI(frame_.get());
    for (const wxMenuItem* item : bar->GetMenu(menu)->GetMenuItems()) {
      if (item->IsSeparator()) continue;
      ++items;
      // Menu items carry their own ids; CommandIdOfMenuItem maps them back to command ids for
      // comparison with the ID_ constants, and MenuItemIdOf below maps the other way for FindItem.
      if (item->IsEnabled()) enabled.insert(CommandIdOfMenuItem(item->GetId()));
    }
  }
  EXPECT_EQ(items, 20);
  EXPECT_EQ(enabled, expected);
  EXPECT_TRUE(bar->FindItem(MenuItemIdOf(ID_VIEW_STATUS_BAR))->IsChecked());
  EXPECT_TRUE(bar->FindItem(MenuItemIdOf(ID_VIEW_TOOLBAR))->IsChecked());

  // The dialog bar offers only the import.
  CDlgbarMain* dialogBar = frame_->GetDialogBar();
  ASSERT_NE(dialogBar, nullptr);
  EXPECT_TRUE(dialogBar->IsShown());
  std::set<int> enabledButtons;
  // The seven buttons of the bar; with no data only the import may be enabled.
  for (const int id : {IDC_BAR_IMPORT, IDC_BAR_EXPORT, IDC_BAR_SEARCH, IDC_BAR_PREVIEW,
                       IDC_BAR_SYUKEI, IDC_BAR_HIKAKU, IDC_BAR_VIEW_SELECT}) {
    if (dialogBar->Item(id)->IsEnabled()) enabledButtons.insert(id);
  }
  EXPECT_EQ(enabledButtons, std::set<int>{IDC_BAR_IMPORT});
}

TEST_F(CMainFrameTest, ABarButtonPostsItsMenuCommand) {
  StartWithDemoMasters();
  ModalScript script;
  script.Then<CDlgFileRead>([](CDlgFileRead& dialog) { dialog.EndModal(wxID_CANCEL); });
  wxCommandEvent click(wxEVT_BUTTON, IDC_BAR_IMPORT);
  click.SetEventObject(frame_->GetDialogBar());
  frame_->GetDialogBar()->GetEventHandler()->ProcessEvent(click);
  // ProcessEvent returns before the import dialog opens, because the button posts the command;
  // Yield then dispatches it, the dialog opens and the script cancels it, leaving no tab.
  EXPECT_FALSE(script.Done()) << "the command is posted, not run at once";
  wxTheApp->Yield();
  EXPECT_TRUE(script.Done()) << "the import dialog opened";
  EXPECT_EQ(view_->GetTabCount(), 0);
}

TEST_F(CMainFrameTest, ClosingAsksAndNoKeepsTheWindow) {
  StartWithDemoMasters();
  // The first message box is answered No, so the close must be refused.
  messages_.answers = {MessageResult::No};
  frame_->Close();
  // ProcessIdle gives a delayed close its chance to happen; the weak reference must still hold the
  // frame.
  wxTheApp->ProcessIdle();
  ASSERT_TRUE(frame_);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].caption, "VIZI ぽるもん 終了確認");
  EXPECT_EQ(messages_.shown[0].text, "プログラムを終了します。よろしいですか？");
  EXPECT_EQ(messages_.shown[0].buttons, platform::MessageButtons::YesNo);

  // The exit command asks the same question; answered Yes, the frame is destroyed at idle time and
  // the weak reference turns null.
  messages_.answers = {MessageResult::Yes};
  Command(ID_APP_EXIT);
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(frame_);
}

// ---- import ------------------------------------------------------------------------------------

TEST_F(CMainFrameTest, ImportRunsWithTheProgressDialogAndOpensTheNamedPage) {
  StartWithDemoMasters();
  const DataSetFiles files = DemoFiles(2021);
  // The worker waits at its first store access until the test has seen the busy state.
  std::unique_lock<std::recursive_mutex> hold;
  // The first message shown while a page exists is the notice about older code tables; the hook
  // then takes that page's store lock, so the worker blocks at its first store access and the busy
  // state can be checked. owns_lock keeps it to a single acquisition.
  messages_.onShow = [&](const platform::RecordingMessageService::Shown&) {
    if (Page() != nullptr && !hold.owns_lock()) {
      hold = std::unique_lock<std::recursive_mutex>(Page()->m_data.GetLock());
    }
  };
  Import(files);
  // If no notice appeared while a page existed, the hook never took the lock and the busy checks
  // below would not hold.
  ASSERT_TRUE(hold.owns_lock()) << "the data of 2021 uses older code tables: a notice is shown";
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_BUSY);
  EXPECT_TRUE(frame_->IsPolling(TIMER_JOB_IMPORT));
  EXPECT_TRUE(frame_->GetProgressDialog()->IsShown());
  EXPECT_TRUE(view_->m_tabCtrl->IsLocked());
  EXPECT_EQ(ProgressCaptionShown(), "ファイル取込み処理を実行中...0%");
  // Counted now, so any message after the release can only come from the job itself.
  const std::size_t messagesBefore = messages_.shown.size();
  // Releasing the lock lets the worker run on to its end.
  hold.unlock();

  ASSERT_TRUE(WaitForPolling(TIMER_JOB_IMPORT));
  EXPECT_EQ(messages_.shown.size(), messagesBefore) << "no error";
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_ALL);
  EXPECT_FALSE(frame_->GetProgressDialog()->IsShown());
  EXPECT_FALSE(view_->m_tabCtrl->IsLocked());
  EXPECT_FALSE(view_->m_staticNoData->IsShown());
  ASSERT_EQ(view_->GetTabCount(), 1);
  EXPECT_EQ(Page()->m_strSheetName, "sheet0001_2021 ");
  EXPECT_EQ(Page()->m_list->GetItemCount(), 300);
  EXPECT_EQ(Page()->m_list->GetColumnWidth(5), 0) << "no 法人番号 before 2023";
  EXPECT_EQ(StatusText(2), "/ 300 レコード");
  EXPECT_EQ(frame_->GetLastImportFiles().m_strPlantPath, files.plant);
}

TEST_F(CMainFrameTest, CancellingTheImportRemovesTheNewPage) {
  StartWithDemoMasters();
  std::unique_lock<std::recursive_mutex> hold;
  messages_.onShow = [&](const platform::RecordingMessageService::Shown&) {
    if (Page() != nullptr && !hold.owns_lock()) {
      hold = std::unique_lock<std::recursive_mutex>(Page()->m_data.GetLock());
    }
  };
  Import(DemoFiles(2021));
  ASSERT_TRUE(hold.owns_lock());
  const std::size_t messagesBefore = messages_.shown.size();
  // The progress dialog's button asks the frame to cancel.
  CDlgProgress* progress = frame_->GetProgressDialog();
  wxCommandEvent click(wxEVT_BUTTON, progress->m_btnCancel->GetId());
  click.SetEventObject(progress->m_btnCancel);
  progress->m_btnCancel->GetEventHandler()->ProcessEvent(click);
  EXPECT_TRUE(progress->IsShown()) << "the dialog stays until the job has stopped";
  hold.unlock();

  // A cancelled import removes its new page: no tab, no current page, and the frame back to the
  // no-data mask and notice.
  ASSERT_TRUE(WaitForPolling(TIMER_JOB_IMPORT));
  EXPECT_EQ(view_->GetTabCount(), 0);
  EXPECT_EQ(Page(), nullptr);
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_NODATA);
  EXPECT_TRUE(view_->m_staticNoData->IsShown());
  EXPECT_FALSE(progress->IsShown());
  EXPECT_EQ(messages_.shown.size(), messagesBefore) << "a cancel is no error";
}

TEST_F(CMainFrameTest, AnImportThatCannotOpenItsFileNamesIt) {
  StartWithDemoMasters();
  DataSetFiles files = DemoFiles(2021);
  // A path inside the fresh program folder that is never created, so opening the matter file fails
  // before any job starts polling.
  files.matter = programFolder_ / "gone_besshi.csv";
  Import(files);
  EXPECT_FALSE(frame_->IsPolling(TIMER_JOB_IMPORT));
  EXPECT_EQ(view_->GetTabCount(), 0);
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_NODATA);
  ASSERT_FALSE(messages_.shown.empty());
  EXPECT_EQ(messages_.shown.back().caption, "VIZI ぽるもん エラー");
  EXPECT_EQ(messages_.shown.back().text,
            "取込みファイルの内容に誤りを検出しました。\r\nファイルを開けません。\r\n"
            "処理を中止します。\r\n\r\nファイル名：" +
                platform::Cp932FromPath(files.matter));
}

// ---- jobs on a page ----------------------------------------------------------------------------

TEST_F(CMainFrameTest, ASortTheDataYearRefusesStartsNoJob) {
  StartWithDemoMasters();
  ImportLoaded(2021);
  const std::vector<std::string> before = Texts();
  // Column 5 is one the data of 2021 lacks, so the sort is refused before a job starts.
  Page()->m_nSortColumn = 5;  // 法人番号, which the data of 2021 does not have
  Command(ID_SORT_ASCENDING);
  EXPECT_FALSE(frame_->IsPolling(TIMER_JOB_SORT));
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_ALL);
  EXPECT_FALSE(frame_->GetProgressDialog()->IsShown());
  // Yield flushes pending events, so a message left over from the import would show up before the
  // texts are compared.
  wxTheApp->Yield();
  EXPECT_EQ(Texts(), before) << "nothing of an earlier job is shown again";
}

TEST_F(CMainFrameTest, SearchRunsFromItsDialogAndACancelledDialogChangesNothing) {
  StartWithDemoMasters();
  ImportLoaded(2021);
  Page()->m_list->SetSelected(4, true);
  Command(ID_CHECK_SELECTED);
  {
    ModalScript script;
    // A cancelled search dialog starts no job, keeps the selection and leaves the list not busy.
    script.Then<CDlgSearch>([](CDlgSearch& dialog) { dialog.EndModal(wxID_CANCEL); });
    Command(ID_SEARCH);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_FALSE(frame_->IsPolling(TIMER_JOB_SEARCH));
  EXPECT_TRUE(Page()->m_list->IsSelected(4)) << "no deselection";
  EXPECT_EQ(Page()->m_bListBusy, 0);

  {
    ModalScript script;
    // Confirming with the checked-lines search starts the job; right after, the list is busy and
    // the selection is cleared.
    script.Then<CDlgSearch>([](CDlgSearch& dialog) { Click(dialog, IDC_SEARCH_CHECKED); });
    Command(ID_SEARCH);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(Page()->m_bListBusy, 1) << "the list shows nothing while the search runs";
  EXPECT_FALSE(Page()->m_list->IsSelected(4));
  ASSERT_TRUE(WaitForPolling(TIMER_JOB_SEARCH));
  EXPECT_EQ(Page()->m_bListBusy, 0);
  EXPECT_EQ(Page()->m_list->GetItemCount(), 1) << "only the checked facility is listed";
  EXPECT_EQ(StatusText(2), "/ 1 レコード");
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_ALL);
}

TEST_F(CMainFrameTest, SortRunsThroughTheFrameAndMarksTheHeader) {
  StartWithDemoMasters();
  ImportLoaded(2021);
  // Column 1 holds the reference number, as the comparison at the end relies on.
  Page()->m_nSortColumn = 1;
  {
    // The progress dialog opens on the sort's own caption, not on the import's last one.
    const std::lock_guard<std::recursive_mutex> hold(Page()->m_data.GetLock());
    // The store lock is held while the command runs, so the worker cannot advance and the dialog
    // is seen at its starting caption and a value of 0.
    Command(ID_SORT_DESCENDING);
    EXPECT_TRUE(frame_->GetProgressDialog()->IsShown());
    EXPECT_EQ(platform::FromWx(frame_->GetProgressDialog()->GetTitle()),
              "並び替え処理を実行中...0%");
    EXPECT_EQ(frame_->GetProgressDialog()->m_progress->GetValue(), 0);
  }
  ASSERT_TRUE(WaitForPolling(TIMER_JOB_SORT));
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_ALL);
  // After the descending sort, column 1's header is expected to carry sort image 1.
  EXPECT_EQ(Page()->GetSortImage(1), 1);
  // The first line now shows the largest reference number.
  std::string first;
  std::string second;
  Page()->GetCellText(0, 1, first);
  Page()->GetCellText(1, 1, second);
  // Plain string comparison of the two cells of column 1.
  EXPECT_GT(first, second);
}

TEST_F(CMainFrameTest, CopyPutsTheSelectedLinesOnTheClipboard) {
  StartWithDemoMasters();
  ImportLoaded(2021);
  Page()->m_list->SetSelected(0, true);
  Page()->m_list->SetSelected(2, true);
  // GetCommandUi reports the copy command as enabled once lines are selected.
  EXPECT_TRUE(frame_->GetCommandUi(ID_EDIT_COPY).enabled);
  Command(ID_EDIT_COPY);
  ASSERT_TRUE(WaitForPolling(TIMER_JOB_COPY));
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_ALL);

  std::string reference;
  Page()->GetCellText(2, 1, reference);
  wxTextDataObject data;
  {
    // The locker opens the clipboard for this scope only and closes it at the brace; !!locker
    // checks it did open before the data is read.
    wxClipboardLocker locker;
    ASSERT_TRUE(!!locker);
    ASSERT_TRUE(wxTheClipboard->GetData(data));
  }
  const std::string text = platform::FromWx(data.GetText());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "two lines";
  EXPECT_NE(text.find(reference), std::string::npos);
}

TEST_F(CMainFrameTest, CheckCommandsMarkTheSelectionUnlessAJobRuns) {
  StartWithDemoMasters();
  ImportLoaded(2021);
  Page()->m_list->SetSelected(1, true);
  Command(ID_CHECK_SELECTED);
  // Checking a facility line checks all its rows, so the count of checked rows equals that line's
  // ROW_MATTER_COUNT.
  EXPECT_EQ(Page()->m_data.GetPlantListValue(LIST_CHECKED, 1), 1);
  EXPECT_EQ(
      Page()->m_data.CountCheckedRows(),
      Page()->m_data.GetRowValue(ROW_MATTER_COUNT, Page()->m_data.GetPlantListValue(LIST_ROW, 1)));

  // While this job holds the store busy, the uncheck command is ignored; after Release the same
  // command takes effect.
  innertab_fixture::BlockingJob job(Page()->m_data);
  ASSERT_TRUE(job.Started());
  Command(ID_UNCHECK_SELECTED);
  EXPECT_EQ(Page()->m_data.GetPlantListValue(LIST_CHECKED, 1), 1) << "ignored while a job runs";
  job.Release();
  Command(ID_UNCHECK_SELECTED);
  EXPECT_EQ(Page()->m_data.GetPlantListValue(LIST_CHECKED, 1), 0);
}

TEST_F(CMainFrameTest, TheFacilityOfTheSelectedLineOpensInItsDetailsWindow) {
  StartWithDemoMasters();
  ImportLoaded(2021);
  Page()->m_list->SetSelected(0, true);
  Command(ID_SHOW_SELECTED_JIGYOSYO);
  CWndJigyosyoSyosai* details = nullptr;
  // The details window is found among the frame's children by its type; if there were several, the
  // last one found is kept.
  for (wxWindow* child : frame_->GetChildren()) {
    if (auto* window = dynamic_cast<CWndJigyosyoSyosai*>(child)) details = window;
  }
  ASSERT_NE(details, nullptr);
  std::string name;
  Page()->GetCellText(0, 6, name);  // 事業所名称
  EXPECT_EQ(details->GetJigyosyo().GetText(JIGYOSYO_FACILITY_NAME), name);
}

TEST_F(CMainFrameTest, ClosingATabAsksWithItsCaption) {
  StartWithDemoMasters();
  ImportLoaded(2021);
  // Answering Cancel keeps the tab; the question names the tab by its sheet name.
  messages_.answers = {MessageResult::Cancel};
  Command(ID_CLOSE_TAB);
  EXPECT_EQ(view_->GetTabCount(), 1);
  ASSERT_FALSE(messages_.shown.empty());
  EXPECT_EQ(messages_.shown.back().caption, "VIZI ぽるもん 確認");
  EXPECT_EQ(messages_.shown.back().text, "sheet0001_2021  タブを閉じます。よろしいですか？");

  messages_.answers = {MessageResult::Ok};
  // The tab menu's close, answered Ok, removes the last tab and sends the frame back to the
  // no-data mask.
  Command(ID_TABMENU_CLOSE);
  EXPECT_EQ(view_->GetTabCount(), 0);
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_NODATA);
}

// The record counter shows the page on screen, whichever way it came there.
TEST_F(CMainFrameTest, TheRecordCounterFollowsThePageOnScreen) {
  StartWithDemoMasters();
  ImportLoaded(2021);
  // Reads the current page's shown count when called, so firstPage holds the count after the
  // switch to the substance list.
  const auto counter = [this] {
    return "/ " + std::to_string(Page()->GetShownCount()) + " レコード";
  };
  Command(ID_VIEW_MATTER_LIST);  // 表示切替
  const std::string firstPage = counter();
  ASSERT_NE(firstPage, "/ 300 レコード");
  EXPECT_EQ(StatusText(2), firstPage);

  // The second import opens a second tab, which becomes the page on screen with its 300 records.
  Import(DemoFiles(2022));
  ASSERT_TRUE(WaitForPolling(TIMER_JOB_IMPORT));
  ASSERT_EQ(view_->GetTabCount(), 2);
  EXPECT_EQ(StatusText(2), "/ 300 レコード");

  view_->m_tabCtrl->SetSelection(0);  // as a click on the tab does
  // Waits, because the counter follows the tab change through events, not at once.
  EXPECT_TRUE(WaitUntil([&] { return StatusText(2) == firstPage; })) << StatusText(2);

  messages_.answers = {MessageResult::Ok};
  Command(ID_CLOSE_TAB);
  ASSERT_EQ(view_->GetTabCount(), 1);
  EXPECT_EQ(StatusText(2), "/ 300 レコード");
  messages_.answers = {MessageResult::Ok};
  Command(ID_CLOSE_TAB);
  // With no tab left, the pane holds a single space.
  EXPECT_EQ(StatusText(2), " ");
}

// The bar's notes on the substance numbering, their links and the unit note follow the list
// of the tab clicked, as the view commands set them: shown over a substance list, hidden over
// a facility list, whichever the tab left showed.
TEST_F(CMainFrameTest, TheBarsNotesFollowTheListOfTheTabClickedWithRealClicks) {
  StartWithDemoMasters();
  ImportLoaded(2021);
  Import(DemoFiles(2022));
  ASSERT_TRUE(WaitForPolling(TIMER_JOB_IMPORT));
  ASSERT_EQ(view_->GetTabCount(), 2);
  ClickOnTab(*view_->m_tabCtrl, 0);
  // Only the first tab is switched to the substance list; the second keeps its facility list.
  Command(ID_VIEW_MATTER_LIST);  // the second page keeps its facility list

  const struct {
    const char* name;
    int left;         // the tab shown first
    int leftCommand;  // the view command of its list
    int clicked;
    bool notes;
  } switches[] = {
      {"facility list to substance list", 1, ID_VIEW_PLANT_LIST, 0, true},
      {"substance list to facility list", 0, ID_VIEW_MATTER_LIST, 1, false},
  };
  // Each step shows the left tab, puts its list with the view command, then clicks the other tab;
  // the notes must follow the clicked tab's list, and the hidden link is never shown.
  for (const auto& step : switches) {
    SCOPED_TRACE(step.name);
    ClickOnTab(*view_->m_tabCtrl, step.left);
    Command(step.leftCommand);
    ClickOnTab(*view_->m_tabCtrl, step.clicked);
    for (const int id :
         {IDC_BAR_MATTER_NOTE, IDC_BAR_LINK_RELATION, IDC_BAR_LINK_RELATION2, IDC_BAR_UNIT_NOTE}) {
      EXPECT_EQ(frame_->GetDialogBar()->Item(id)->IsShown(), step.notes) << id;
    }
    EXPECT_FALSE(frame_->GetDialogBar()->Item(IDC_BAR_LINK_HIDDEN)->IsShown());
  }
}

}  // namespace
