// The import dialog driven as the user drives it: demo files dropped on it in any order and
// the import they start, through the main frame's bar as well, the clear buttons, browsing,
// and Enter on a focused button.
#include "shell/dialogs/CDlgFileRead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dnd.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "../gui_test_environment.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/store/EJobState.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/cp932.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "shell/app/CDlgbarMain.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CVelmoraView.h"
#include "shell/app/DialogbarMainButtons.h"
#include "shell/app/JobPolling.h"
#include "shell/app/control_ids.h"
#include "shell/pages/CDlgInnerTab.h"

namespace {

using innertab_fixture::WaitForJob;

namespace fs = std::filesystem;

const fs::path kData = fs::path(VELMORA_SOURCE_DIR) / "data";

struct DemoSet {
  fs::path plant, matter, industry;
};

DemoSet DemoFiles(int year) {
  const fs::path set = kData / "demo" / std::to_string(year);
  const std::string prefix = std::to_string(year);
  return {set / (prefix + "_youshiki.csv"), set / (prefix + "_besshi.csv"),
          set / (prefix + "_tagyousyu.csv")};
}

// Files dropped on the dialog's group box, as the desktop delivers them.
void Drop(wxDialog& dialog, const std::vector<fs::path>& files) {
  wxDropTarget* target = dialog.FindWindow(IDC_FILEREAD_DROP_GROUP)->GetDropTarget();
  auto* fileTarget = dynamic_cast<wxFileDropTarget*>(target);
  ASSERT_NE(fileTarget, nullptr);
  wxArrayString names;
  for (const fs::path& file : files) names.Add(wxString::FromUTF8(file.string()));
  EXPECT_TRUE(fileTarget->OnDropFiles(10, 10, names));
  // The dialog takes the files once the drop has finished.
  wxTheApp->ProcessPendingEvents();
}

// The path an edit field shows.
fs::path Shown(wxDialog& dialog, int id) {
  return fs::path(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id))->GetValue().utf8_string());
}

// Enter pressed while the key goes to `control`.
void PressEnter(wxDialog& dialog, int controlId) {
  wxWindow* control = dialog.FindWindow(CLayoutDialog::WindowId(controlId));
  wxKeyEvent event(wxEVT_CHAR_HOOK);
  event.m_keyCode = WXK_RETURN;
  event.SetEventObject(control);
  dialog.GetEventHandler()->ProcessEvent(event);
}

bool OkEnabled(wxDialog& dialog) { return dialog.FindWindow(wxID_OK)->IsEnabled(); }

// A dialog whose file-open dialog answers from a list of prepared choices.
class ScriptedFileRead : public CDlgFileRead {
 public:
  std::vector<std::vector<fs::path>> choices;  // one per browse; an empty one cancels
  int browsed = 0;

 protected:
  bool ChooseFiles(std::vector<fs::path>& files) override {
    const std::vector<fs::path> chosen =
        browsed < static_cast<int>(choices.size()) ? choices[browsed] : std::vector<fs::path>();
    ++browsed;
    files = chosen;
    return !chosen.empty();
  }
};

class FileReadDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallMessageService(&messages_);
    platform::SetModuleFolder(kData);
    // A failed check of the toolkit fails the test instead of waiting in a message box.
    previousAssertHandler_ =
        wxSetAssertHandler([](const wxString& file, int line, const wxString&,
                              const wxString& condition, const wxString& message) {
          ADD_FAILURE_AT(file.utf8_string().c_str(), line)
              << condition.utf8_string() << " " << message.utf8_string();
        });
  }
  void TearDown() override {
    wxSetAssertHandler(previousAssertHandler_);
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
  }

  wxAssertHandler_t previousAssertHandler_ = nullptr;

  platform::RecordingMessageService messages_;
  ModalScript script_;
};

}  // namespace

TEST_F(FileReadDialogTest, DroppedDemoFilesGoToTheirSlotsAndTheImportRuns) {
  const DemoSet demo = DemoFiles(2023);
  CDlgFileRead dialog;
  dialog.SetFiles(CImportFiles());
  script_.Then<CDlgFileRead>([&](CDlgFileRead& shown) {
    EXPECT_FALSE(OkEnabled(shown));
    // Dropped in an order that is none of the slots'.
    Drop(shown, {demo.industry, demo.plant, demo.matter});
    EXPECT_EQ(Shown(shown, IDC_FILEREAD_PLANT_PATH), demo.plant);
    EXPECT_EQ(Shown(shown, IDC_FILEREAD_MATTER_PATH), demo.matter);
    EXPECT_EQ(Shown(shown, IDC_FILEREAD_INDUSTRY_PATH), demo.industry);
    Click(shown, IDOK);
  });
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(messages_.shown.empty());
  const CImportFiles files = dialog.GetFiles();
  EXPECT_EQ(files, (CImportFiles{demo.plant, demo.matter, demo.industry}));

  CVelmoraData store;
  ASSERT_TRUE(
      store.StartLoad(files.m_strPlantPath, files.m_strMatterPath, files.m_strIndustryPath));
  WaitForJob(store);
  ASSERT_EQ(store.GetJobState(), JOB_DONE);
  EXPECT_EQ(store.GetDataYear(), 2023);
  EXPECT_EQ(store.GetPlantListCount(), 300);
  EXPECT_EQ(store.GetRowCount(), store.GetMatterCount());
}

TEST_F(FileReadDialogTest, ADropKeepsTheOtherSlotsAndRefusesWhatDoesNotFit) {
  const DemoSet previous = DemoFiles(2021);
  const DemoSet next = DemoFiles(2022);
  // A main sheet whose reference number begins with a digit.
  const fs::path demoPlant = fs::path(VELMORA_TEST_DATA) / "fileread" / "digit_first_youshiki.csv";
  CDlgFileRead dialog;
  dialog.SetFiles({previous.plant, previous.matter, previous.industry});
  script_.Then<CDlgFileRead>([&](CDlgFileRead& shown) {
    EXPECT_EQ(Shown(shown, IDC_FILEREAD_INDUSTRY_PATH), previous.industry);
    // A new attachment twice and a file whose reference number begins with a digit.
    Drop(shown, {next.matter, demoPlant, next.matter});
    EXPECT_EQ(Shown(shown, IDC_FILEREAD_PLANT_PATH), previous.plant);
    EXPECT_EQ(Shown(shown, IDC_FILEREAD_MATTER_PATH), next.matter);
    EXPECT_EQ(Shown(shown, IDC_FILEREAD_INDUSTRY_PATH), previous.industry);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  std::vector<std::string> texts;
  for (const auto& message : messages_.shown) texts.push_back(message.text);
  EXPECT_EQ(texts,
            (std::vector<std::string>{
                "無効なファイルです。\r\n" + platform::Cp932FromPath(demoPlant),
                "同じ種類のファイルが重複して指定されました。このファイルは無視されます。\r\n" +
                    platform::Cp932FromPath(next.matter)}));
}

TEST_F(FileReadDialogTest, ClearAndBrowseSetTheSlotsAndTheStartButton) {
  const DemoSet demo = DemoFiles(2009);
  ScriptedFileRead dialog;
  dialog.choices = {{}, {demo.plant, demo.industry}};
  dialog.SetFiles({demo.plant, demo.matter, {}});
  script_.Then<CDlgFileRead>([&](CDlgFileRead& shown) {
    EXPECT_TRUE(OkEnabled(shown));
    Click(shown, IDC_FILEREAD_CLEAR_MATTER);
    EXPECT_TRUE(Shown(shown, IDC_FILEREAD_MATTER_PATH).empty());
    EXPECT_FALSE(OkEnabled(shown));
    // A cancelled browse changes nothing.
    Click(shown, IDC_FILEREAD_BROWSE);
    EXPECT_EQ(shown.GetFiles(), (CImportFiles{demo.plant, {}, {}}));
    // Main sheet and industries chosen: the attachment is still missing.
    Click(shown, IDC_FILEREAD_BROWSE);
    EXPECT_EQ(Shown(shown, IDC_FILEREAD_INDUSTRY_PATH), demo.industry);
    EXPECT_FALSE(OkEnabled(shown));
    Drop(shown, {demo.matter});
    EXPECT_TRUE(OkEnabled(shown));
    Click(shown, IDC_FILEREAD_CLEAR_PLANT);
    Click(shown, IDC_FILEREAD_CLEAR_INDUSTRY);
    EXPECT_FALSE(OkEnabled(shown));
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(dialog.browsed, 2);
  EXPECT_EQ(dialog.GetFiles(), (CImportFiles{{}, demo.matter, {}}));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(FileReadDialogTest, EnterPressesTheFocusedButtonOnceAndNeverTheStartButton) {
  const DemoSet demo = DemoFiles(2023);
  ScriptedFileRead dialog;
  dialog.SetFiles({demo.plant, demo.matter, demo.industry});
  script_.Then<CDlgFileRead>([&](CDlgFileRead& shown) {
    ASSERT_TRUE(OkEnabled(shown));
    // On 参照 it browses once (the browse is cancelled) and the dialog stays open.
    PressEnter(shown, IDC_FILEREAD_BROWSE);
    EXPECT_EQ(dialog.browsed, 1);
    EXPECT_TRUE(shown.IsModal());
    // On a path field it does nothing at all.
    PressEnter(shown, IDC_FILEREAD_PLANT_PATH);
    EXPECT_TRUE(shown.IsModal());
    // On a clear button it clears that slot only.
    PressEnter(shown, IDC_FILEREAD_CLEAR_INDUSTRY);
    EXPECT_TRUE(shown.IsModal());
    EXPECT_EQ(shown.GetFiles(), (CImportFiles{demo.plant, demo.matter, {}}));
    // On the start button it starts.
    PressEnter(shown, IDOK);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.browsed, 1);
}

TEST_F(FileReadDialogTest, TheBarsImportButtonImportsTheDroppedFilesIntoANewPage) {
  const DemoSet demo = DemoFiles(2021);
  const CImportFiles files{demo.plant, demo.matter, demo.industry};
  CVelmoraView view;
  const wxWeakRef<CMainFrame> frame = new CMainFrame(nullptr, &view);
  view.SetFrame(frame.get());
  frame->Show();
  auto* bar = dynamic_cast<CDlgbarMain*>(frame->FindWindow(130));
  ASSERT_NE(bar, nullptr);
  const auto enabledButtons = [bar] {
    std::set<int> enabled;
    for (const int id : DialogbarMainButtons::kButtonIds) {
      if (bar->Item(id)->IsEnabled()) enabled.insert(id);
    }
    return enabled;
  };
  EXPECT_EQ(enabledButtons(), std::set<int>{IDC_BAR_IMPORT});
  // The bar's button posts the import command, which opens the dialog.
  const auto pressImport = [bar] {
    wxWindow* button = bar->Item(IDC_BAR_IMPORT);
    ASSERT_TRUE(button->IsEnabled());
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    wxTheApp->ProcessPendingEvents();
  };

  script_.Then<CDlgFileRead>([&](CDlgFileRead& shown) {
    EXPECT_EQ(shown.GetFiles(), CImportFiles());
    Drop(shown, {demo.matter, demo.industry, demo.plant});
    Click(shown, IDOK);
  });
  pressImport();
  ASSERT_TRUE(script_.Done());
  ASSERT_TRUE(WaitUntilPolled(frame, TIMER_JOB_IMPORT));
  ASSERT_EQ(view.GetTabCount(), 1);
  ASSERT_NE(view.m_pCurrentPage, nullptr);
  EXPECT_EQ(view.m_pCurrentPage->m_data.GetPlantListCount(), 300);
  EXPECT_EQ(frame->GetLastImportFiles(), files);
  // One page: everything but the comparison.
  EXPECT_EQ(enabledButtons(),
            (std::set<int>{IDC_BAR_IMPORT, IDC_BAR_EXPORT, IDC_BAR_SEARCH, IDC_BAR_PREVIEW,
                           IDC_BAR_SYUKEI, IDC_BAR_VIEW_SELECT}));

  // The next import starts from this one's files; cancelling it opens no page.
  script_.Then<CDlgFileRead>([&](CDlgFileRead& shown) {
    EXPECT_EQ(shown.GetFiles(), files);
    Click(shown, IDCANCEL);
  });
  pressImport();
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(view.GetTabCount(), 1);
  EXPECT_EQ(frame->GetLastImportFiles(), files);

  frame->Destroy();
  wxTheApp->ProcessIdle();
}
