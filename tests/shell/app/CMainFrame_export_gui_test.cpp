// The export command of the main frame as the user meets it: the warning when nothing is
// checked, the facility checks that reach the rows, the export dialog, the job with its
// progress dialog, the files it writes, and the message of an export that fails.
#include "shell/app/CMainFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <wx/weakref.h>

#include "../gui_test_environment.h"
#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/EViewMode.h"
#include "innertab_fixture.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/clock.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "shell/app/CVelmoraView.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/JobPolling.h"
#include "shell/app/command_ids.h"
#include "shell/app/control_ids.h"
#include "shell/app/menu_building.h"
#include "shell/controls/CDlgProgress.h"
#include "shell/dialogs/CDlgFileRead.h"
#include "shell/dialogs/CDlgFileWrite.h"
#include "shell/pages/CDlgInnerTab.h"

namespace {

namespace fs = std::filesystem;
using innertab_fixture::DataSetFiles;
using innertab_fixture::DemoFiles;

// The lines of a file without their line ends.
std::vector<std::string> LinesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lines of a basic file that belong to the facilities `references`, sorted.
std::vector<std::string> LinesOfFacilities(const fs::path& file,
                                           const std::set<std::string>& references) {
  std::vector<std::string> lines;
  for (const std::string& line : LinesOf(file)) {
    if (references.count(line.substr(0, line.find(','))) != 0) lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The frame with the demo data of 2021 imported, started in a fresh folder (the process's
// current folder, where the export dialog starts) with a fixed clock for the file names.
class CMainFrameExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("velmora_export_" + std::to_string(random()));
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    fs::current_path(folder_);
    platform::SetClock(platform::LocalTime{2024, 1, 1, 12, 0, 0});
    platform::InstallMessageService(&messages_);
    platform::SetModuleFolder(fs::path(VELMORA_SOURCE_DIR) / "data");
    running_ = std::make_unique<RunningFrame>();
    view_ = &running_->View();
    frame_ = running_->Frame();

    ASSERT_TRUE(ImportDemoDataSet(frame_, 2021));
    ASSERT_NE(Page(), nullptr);
    messages_.shown.clear();  // the notice about older code tables
  }

  void TearDown() override {
    running_.reset();
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
    platform::SetClock(std::nullopt);
    fs::current_path(previous_);
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  void Command(int commandId) { SendMenuCommand(*frame_, commandId); }

  bool WaitForPolling(int timer) { return WaitUntilPolled(frame_, timer); }

  // Whether the progress dialog comes on screen: a window manager maps it once it has framed it,
  // and the toolkit would show it then even if the job had hidden it before.
  bool WaitForProgressOnScreen() {
    return WaitUntil([this] { return IsOnScreen(*frame_->GetProgressDialog()); });
  }

  // Lets the export's timer tick until the progress dialog shows `caption`.
  std::string WaitForProgressCaption(const std::string& caption) {
    CDlgProgress* progress = frame_->GetProgressDialog();
    WaitUntil([progress, &caption] { return platform::FromWx(progress->GetTitle()) == caption; });
    return platform::FromWx(progress->GetTitle());
  }

  CDlgInnerTab* Page() const { return view_->m_pCurrentPage; }
  CVelmoraData& Store() const { return Page()->m_data; }

  // The reference number of the facility of a row.
  std::string ReferenceOfRow(int row) const {
    std::string text;
    Store().ReadPlantLine(Store().GetRowValue(ROW_PLANT_REC, row), text);
    return text.substr(0, text.find(','));
  }

  // The request as the export left it in the store.
  COutputSettings StoredRequest() const {
    COutputSettings stored;
    Store().GetOutputSettings(stored);
    return stored;
  }

  fs::path folder_;
  fs::path previous_;
  platform::RecordingMessageService messages_;
  std::unique_ptr<RunningFrame> running_;
  CVelmoraView* view_ = nullptr;
  wxWeakRef<CMainFrame> frame_;
};

TEST_F(CMainFrameExportTest, NothingCheckedWarnsWithoutTheDialogAndACancelledDialogStartsNothing) {
  {
    ModalScript script;  // no step: a dialog that opened would be a failure
    Command(ID_FILE_EXPORT);
  }
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].caption, "VIZI ぽるもん 警告");
  EXPECT_EQ(messages_.shown[0].text,
            "チェックされたレコードが一つもありません。\r\n"
            "処理を行うデータの先頭にチェックを入れてください。\r\n\r\n");
  EXPECT_EQ(messages_.shown[0].icon, platform::MessageIcon::Warning);
  EXPECT_FALSE(frame_->IsPolling(TIMER_JOB_EXPORT));
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_ALL);

  Store().SetPlantListValue(LIST_CHECKED, 0, 1);
  {
    ModalScript script;
    script.Then<CDlgFileWrite>([](CDlgFileWrite& dialog) { dialog.EndModal(wxID_CANCEL); });
    Command(ID_FILE_EXPORT);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(messages_.shown.size(), 1u);
  EXPECT_FALSE(frame_->IsPolling(TIMER_JOB_EXPORT));
  EXPECT_FALSE(frame_->GetProgressDialog()->IsShown());
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(CMainFrameExportTest, CheckedFacilitiesOfTheFacilityListAreWrittenThroughTheJob) {
  ASSERT_EQ(Page()->m_nViewMode, VIEWMODE_JIGYOSYO);
  // Only the facility list carries the checks: the command hands them to the rows.
  std::set<std::string> references;
  for (const int line : {0, 5, 7}) {
    Store().SetPlantListValue(LIST_CHECKED, line, 1);
    references.insert(ReferenceOfRow(Store().GetPlantListValue(LIST_ROW, line)));
  }
  ASSERT_EQ(Store().CountCheckedRows(), 0);

  ModalScript script;
  script.Then<CDlgFileWrite>([](CDlgFileWrite& dialog) {
    // The facility list offers the main-sheet file alone.
    EXPECT_TRUE(dialog.Control<wxRadioButton>(IDC_FILEWRITE_BASIC)->GetValue());
    EXPECT_FALSE(dialog.FindWindow(IDC_FILEWRITE_MATTER_NAME)->IsEnabled());
    Click(dialog, IDC_FILEWRITE_OUTPUT);
  });
  // The worker waits at its first store access until the test has seen the busy state.
  std::unique_lock<std::recursive_mutex> hold(Store().GetLock());
  // The dialog bar's button posts the command.
  wxCommandEvent click(wxEVT_BUTTON, IDC_BAR_EXPORT);
  frame_->GetEventHandler()->ProcessEvent(click);
  wxTheApp->Yield();
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(frame_->IsPolling(TIMER_JOB_EXPORT));
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_BUSY);
  EXPECT_TRUE(WaitForProgressOnScreen());
  EXPECT_EQ(WaitForProgressCaption("ファイル書出し処理を実行中...0%"),
            "ファイル書出し処理を実行中...0%");
  hold.unlock();

  ASSERT_TRUE(WaitForPolling(TIMER_JOB_EXPORT));
  EXPECT_TRUE(messages_.shown.empty()) << "no error";
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_ALL);
  EXPECT_FALSE(frame_->GetProgressDialog()->IsShown());
  EXPECT_EQ(Store().CountCheckedRows(), StoredRequest().m_nMatterCount);

  const fs::path written = StoredRequest().m_szPath[0];
  EXPECT_EQ(written.parent_path(), folder_);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
      << "the main-sheet file alone";
  EXPECT_EQ(Sorted(LinesOf(written)), LinesOfFacilities(DemoFiles(2021).plant, references));
}

TEST_F(CMainFrameExportTest, CheckedRowsOfTheSubstanceListBringTheirWholeNotifications) {
  Command(ID_VIEW_MATTER_LIST);
  ASSERT_EQ(Page()->m_nViewMode, VIEWMODE_MATTER);
  std::set<std::string> references;
  for (const int line : {0, 40}) {
    Store().SetRowListValue(LIST_CHECKED, line, 1);
    references.insert(ReferenceOfRow(Store().GetRowListValue(LIST_ROW, line)));
  }
  // A facility line checked earlier does not reach the rows while the substance list is shown.
  const int otherFacility = 200;
  Store().SetPlantListValue(LIST_CHECKED, otherFacility, 1);
  ASSERT_EQ(references.count(ReferenceOfRow(Store().GetPlantListValue(LIST_ROW, otherFacility))),
            0u);
  ModalScript script;
  script.Then<CDlgFileWrite>([](CDlgFileWrite& dialog) {
    Select(dialog, IDC_FILEWRITE_BASIC);
    Tick(dialog, IDC_FILEWRITE_HEADER);
    Click(dialog, IDC_FILEWRITE_OUTPUT);
  });
  Command(ID_FILE_EXPORT);
  EXPECT_TRUE(script.Done());
  ASSERT_TRUE(WaitForPolling(TIMER_JOB_EXPORT));
  EXPECT_TRUE(messages_.shown.empty()) << "no error";

  const COutputSettings stored = StoredRequest();
  const DataSetFiles source = DemoFiles(2021);
  const fs::path sources[] = {source.plant, source.matter, source.industry};
  for (int file = 0; file < 3; ++file) {
    SCOPED_TRACE(file);
    const fs::path& written = stored.m_szPath[static_cast<std::size_t>(file)];
    EXPECT_EQ(written.parent_path(), folder_);
    const std::vector<std::string> expected = LinesOfFacilities(sources[file], references);
    if (expected.empty()) {
      // A file without data lines is not left behind.
      EXPECT_FALSE(fs::exists(written));
      continue;
    }
    std::vector<std::string> lines = LinesOf(written);
    ASSERT_EQ(lines.size(), expected.size() + 1) << "the header line first";
    lines.erase(lines.begin());
    EXPECT_EQ(Sorted(lines), expected);
  }
  EXPECT_GT(LinesOfFacilities(source.matter, references).size(), 2u)
      << "whole notifications, more than the two checked rows";
}

TEST_F(CMainFrameExportTest, AnExportThatCannotWriteItsFileSaysSo) {
  Store().SetPlantListValue(LIST_CHECKED, 3, 1);
  ModalScript script;
  script.Then<CDlgFileWrite>([](CDlgFileWrite& dialog) { Click(dialog, IDC_FILEWRITE_OUTPUT); });
  std::unique_lock<std::recursive_mutex> hold(Store().GetLock());
  Command(ID_FILE_EXPORT);
  ASSERT_TRUE(frame_->IsPolling(TIMER_JOB_EXPORT));
  // The folder goes after the dialog's write test, before the job creates its file.
  const fs::path written = StoredRequest().m_szPath[0];
  fs::current_path(previous_);
  fs::remove_all(folder_);
  EXPECT_TRUE(WaitForProgressOnScreen());
  hold.unlock();

  ASSERT_TRUE(WaitForPolling(TIMER_JOB_EXPORT));
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].caption, "VIZI ぽるもん エラー");
  EXPECT_EQ(messages_.shown[0].text,
            "ファイルの出力に失敗しました。\r\n処理を中止します。\r\n\r\nファイル名：" +
                platform::Cp932FromPath(written));
  EXPECT_EQ(frame_->GetCommandMask(), CMD_MASK_ALL);
  EXPECT_FALSE(frame_->GetProgressDialog()->IsShown());
}

}  // namespace
