// The aggregation command as the user meets it on the demo data: the set-up dialog with its
// first choices, the pickers that narrow range and items, the aggregation job it starts, and
// the choices it offers again next time.
#include "shell/aggregation/CDlgCfgSyukei.h"
#include "shell/aggregation/CWndSyukeiTableSplit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <wx/checklst.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "../gui_test_environment.h"
#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/SyukeiKind.h"
#include "aggregation/aggregation_jobs.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/EJobState.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/control_ids.h"
#include "shell/dialogs/CDlgSearchCitySelect.h"
#include "shell/dialogs/CDlgSearchListSelect.h"
#include "shell/pages/CDlgInnerTab.h"

namespace {

namespace fs = std::filesystem;

// Each LF is turned back into CRLF before FromWx, so a multi-line display compares equal to a
// cp932 string built with CRLF breaks.
std::string Shown(const CLayoutDialog& dialog, int id) {
  wxString text = dialog.Control<wxTextCtrl>(id)->GetValue();
  text.Replace("\n", "\r\n");
  return platform::FromWx(text);
}

bool Checked(const CLayoutDialog& dialog, int radioId) {
  return dialog.Control<wxRadioButton>(radioId)->GetValue();
}

// Each list's select and clear buttons sit at its index past a first id, so
// SelectButton(SYUKEILIST_PREF) is IDC_CFGSYUKEI_SELECT_FIRST + SYUKEILIST_PREF.
int SelectButton(int list) { return IDC_CFGSYUKEI_SELECT_FIRST + list; }
int ClearButton(int list) { return IDC_CFGSYUKEI_CLEAR_FIRST + list; }

// The main frame with the demo data of 2021 imported.
class CDlgCfgSyukeiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed before the frame exists, so every message during start-up and the test goes to the
    // recorder. TearDown removes it only after the frame is gone.
    platform::InstallMessageService(&messages_);
    // The program starts from the demo folder, whose "csvfiles" holds the code tables.
    platform::SetModuleFolder(fs::path(VELMORA_SOURCE_DIR) / "data");
    running_ = std::make_unique<RunningFrame>();
    ASSERT_TRUE(ImportDemoDataSet(Frame(), 2021));
    ASSERT_NE(running_->View().m_pCurrentPage, nullptr);
    // Clearing after the import means the later empty check covers only what the command itself
    // shows.
    messages_.shown.clear();  // the notice about older code tables
  }

  void TearDown() override {
    running_.reset();
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
  }

  CVelmoraData& Store() const { return running_->View().m_pCurrentPage->m_data; }
  CSyukeiItem& Condition() const { return Store().GetSyukeiItem(); }

  // Runs the aggregation command with `step` driving its dialog (and the pickers it adds to
  // `script`).
  void RunCommand(ModalScript& script, std::function<void(CDlgCfgSyukei&)> step) {
    // The dialog opens modally inside the menu command, so its step must be queued before sending.
    // Pickers are queued from within the step, before the click that opens each one. Done confirms
    // every queued step ran.
    script.Then<CDlgCfgSyukei>(std::move(step));
    SendMenuCommand(*Frame(), ID_SYUKEI);
    EXPECT_TRUE(script.Done());
  }

  const wxWeakRef<CMainFrame>& Frame() const { return running_->Frame(); }

  // ProcessIdle runs pending idle work, so a closed result window is gone and commands are freed
  // before the next step.
  static void CloseResultWindow() {
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* result = dynamic_cast<CWndSyukeiTableSplit*>(window)) result->Close();
    }
    wxTheApp->ProcessIdle();
  }

  platform::RecordingMessageService messages_;
  std::unique_ptr<RunningFrame> running_;
};

}  // namespace

TEST_F(CDlgCfgSyukeiTest, PrefectureAndTwoSubstancesPickedThroughThePickersAreAggregated) {
  ModalScript script;
  RunCommand(script, [&](CDlgCfgSyukei& dialog) {
    // First use: whole country by destination, nothing to choose, no condition anywhere.
    EXPECT_EQ(platform::FromWx(dialog.GetTitle()), "集計設定画面");
    EXPECT_TRUE(Checked(dialog, IDC_CFGSYUKEI_NATION));
    EXPECT_TRUE(Checked(dialog, IDC_CFGSYUKEI_EXHAUST));
    for (int list = 0; list < SYUKEILIST_COUNT; ++list) {
      EXPECT_FALSE(dialog.Item(SelectButton(list))->IsEnabled()) << list;
      EXPECT_FALSE(dialog.Item(ClearButton(list))->IsEnabled()) << list;
    }
    for (const int display : {IDC_CFGSYUKEI_SHOW_INDUSTRY, IDC_CFGSYUKEI_SHOW_CHEM,
                              IDC_CFGSYUKEI_SHOW_PREF, IDC_CFGSYUKEI_SHOW_CITY}) {
      EXPECT_EQ(Shown(dialog, display), "条件指定なし");
      EXPECT_FALSE(dialog.Item(display)->IsEnabled());
    }

    Select(dialog, IDC_CFGSYUKEI_PREF);
    // Queued before the select button is clicked, because the picker runs modally inside that
    // click. Row 12 of the list is ticked.
    script.Then<CDlgSearchListSelect>([](CDlgSearchListSelect& picker) {
      EXPECT_EQ(platform::FromWx(picker.GetTitle()), "集計範囲 - 都道府県");
      Toggle(*picker.Control<wxCheckListBox>(IDC_LISTSELECT_LIST), 12);
      Click(picker, IDOK);
    });
    Click(dialog, SelectButton(SYUKEILIST_PREF));
    // The display shows column 1 of the ticked row 12 of the prefecture master.
    EXPECT_EQ(Shown(dialog, IDC_CFGSYUKEI_SHOW_PREF), Condition().m_mstPref.CellView(1, 12));

    Select(dialog, IDC_CFGSYUKEI_MATTER);
    // Once the kind is substance, the industry picker's button is disabled.
    EXPECT_FALSE(dialog.Item(SelectButton(SYUKEILIST_INDUSTRY))->IsEnabled());
    script.Then<CDlgSearchListSelect>([](CDlgSearchListSelect& picker) {
      EXPECT_EQ(platform::FromWx(picker.GetTitle()), "集計条件 - 第一種指定化学物質");
      auto& list = *picker.Control<wxCheckListBox>(IDC_LISTSELECT_LIST);
      Toggle(list, 0);
      Toggle(list, 1);
      Click(picker, IDOK);
    });
    Click(dialog, SelectButton(SYUKEILIST_CHEM));
    const CSearchTypeMaster& substances = Condition().m_mstChem;
    // The two ticked substances, rows 0 and 1, are shown joined by ", ".
    EXPECT_EQ(Shown(dialog, IDC_CFGSYUKEI_SHOW_CHEM),
              std::string(substances.CellView(0, 0)) + ", " +
                  std::string(substances.CellView(0, 1)));
    Click(dialog, IDOK);
  });

  // The job ran on the current page with the dialog's choice; its result window keeps the
  // other commands away.
  ASSERT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_SYUKEI));
  EXPECT_EQ(Store().GetJobState(), JOB_DONE);
  EXPECT_EQ(Condition().m_nArea, AREA_PREFECTURE);
  EXPECT_EQ(Condition().m_nKind, SYUKEI_MATTER);
  const CTotalDataSyukei* result = GetAggregateResult(Store());
  ASSERT_NE(result, nullptr);
  // One prefecture gives one area, and two substances give two columns.
  EXPECT_EQ(result->GetAreaCount(), 1);
  EXPECT_EQ(result->GetCols(), 2);
  // The open result window keeps the frame's command mask busy.
  EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_BUSY);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(CDlgCfgSyukeiTest, NextOpeningOffersTheLastConfirmedChoiceWhateverACancelChanged) {
  ModalScript script;
  RunCommand(script, [](CDlgCfgSyukei& dialog) {
    Select(dialog, IDC_CFGSYUKEI_PREF);
    Select(dialog, IDC_CFGSYUKEI_INDUSTRY);
    Click(dialog, IDOK);
  });
  ASSERT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_SYUKEI));
  // Its result window closed, every command returns.
  CloseResultWindow();

  // Second opening: the choice confirmed with OK comes back.
  RunCommand(script, [&](CDlgCfgSyukei& dialog) {
    EXPECT_TRUE(Checked(dialog, IDC_CFGSYUKEI_PREF));
    EXPECT_TRUE(Checked(dialog, IDC_CFGSYUKEI_INDUSTRY));
    EXPECT_TRUE(dialog.Item(SelectButton(SYUKEILIST_INDUSTRY))->IsEnabled());

    // The municipality range waits for a municipality.
    Select(dialog, IDC_CFGSYUKEI_CITY);
    // A municipality range needs at least one municipality picked before OK is enabled. Clearing
    // the pick disables it again, and switching to the whole country enables it.
    EXPECT_FALSE(dialog.Item(IDOK)->IsEnabled());
    script.Then<CDlgSearchCitySelect>([](CDlgSearchCitySelect& picker) {
      Toggle(*picker.Control<wxCheckListBox>(IDC_CITYSELECT_LIST), 0);
      Click(picker, IDOK);
    });
    Click(dialog, SelectButton(SYUKEILIST_CITY));
    EXPECT_NE(Shown(dialog, IDC_CFGSYUKEI_SHOW_CITY), "条件指定なし");
    EXPECT_TRUE(dialog.Item(IDOK)->IsEnabled());
    Click(dialog, ClearButton(SYUKEILIST_CITY));
    EXPECT_FALSE(dialog.Item(IDOK)->IsEnabled());
    Select(dialog, IDC_CFGSYUKEI_NATION);
    EXPECT_TRUE(dialog.Item(IDOK)->IsEnabled());
    Select(dialog, IDC_CFGSYUKEI_EXHAUST);
    Click(dialog, IDCANCEL);
  });
  // Cancel starts no job and leaves the stored area and kind as they were last confirmed.
  EXPECT_FALSE(Frame()->IsPolling(TIMER_JOB_SYUKEI));
  EXPECT_EQ(Condition().m_nArea, AREA_PREFECTURE);
  EXPECT_EQ(Condition().m_nKind, SYUKEI_INDUSTRY);

  // Third opening offers prefecture and industry again, not the nation and destination choices the
  // cancelled dialog held.
  RunCommand(script, [](CDlgCfgSyukei& dialog) {
    EXPECT_TRUE(Checked(dialog, IDC_CFGSYUKEI_PREF));
    EXPECT_TRUE(Checked(dialog, IDC_CFGSYUKEI_INDUSTRY));
    Click(dialog, IDCANCEL);
  });
}
