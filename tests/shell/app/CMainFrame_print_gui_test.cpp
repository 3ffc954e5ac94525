// The print commands of the main frame for a data page: the warning when nothing is checked or
// the list is empty, the record choice before the notification forms, the request the view
// prints from, and the preview that opens.
#include "shell/app/CMainFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/prntbase.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "../gui_test_environment.h"
#include "datastore/store/COutputSettings.h"
#include "datastore/store/EViewMode.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "shell/app/CVelmoraView.h"
#include "shell/app/command_ids.h"
#include "shell/app/control_ids.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/printing/CDlgPrintSelect.h"

namespace {

namespace fs = std::filesystem;

// The frame with the demo data of 2021 imported (300 facilities, the facility list shown).
class CMainFramePrintTest : public ::testing::Test {
 protected:
  // The recording message service goes in before the frame exists, so any message the import or a
  // command shows lands in messages_ instead of a real dialog; the module folder points at the
  // source tree's data so the demo import finds its files.
  void SetUp() override {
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
    // Previews are closed while the frame still exists; the services set in SetUp are undone only
    // after the frame is gone.
    ClosePreviews();
    running_.reset();
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
  }

  // The open preview windows, closed.
  int ClosePreviews() {
    // Counts each wxPreviewFrame among the top-level windows, so a test learns how many previews a
    // command opened: 0 when it was refused, 1 when it went through.
    int closed = 0;
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* preview = dynamic_cast<wxPreviewFrame*>(window)) {
        preview->Destroy();
        ++closed;
      }
    }
    // Destroy only queues a top-level window for deletion; the idle pass lets that deletion happen
    // before the next command or the frame's teardown.
    wxTheApp->ProcessIdle();
    return closed;
  }

  CDlgInnerTab* Page() const { return view_->m_pCurrentPage; }
  CVelmoraData& Store() const { return Page()->m_data; }

  platform::RecordingMessageService messages_;
  std::unique_ptr<RunningFrame> running_;
  CVelmoraView* view_ = nullptr;
  wxWeakRef<CMainFrame> frame_;
};

TEST_F(CMainFramePrintTest, FormsWithNothingCheckedWarnAndACancelledChoicePrintsNothing) {
  {
    // With nothing checked the command must stop at the warning, so a script without steps fails
    // if the record choice opens.
    ModalScript script;  // no step: the record choice must not open
    SendMenuCommand(*frame_, ID_PRINT_FORMS);
  }
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].caption, "VIZI ぽるもん 警告");
  EXPECT_EQ(ClosePreviews(), 0);

  // One checked facility is enough to reach the record choice.
  Store().SetPlantListValue(LIST_CHECKED, 0, 1);
  {
    ModalScript script;
    script.Then<CDlgPrintSelect>([](CDlgPrintSelect& dialog) { dialog.EndModal(wxID_CANCEL); });
    SendMenuCommand(*frame_, ID_PRINT_FORMS);
    EXPECT_TRUE(script.Done());
  }
  // The cancel adds no message to the earlier warning, opens no preview and leaves the print
  // request at zero pages.
  EXPECT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(ClosePreviews(), 0);
  EXPECT_EQ(view_->m_printSettings.m_nPageCount, 0);
}

TEST_F(CMainFramePrintTest, FormsOfTheCheckedFacilitiesOpenThePreview) {
  // Facility checks reach the rows; the checked-only choice takes them alone.
  Store().SetPlantListValue(LIST_CHECKED, 0, 1);
  Store().SetPlantListValue(LIST_CHECKED, 2, 1);
  {
    ModalScript script;
    // The choice opens on the notification selection; switching to the checked-only radio changes
    // the dialog's settings right away, before OK.
    script.Then<CDlgPrintSelect>([](CDlgPrintSelect& dialog) {
      EXPECT_EQ(dialog.m_settings.m_nKind, PRINT_FORM_JIGYOSYO);
      EXPECT_TRUE(dialog.Control<wxRadioButton>(IDC_PRINTSELECT_NOTIFICATION)->GetValue());
      EXPECT_EQ(dialog.m_settings.m_nSelection, OUTPUT_SELECT_NOTIFICATION);
      Select(dialog, IDC_PRINTSELECT_CHECKED);
      EXPECT_EQ(dialog.m_settings.m_nSelection, OUTPUT_SELECT_CHECKED);
      Click(dialog, IDOK);
    });
    SendMenuCommand(*frame_, ID_PRINT_FORMS);
    EXPECT_TRUE(script.Done());
  }
  const COutputSettings& printed = view_->m_printSettings;
  EXPECT_EQ(printed.m_nKind, PRINT_FORM_JIGYOSYO);
  EXPECT_EQ(printed.m_nSelection, OUTPUT_SELECT_CHECKED);
  // Two checked facilities give two print groups, laid end to end from page 0, so the total is the
  // second group's first page plus its length: a group starting at 3 with 2 pages gives 5.
  EXPECT_EQ(Store().GetPrintGroupCount(), 2);
  EXPECT_EQ(printed.m_nPageCount, Store().GetGroupFirstPage(1) +
                                      Store().GetPrintGroupValue(PGROUP_PAGES, 1));
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(ClosePreviews(), 1);
}

TEST_F(CMainFramePrintTest, TheListPrintsTheListShownTwentyEntriesAPage) {
  ASSERT_EQ(Page()->m_nViewMode, VIEWMODE_JIGYOSYO);
  SendMenuCommand(*frame_, ID_PRINT_LIST);
  EXPECT_EQ(view_->m_printSettings.m_nKind, PRINT_LIST_JIGYOSYO);
  // Twenty entries a page, rounded up: the 300 demo facilities give (300 + 19) / 20 = 15 pages,
  // and 301 would give 16.
  EXPECT_EQ(view_->m_printSettings.m_nPageCount, (Store().GetPlantListCount() + 19) / 20);
  EXPECT_EQ(ClosePreviews(), 1);

  // The matter view prints its own row list, with its own kind and count.
  SendMenuCommand(*frame_, ID_VIEW_MATTER_LIST);
  ASSERT_EQ(Page()->m_nViewMode, VIEWMODE_MATTER);
  SendMenuCommand(*frame_, ID_PRINT_LIST);
  EXPECT_EQ(view_->m_printSettings.m_nKind, PRINT_LIST_MATTER);
  EXPECT_EQ(view_->m_printSettings.m_nPageCount, (Store().GetRowListCount() + 19) / 20);
  EXPECT_EQ(ClosePreviews(), 1);

  // An emptied row list makes the list print warn and open no preview.
  Store().ReplaceRowList({});
  SendMenuCommand(*frame_, ID_PRINT_LIST);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].caption, "VIZI ぽるもん 警告");
  EXPECT_EQ(ClosePreviews(), 0);
}

}  // namespace
