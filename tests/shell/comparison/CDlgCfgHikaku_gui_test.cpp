// The comparison commands as the user meets them on the four demo years: each set-up dialog
// with its first choices, the pages and conditions chosen in it, the comparison job it
// starts, the refusals that keep it open, and what the frame does when the job ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "../gui_test_environment.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "comparison/hikaku_kinds.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/EJobState.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/control_ids.h"
#include "shell/comparison/CDlgCfgHikakuAway.h"
#include "shell/comparison/CDlgCfgHikakuIncs.h"
#include "shell/comparison/CWndHikakuTableSplit.h"
#include "shell/dialogs/CDlgSearchPlant.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/pages/CViewTabCtrl.h"

namespace {

namespace fs = std::filesystem;

constexpr int kYears[] = {2009, 2021, 2022, 2023};

std::string Shown(const CLayoutDialog& dialog, int id) {
  wxString text = dialog.Control<wxTextCtrl>(id)->GetValue();
  text.Replace("\n", "\r\n");
  return platform::FromWx(text);
}

bool Enabled(const CLayoutDialog& dialog, int id) { return dialog.Item(id)->IsEnabled(); }

void Type(const CLayoutDialog& dialog, int id, const char* text) {
  dialog.Control<wxTextCtrl>(id)->SetValue(text);
}

// The main frame with the demo years imported in order; the last, 2023, is the current page.
class ComparisonCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallMessageService(&messages_);
    platform::SetModuleFolder(fs::path(VELMORA_SOURCE_DIR) / "data");
    running_ = std::make_unique<RunningFrame>();
    for (const int year : kYears) ASSERT_TRUE(ImportDemoDataSet(Frame(), year)) << year;
    ASSERT_EQ(View().m_arrPages.size(), 4u);
    messages_.shown.clear();  // the notices about older code tables
  }

  void TearDown() override {
    running_.reset();
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
  }

  CVelmoraView& View() const { return running_->View(); }
  CDlgInnerTab& Page(int index) const {
    return *View().m_arrPages[static_cast<std::size_t>(index)];
  }
  CVelmoraData& Store() const { return View().m_pCurrentPage->m_data; }
  CSyukeiItem& Condition() const { return Store().GetHikakuItem(); }
  const wxWeakRef<CMainFrame>& Frame() const { return running_->Frame(); }

  template <typename Dialog>
  void RunCommand(ModalScript& script, int command, std::function<void(Dialog&)> step) {
    script.Then<Dialog>(std::move(step));
    SendMenuCommand(*Frame(), command);
    // The items of the bar's pop-up menu post their command.
    EXPECT_TRUE(WaitUntil([&script] { return script.Done(); }));
  }

  // The result window closed as its close box does, and gone.
  static void CloseResultWindow() {
    wxWeakRef<wxWindow> result;
    for (wxWindow* window : wxTopLevelWindows) {
      if (dynamic_cast<CWndHikakuTableSplit*>(window) != nullptr) result = window;
    }
    ASSERT_TRUE(result);
    result->Close();
    EXPECT_TRUE(WaitUntil([&result] { return !result; })) << "the result window stays";
  }

  // Waits for the comparison job; true when it found rows (the frame said nothing), false
  // when it found none (the frame said so).
  bool ComparisonFoundRows() {
    EXPECT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_HIKAKU));
    EXPECT_EQ(Store().GetJobState(), JOB_DONE);
    const CTotalDataHikaku* result = GetCompareResult(Store());
    EXPECT_NE(result, nullptr);
    const bool found = result != nullptr && result->GetRowCount() > 0;
    if (found) {
      EXPECT_TRUE(messages_.shown.empty());
      // The result window shows the rows and holds every job back; its close box frees the
      // result and every command returns.
      EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_BUSY);
      CloseResultWindow();
      EXPECT_EQ(GetCompareResult(Store()), nullptr);
      EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_ALL);
    } else if (messages_.shown.size() == 1) {
      EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_ALL);
      EXPECT_EQ(messages_.shown[0].caption, "VIZI ぽるもん");
      EXPECT_EQ(messages_.shown[0].text,
                "集計の結果、条件に該当するデータが見付かりませんでした。");
    } else {
      ADD_FAILURE() << "the frame said " << messages_.shown.size() << " things";
    }
    messages_.shown.clear();
    return found;
  }

  platform::RecordingMessageService messages_;
  std::unique_ptr<RunningFrame> running_;
};

}  // namespace

TEST_F(ComparisonCommandTest, RegionalComparisonOfAllFourYears) {
  ModalScript script;
  RunCommand<CDlgCfgHikakuAway>(script, ID_HIKAKU_AWAY, [&](CDlgCfgHikakuAway& dialog) {
    EXPECT_EQ(platform::FromWx(dialog.GetTitle()), "経年比較設定画面");
    EXPECT_EQ(Shown(dialog, IDC_HIKAKU_CURRENT_NAME), Page(3).m_strSheetName);
    auto& pages = *dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES);
    ASSERT_EQ(pages.GetCount(), 3u);
    EXPECT_EQ(platform::FromWx(pages.GetString(0)), Page(0).m_strSheetName);
    // First use: regional, whole country, nothing to choose.
    EXPECT_TRUE(dialog.Control<wxRadioButton>(IDC_CFGAWAY_REGIONAL)->GetValue());
    EXPECT_TRUE(dialog.Control<wxRadioButton>(IDC_CFGAWAY_NATION)->GetValue());
    EXPECT_FALSE(Enabled(dialog, IDC_CFGAWAY_SELECT_PREF));
    EXPECT_FALSE(Enabled(dialog, IDC_HIKAKU_PREF_LIST));
    EXPECT_EQ(Shown(dialog, IDC_HIKAKU_SHOW_PLANTS), "条件指定なし");

    // No page ticked: refused, the dialog stays.
    Click(dialog, IDOK);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "比較するタブを 1つ以上、4つまで選択してください。");
    messages_.shown.clear();
    EXPECT_TRUE(dialog.IsModal());

    // The municipality level waits for a municipality.
    Select(dialog, IDC_CFGAWAY_CITY);
    EXPECT_FALSE(Enabled(dialog, IDOK));
    Select(dialog, IDC_CFGAWAY_NATION);
    for (unsigned int line = 0; line < 3; ++line) Toggle(pages, line);
    Click(dialog, IDOK);
  });
  EXPECT_EQ(Condition().m_nCompareKind, HIKAKU_PAIR);
  EXPECT_EQ(Condition().m_nArea, 0);
  EXPECT_EQ(Condition().m_nPairMatter, -1);
  EXPECT_EQ(View().m_arrComparePages,
            (std::vector<CDlgInnerTab*>{&Page(3), &Page(0), &Page(1), &Page(2)}));
  EXPECT_TRUE(ComparisonFoundRows());

  // The next opening, from the 比較 button's menu, ticks the same pages.
  RunCommand<CDlgCfgHikakuAway>(script, ID_MENU_HIKAKU_AWAY, [](CDlgCfgHikakuAway& dialog) {
    auto& pages = *dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES);
    for (unsigned int line = 0; line < 3; ++line) EXPECT_TRUE(pages.IsChecked(line)) << line;
    Click(dialog, IDCANCEL);
  });
  EXPECT_FALSE(Frame()->IsPolling(TIMER_JOB_HIKAKU));
}

TEST_F(ComparisonCommandTest, FacilityComparisonOfOnePickedFacilityAndSubstance) {
  ModalScript script;
  std::string picked;
  RunCommand<CDlgCfgHikakuAway>(script, ID_HIKAKU_AWAY, [&](CDlgCfgHikakuAway& dialog) {
    Select(dialog, IDC_CFGAWAY_FACILITY);
    EXPECT_FALSE(Enabled(dialog, IDC_CFGAWAY_NATION));
    EXPECT_TRUE(Enabled(dialog, IDC_HIKAKU_PREF_LIST));
    EXPECT_FALSE(Enabled(dialog, IDC_HIKAKU_MATTER_LIST));
    EXPECT_FALSE(Enabled(dialog, IDC_CFGAWAY_EXHAUST));
    auto& prefectures = *dialog.Control<wxChoice>(IDC_HIKAKU_PREF_LIST);
    EXPECT_EQ(prefectures.GetCount(), static_cast<unsigned int>(Condition().m_mstPref.m_nRecords));
    EXPECT_EQ(prefectures.GetSelection(), 0);

    script.Then<CDlgSearchPlant>([&](CDlgSearchPlant& picker) {
      auto& list = *picker.Control<wxCheckListBox>(IDC_PLANT_LIST);
      ASSERT_GT(list.GetCount(), 0u);
      picked = platform::FromWx(list.GetString(0));
      Toggle(list, 0);
      Click(picker, IDOK);
    });
    Click(dialog, IDC_HIKAKU_SELECT_PLANTS);
    EXPECT_EQ(Shown(dialog, IDC_HIKAKU_SHOW_PLANTS), picked);

    // Another prefecture would drop the facility: No keeps it.
    messages_.answers.push_back(platform::MessageResult::No);
    Choose(prefectures, 12);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "選択した事業所をクリアします。よろしいですか？");
    messages_.shown.clear();
    EXPECT_EQ(prefectures.GetSelection(), 0);
    EXPECT_EQ(Shown(dialog, IDC_HIKAKU_SHOW_PLANTS), picked);

    Tick(dialog, IDC_CFGAWAY_AWAY_MATTER);
    EXPECT_TRUE(Enabled(dialog, IDC_HIKAKU_MATTER_LIST));
    EXPECT_TRUE(Enabled(dialog, IDC_CFGAWAY_EXHAUST));
    EXPECT_FALSE(Enabled(dialog, IDC_CFGAWAY_EXHAUST_LIST));
    Tick(dialog, IDC_CFGAWAY_EXHAUST);
    EXPECT_TRUE(Enabled(dialog, IDC_CFGAWAY_EXHAUST_LIST));
    Choose(*dialog.Control<wxChoice>(IDC_HIKAKU_MATTER_LIST), 1);
    Choose(*dialog.Control<wxChoice>(IDC_CFGAWAY_EXHAUST_LIST), 5);
    Toggle(*dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES), 1);
    Click(dialog, IDOK);
  });
  EXPECT_EQ(Condition().m_nCompareKind, HIKAKU_AWAY);
  EXPECT_EQ(Condition().m_nPref, 0);
  EXPECT_EQ(Condition().m_arrPlants.size(), 1u);
  EXPECT_EQ(Condition().m_nAwayMatter, 1);
  EXPECT_EQ(Condition().m_nAwayExhaust, 5);
  EXPECT_EQ(View().m_arrComparePages, (std::vector<CDlgInnerTab*>{&Page(3), &Page(1)}));
  ComparisonFoundRows();

  // The next opening offers the facility choice again.
  RunCommand<CDlgCfgHikakuAway>(script, ID_HIKAKU_AWAY, [&](CDlgCfgHikakuAway& dialog) {
    EXPECT_TRUE(dialog.Control<wxRadioButton>(IDC_CFGAWAY_FACILITY)->GetValue());
    EXPECT_EQ(Shown(dialog, IDC_HIKAKU_SHOW_PLANTS), picked);
    EXPECT_EQ(dialog.Control<wxChoice>(IDC_CFGAWAY_EXHAUST_LIST)->GetSelection(), 5);
    EXPECT_TRUE(dialog.Control<wxCheckBox>(IDC_CFGAWAY_EXHAUST)->GetValue());
    Click(dialog, IDCANCEL);
  });
}

TEST_F(ComparisonCommandTest, IncreaseDecreaseAgainstAChosenBasePage) {
  ModalScript script;
  RunCommand<CDlgCfgHikakuIncs>(script, ID_HIKAKU_INCS, [&](CDlgCfgHikakuIncs& dialog) {
    EXPECT_EQ(platform::FromWx(dialog.GetTitle()), "増減比較設定画面");
    EXPECT_EQ(Shown(dialog, IDC_HIKAKU_CURRENT_NAME), Page(3).m_strSheetName);
    auto& bases = *dialog.Control<wxChoice>(IDC_CFGINCS_BASE_LIST);
    ASSERT_EQ(bases.GetCount(), 3u);
    EXPECT_EQ(bases.GetSelection(), 0);
    EXPECT_FALSE(Enabled(dialog, IDC_HIKAKU_MATTER_LIST));
    EXPECT_FALSE(Enabled(dialog, IDC_CFGINCS_RATE_MIN));
    EXPECT_FALSE(Enabled(dialog, IDC_CFGINCS_MEDIUM_FIRST));

    Choose(bases, 2);
    Tick(dialog, IDC_CFGINCS_RANGE);
    EXPECT_TRUE(Enabled(dialog, IDC_CFGINCS_MEDIUM_FIRST));
    EXPECT_TRUE(Enabled(dialog, IDC_CFGINCS_RATE_MIN));
    EXPECT_FALSE(Enabled(dialog, IDC_CFGINCS_AMOUNT_MIN));
    Type(dialog, IDC_CFGINCS_RATE_MIN, "10");
    Type(dialog, IDC_CFGINCS_RATE_MAX, "5");
    Click(dialog, IDOK);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "検索条件：増減割合(%)の指定に誤りがあります。");
    EXPECT_EQ(messages_.shown[0].caption, "VIZI ぽるもん 入力エラー");
    messages_.shown.clear();
    EXPECT_TRUE(dialog.IsModal());

    // No change reaches 99999999 kg: nothing is found.
    Select(dialog, IDC_CFGINCS_AMOUNT);
    EXPECT_FALSE(Enabled(dialog, IDC_CFGINCS_RATE_MIN));
    Type(dialog, IDC_CFGINCS_AMOUNT_MIN, "99999999");
    Select(dialog, IDC_CFGINCS_MEDIUM_FIRST + 1);
    Click(dialog, IDOK);
  });
  EXPECT_EQ(Condition().m_nCompareKind, HIKAKU_INCS);
  EXPECT_EQ(Condition().m_nRangeUnit, 1);
  EXPECT_EQ(Condition().m_nRangeMin, 99999999);
  EXPECT_EQ(Condition().m_nIncsExhaust, 1);
  EXPECT_EQ(Condition().m_nIncsMatter, -1);
  EXPECT_EQ(View().m_arrComparePages, (std::vector<CDlgInnerTab*>{&Page(3), &Page(2)}));
  EXPECT_FALSE(ComparisonFoundRows());

  // Next time, from the 比較 button's menu: the range as chosen, the base list on its first
  // page again.
  RunCommand<CDlgCfgHikakuIncs>(script, ID_MENU_HIKAKU_INCS, [&](CDlgCfgHikakuIncs& dialog) {
    EXPECT_EQ(dialog.Control<wxChoice>(IDC_CFGINCS_BASE_LIST)->GetSelection(), 0);
    EXPECT_TRUE(dialog.Control<wxRadioButton>(IDC_CFGINCS_AMOUNT)->GetValue());
    EXPECT_TRUE(dialog.Control<wxRadioButton>(IDC_CFGINCS_MEDIUM_FIRST + 1)->GetValue());
    EXPECT_EQ(Shown(dialog, IDC_CFGINCS_AMOUNT_MIN), "99999999");
    EXPECT_EQ(Shown(dialog, IDC_CFGINCS_RATE_MIN), "");
    Type(dialog, IDC_CFGINCS_AMOUNT_MIN, "");
    Click(dialog, IDOK);
  });
  EXPECT_EQ(View().m_arrComparePages, (std::vector<CDlgInnerTab*>{&Page(3), &Page(0)}));
  EXPECT_EQ(Condition().m_nRangeMin, 2147483647);
  ComparisonFoundRows();
}

// Real keys and clicks in the four range fields: digits and '-', at most eight; Enter in a field
// presses OK, and the comparison runs with the range typed.
TEST_F(ComparisonCommandTest, TheRangeFieldsTakeRealKeysAndEnterStartsTheComparison) {
  ModalScript script;
  RunCommand<CDlgCfgHikakuIncs>(script, ID_HIKAKU_INCS, [&](CDlgCfgHikakuIncs& dialog) {
    Tick(dialog, IDC_CFGINCS_RANGE);
    const auto edit = [&dialog](int id) {
      SCOPED_TRACE(id);
      ExpectTheFieldTakesEditing(*dialog.Control<wxTextCtrl>(id), {false, 8});
    };
    edit(IDC_CFGINCS_RATE_MIN);
    edit(IDC_CFGINCS_RATE_MAX);
    Select(dialog, IDC_CFGINCS_AMOUNT);
    edit(IDC_CFGINCS_AMOUNT_MIN);
    edit(IDC_CFGINCS_AMOUNT_MAX);
    TypeKey(WXK_RETURN);
    EXPECT_TRUE(WaitUntil([&dialog] { return !dialog.IsModal(); }));
  });
  EXPECT_EQ(Condition().m_nRangeUnit, 1);
  EXPECT_EQ(Condition().m_nRangeMin, 42);
  EXPECT_EQ(Condition().m_nRangeMax, 42);
  ComparisonFoundRows();
}

namespace {

// The substance the set-ups keep is the substance itself. The page of 2023 numbers and orders
// its substances otherwise than the page of 2022 (トルエン is 195 in 2022, 297 in 2023, where
// 195 is ピニシチオン): chosen on one page, it comes back on the other under that year's
// number and the comparison runs on it; a substance the other year lacks (7, イピピカルブ, has
// no number in 2023) comes back unticked. Real clicks and keys in the set-ups and on the tabs.
class RememberedSubstanceTest : public ComparisonCommandTest {
 protected:
  static constexpr int kPage2022 = 2;
  static constexpr int kPage2023 = 3;
  static constexpr int kLackedIn2023 = 6;  // record of substance 7 in the table of 2022

  void ShowPage(int index) {
    ClickOnTab(*View().m_tabCtrl, index);
    ASSERT_EQ(View().m_pCurrentPage, &Page(index));
  }

  // The command's set-up, driven by `step` with real input that ends it.
  template <typename Dialog>
  void RunByUser(int command, std::function<void(Dialog&)> step) {
    ModalScript script;
    script.ThenByUser<Dialog>(std::move(step));
    SendMenuCommand(*Frame(), command);
    EXPECT_TRUE(script.Done());
  }

  // The record of トルエン in the current page's substance table.
  int Toluene() const { return Condition().m_mstChem.Find(1, "トルエン"); }

  static std::string ChosenLine(const CLayoutDialog& dialog) {
    const auto& list = *dialog.Control<wxChoice>(IDC_HIKAKU_MATTER_LIST);
    return platform::FromWx(list.GetStringSelection());
  }

  // The comparison just started found rows, every one of substance record `record`.
  void ExpectResultOf(int record) {
    ASSERT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_HIKAKU));
    const CTotalDataHikaku* result = GetCompareResult(Store());
    ASSERT_NE(result, nullptr);
    for (int row = 0; row < result->GetRowCount(); ++row) {
      for (int item = 0; item < result->GetItemCount(row); ++item) {
        EXPECT_EQ(result->Item(row, item).m_nMatter, record) << "row " << row << " item " << item;
      }
    }
    EXPECT_TRUE(ComparisonFoundRows());
  }
};

}  // namespace

TEST_F(RememberedSubstanceTest, IncreaseDecreaseKeepsTheSubstanceAcrossYears) {
  ShowPage(kPage2022);
  const int toluene2022 = Toluene();
  ASSERT_EQ(toluene2022, 194);
  RunByUser<CDlgCfgHikakuIncs>(ID_HIKAKU_INCS, [&](CDlgCfgHikakuIncs& dialog) {
    ClickOn(*dialog.Item(IDC_CFGINCS_MATTER));
    ChooseWithKeys(*dialog.Control<wxChoice>(IDC_HIKAKU_MATTER_LIST), toluene2022);
    EXPECT_EQ(ChosenLine(dialog), "297(195) トルエン");
    ClickOn(*dialog.Item(IDOK));
  });
  ExpectResultOf(toluene2022);

  ShowPage(kPage2023);
  ASSERT_EQ(Toluene(), 296);
  RunByUser<CDlgCfgHikakuIncs>(ID_HIKAKU_INCS, [&](CDlgCfgHikakuIncs& dialog) {
    EXPECT_TRUE(dialog.Control<wxCheckBox>(IDC_CFGINCS_MATTER)->GetValue());
    EXPECT_EQ(ChosenLine(dialog), "297(195) トルエン");
    ClickOn(*dialog.Item(IDOK));
  });
  EXPECT_EQ(Condition().m_nIncsMatter, 296);
  ExpectResultOf(296);

  // Back on 2022 the same substance again; then one that 2023 lacks.
  ShowPage(kPage2022);
  RunByUser<CDlgCfgHikakuIncs>(ID_HIKAKU_INCS, [&](CDlgCfgHikakuIncs& dialog) {
    EXPECT_TRUE(dialog.Control<wxCheckBox>(IDC_CFGINCS_MATTER)->GetValue());
    EXPECT_EQ(dialog.Control<wxChoice>(IDC_HIKAKU_MATTER_LIST)->GetSelection(), toluene2022);
    ChooseWithKeys(*dialog.Control<wxChoice>(IDC_HIKAKU_MATTER_LIST), kLackedIn2023);
    ClickOn(*dialog.Item(IDOK));
  });
  ComparisonFoundRows();
  ShowPage(kPage2023);
  RunByUser<CDlgCfgHikakuIncs>(ID_HIKAKU_INCS, [&](CDlgCfgHikakuIncs& dialog) {
    EXPECT_FALSE(dialog.Control<wxCheckBox>(IDC_CFGINCS_MATTER)->GetValue());
    EXPECT_FALSE(Enabled(dialog, IDC_HIKAKU_MATTER_LIST));
    ClickOn(*dialog.Item(IDOK));
  });
  // No substance chosen: all of them.
  EXPECT_EQ(Condition().m_nIncsMatter, -1);
  EXPECT_TRUE(ComparisonFoundRows());
}

TEST_F(RememberedSubstanceTest, FacilityMultiYearComparisonKeepsTheSubstanceAcrossYears) {
  ShowPage(kPage2022);
  const int toluene2022 = Toluene();
  RunByUser<CDlgCfgHikakuAway>(ID_HIKAKU_AWAY, [&](CDlgCfgHikakuAway& dialog) {
    ClickOn(*dialog.Item(IDC_CFGAWAY_FACILITY));
    ClickOn(*dialog.Item(IDC_CFGAWAY_AWAY_MATTER));
    ChooseWithKeys(*dialog.Control<wxChoice>(IDC_HIKAKU_MATTER_LIST), toluene2022);
    TickLineWithSpace(*dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES), 2);  // 2023
    ClickOn(*dialog.Item(IDOK));
  });
  EXPECT_EQ(Condition().m_nAwayMatter, toluene2022);
  ExpectResultOf(toluene2022);

  ShowPage(kPage2023);
  RunByUser<CDlgCfgHikakuAway>(ID_HIKAKU_AWAY, [&](CDlgCfgHikakuAway& dialog) {
    EXPECT_TRUE(dialog.Control<wxRadioButton>(IDC_CFGAWAY_FACILITY)->GetValue());
    EXPECT_TRUE(dialog.Control<wxCheckBox>(IDC_CFGAWAY_AWAY_MATTER)->GetValue());
    EXPECT_EQ(ChosenLine(dialog), "297(195) トルエン");
    TickLineWithSpace(*dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES), 2);  // 2022
    ClickOn(*dialog.Item(IDOK));
  });
  EXPECT_EQ(Condition().m_nAwayMatter, 296);
  ExpectResultOf(296);

  ShowPage(kPage2022);
  RunByUser<CDlgCfgHikakuAway>(ID_HIKAKU_AWAY, [&](CDlgCfgHikakuAway& dialog) {
    EXPECT_EQ(dialog.Control<wxChoice>(IDC_HIKAKU_MATTER_LIST)->GetSelection(), toluene2022);
    ChooseWithKeys(*dialog.Control<wxChoice>(IDC_HIKAKU_MATTER_LIST), kLackedIn2023);
    TickLineWithSpace(*dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES), 2);  // 2023
    ClickOn(*dialog.Item(IDOK));
  });
  ComparisonFoundRows();
  ShowPage(kPage2023);
  RunByUser<CDlgCfgHikakuAway>(ID_HIKAKU_AWAY, [&](CDlgCfgHikakuAway& dialog) {
    EXPECT_FALSE(dialog.Control<wxCheckBox>(IDC_CFGAWAY_AWAY_MATTER)->GetValue());
    EXPECT_FALSE(Enabled(dialog, IDC_HIKAKU_MATTER_LIST));
    TickLineWithSpace(*dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES), 2);  // 2022
    ClickOn(*dialog.Item(IDOK));
  });
  EXPECT_EQ(Condition().m_nAwayMatter, -1);
  EXPECT_TRUE(ComparisonFoundRows());
}
