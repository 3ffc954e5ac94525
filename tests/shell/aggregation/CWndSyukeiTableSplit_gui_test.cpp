// The aggregation result window "排出・移動量 一覧" as the user meets it on the demo data: opened
// when the aggregation is done, sorted and cut to a top N from its sort band, written to files
// through the output dialog, previewed, and closed by 戻る or its close box.
#include "shell/aggregation/CWndSyukeiTableSplit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "../gui_test_environment.h"
#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/aggregation_jobs.h"
#include "band_driving.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "graph_output_box.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "result_window_fixture.h"
#include "screen_reading.h"
#include "shell/aggregation/CDlgCPanelGraphTop.h"
#include "shell/aggregation/CDlgCPanelSyukeiSort.h"
#include "shell/aggregation/CDlgCPanelSyukeiTop.h"
#include "shell/aggregation/CDlgCfgSyukei.h"
#include "shell/aggregation/CWndSyukeiGraphSplit.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/control_ids.h"
#include "shell/controls/CScrolledCanvasWindow.h"
#include "shell/dialogs/CDlgSearch.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"
#include "shell/pages/CDlgInnerTab.h"

namespace {

namespace fs = std::filesystem;

class CWndSyukeiTableSplitTest : public ResultWindowTest {
 protected:
  CWndSyukeiTableSplitTest() : ResultWindowTest({2021}) {}

  // The aggregation command confirmed with `area` and `kind`, and the job waited for.
  void Aggregate(int areaRadio, int kindRadio) {
    ModalScript script;
    script.Then<CDlgCfgSyukei>([=](CDlgCfgSyukei& dialog) {
      Select(dialog, areaRadio);
      Select(dialog, kindRadio);
      Click(dialog, IDOK);
    });
    SendMenuCommand(*Frame(), ID_SYUKEI);
    ASSERT_TRUE(script.Done());
    ASSERT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_SYUKEI));
  }

  // A search from the search dialog with `company` typed for 事業者名称, by the list button
  // `button`, and the job waited for.
  void Search(int button, const std::string& company) {
    ModalScript script;
    script.Then<CDlgSearch>([&](CDlgSearch& dialog) {
      dialog.Control<wxTextCtrl>(IDC_SEARCH_COMPANY)->SetValue(platform::ToWx(company));
      Click(dialog, button);
    });
    SendMenuCommand(*Frame(), ID_SEARCH);
    ASSERT_TRUE(script.Done());
    ASSERT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_SEARCH));
  }

  // The open result window, nullptr when none is shown.
  static CWndSyukeiTableSplit* Window() {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* result = dynamic_cast<CWndSyukeiTableSplit*>(window);
      if (result != nullptr && result->IsShown()) return result;
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(CWndSyukeiTableSplitTest, PrefecturesSortedByAirAreWrittenAsTheWritersWriteThem) {
  Aggregate(IDC_CFGSYUKEI_PREF, IDC_CFGSYUKEI_EXHAUST);
  CWndSyukeiTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(platform::FromWx(window->GetTitle()), "排出・移動量 一覧");
  EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_BUSY);
  CTotalDataSyukei* result = window->GetResult();
  ASSERT_EQ(result, GetAggregateResult(Store()));
  EXPECT_EQ(window->GetButtonBand()->m_strTitle1, "都道府県別 排出先別 排出・移動量合計");
  EXPECT_EQ(window->GetButtonBand()->m_strTitle2, "排出年度：2021年度");
  // Never larger than the main frame.
  EXPECT_LE(window->GetSize().GetWidth(), Frame()->GetSize().GetWidth());
  EXPECT_LE(window->GetSize().GetHeight(), Frame()->GetSize().GetHeight());

  // ▽ over 大気: the areas by their 大気, largest first.
  Press(window->GetSortBand(), IDC_SORTPANEL_DESCENDING_FIRST + COLUMN_AIR);
  ASSERT_GT(result->GetCols(), 1);
  for (int area = 1; area < result->GetCols(); ++area) {
    EXPECT_GE(result->Cell(0, area - 1).dAmounts[MEDIUM_AIR],
              result->Cell(0, area).dAmounts[MEDIUM_AIR]);
  }

  // ファイル出力 into a folder of our own, as CSV, one file per prefecture.
  fs::current_path(folder_ / "window");
  ModalScript script;
  script.Then<CDlgSyukeiCsvOut>([&](CDlgSyukeiCsvOut& dialog) {
    EXPECT_EQ(dialog.Model().m_strExplanation,
              "都道府県別にファイル出力を行います。\r\n( 出力ファイル数：" +
                  std::to_string(result->GetAreaCount()) + " )");
    Click(dialog, IDOK);
  });
  Press(window->GetButtonBand(), IDC_PANEL_FILE);
  ASSERT_TRUE(script.Done());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "ファイル出力が完了しました。");

  // The same result written by the writers themselves holds the same files.
  fs::path failed;
  ASSERT_TRUE(result->WriteFiles(folder_ / "writer", "20000101000000", failed));
  const auto written = FilesWithoutTimeStamp(folder_ / "window");
  EXPECT_EQ(written.size(), static_cast<std::size_t>(result->GetAreaCount()));
  EXPECT_EQ(written, FilesWithoutTimeStamp(folder_ / "writer"));
}

// 絞込み条件表示 shows the conditions of the rows that were aggregated: a search's, and none
// after 全レコード表示, although the dialog still holds the company typed before.
TEST_F(CWndSyukeiTableSplitTest, TheConditionsDisplayShowsTheSearchOfTheAggregatedRows) {
  const int everyRow = Store().GetRowListCount();
  struct Case {
    int button;
    const char* shownCompany;
    bool everyRowAggregated;
  };
  const Case cases[] = {{IDC_SEARCH_NEW, "カディミ株式会社", false}, {IDC_SEARCH_ALL, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Search(c.button, "カディミ株式会社");
    ASSERT_EQ(Store().GetRowListCount() == everyRow, c.everyRowAggregated);
    Aggregate(IDC_CFGSYUKEI_NATION, IDC_CFGSYUKEI_EXHAUST);
    CWndSyukeiTableSplit* window = Window();
    ASSERT_NE(window, nullptr);

    // The button clicked with the mouse.
    ModalScript script;
    std::string company = "<not shown>";
    std::string submit;
    script.Then<CDlgSearch>([&](CDlgSearch& dialog) {
      company = platform::FromWx(dialog.Control<wxTextCtrl>(IDC_SEARCH_COMPANY)->GetValue());
      submit = platform::FromWx(dialog.Control<wxTextCtrl>(IDC_SEARCH_SHOW_SUBMIT)->GetValue());
      Click(dialog, IDCANCEL);
    });
    wxWindow* button = window->GetButtonBand()->FindWindow(IDC_PANEL_CONDITIONS);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(BringToFront(*button));
    ClickOn(*button);
    EXPECT_TRUE(WaitUntil([&script] { return script.Done(); })) << "the click opened no display";
    EXPECT_EQ(company, c.shownCompany);
    EXPECT_EQ(submit, "条件指定なし");
    // The page's own conditions stay as the search dialog left them.
    EXPECT_EQ(Store().GetSearchItem().m_arrCompany, std::vector<std::string>{"カディミ株式会社"});

    window->Close();
    ASSERT_TRUE(WaitUntil([this] { return Window() == nullptr; }));
  }
}

TEST_F(CWndSyukeiTableSplitTest, TopNAndOutputColumnsReachTheFilesAndThePrint) {
  Aggregate(IDC_CFGSYUKEI_NATION, IDC_CFGSYUKEI_MATTER);
  CWndSyukeiTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  CTotalDataSyukei* result = window->GetResult();
  const int tallBefore = window->GetModel().Canvas().GetCanvasHeight();

  // Top 3 and 届出数 not printed nor written.
  CDlgCPanelSyukeiSort* band = window->GetSortBand();
  dynamic_cast<wxTextCtrl*>(band->FindWindow(IDC_SORTPANEL_TOP_COUNT))->SetValue("3");
  auto* box = dynamic_cast<wxCheckBox*>(band->FindWindow(IDC_SORTPANEL_TOP_COUNT_BOX));
  box->SetValue(true);
  wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
  tick.SetInt(1);
  tick.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(tick);
  EXPECT_EQ(window->GetModel().Canvas().GetDisplayCount(), 3);
  EXPECT_LT(window->GetModel().Canvas().GetCanvasHeight(), tallBefore);
  dynamic_cast<wxCheckBox*>(band->FindWindow(IDC_SORTPANEL_OUTPUT_NOTICE))->SetValue(false);

  // 印刷: the preview of the substance table, the window out of its way meanwhile.
  Press(window->GetButtonBand(), IDC_PANEL_PRINT);
  ASSERT_TRUE(Frame()->IsPreviewMode());
  EXPECT_FALSE(window->IsShown());
  const ViewPrintState& print = running_->View();
  EXPECT_EQ(print.m_printSettings.m_nKind, PRINT_SYUKEI_TABLE_MATTER);
  EXPECT_EQ(print.m_printSettings.m_nDisplayCount, 3);
  EXPECT_EQ(print.m_syukeiPrintLayout[COLUMN_NOTICE_COUNT], 0);
  EXPECT_EQ(print.m_syukeiPrintLayout[COLUMN_AIR], 1);
  Frame()->GetPreviewFrame()->Close(true);
  wxTheApp->ProcessIdle();
  EXPECT_TRUE(window->IsShown());

  // The whole country writes one xlsx file of three substances without 届出数.
  fs::current_path(folder_ / "window");
  ModalScript script;
  script.Then<CDlgSyukeiCsvOut>([](CDlgSyukeiCsvOut& dialog) {
    EXPECT_FALSE(dialog.Item(IDC_CSVOUT_PER_REGION)->IsShown());
    Select(dialog, IDC_CSVOUT_SECOND_FORMAT);
    Click(dialog, IDOK);
  });
  Press(window->GetButtonBand(), IDC_PANEL_FILE);
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(result->m_bExcel, 1);
  EXPECT_EQ(result->m_nDisplayCount, 3);
  EXPECT_EQ(result->m_bColumns[COLUMN_NOTICE_COUNT], 0);
  EXPECT_EQ(FilesWithoutTimeStamp(folder_ / "window").size(), 1u);

  // A folder that cannot be written: the program's message and no file. (The superuser
  // writes anywhere.)
  if (::geteuid() == 0) return;
  fs::create_directories(folder_ / "locked");
  fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  fs::current_path(folder_ / "locked");
  messages_.shown.clear();
  script.Then<CDlgSyukeiCsvOut>([](CDlgSyukeiCsvOut& dialog) { Click(dialog, IDOK); });
  Press(window->GetButtonBand(), IDC_PANEL_FILE);
  fs::permissions(folder_ / "locked", fs::perms::owner_all);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_NE(messages_.shown[0].text.find("書込み禁止の場所"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(folder_ / "locked"));
}

// Real keys and clicks in every field of the window's bands: the title lines take any text, the
// top-N field digits up to three; 5 typed in the top-N field and Enter cut the table to five
// items per area.
TEST_F(CWndSyukeiTableSplitTest, EveryBandFieldTakesRealKeysAndEnterCutsToTheTypedTopN) {
  Aggregate(IDC_CFGSYUKEI_PREF, IDC_CFGSYUKEI_MATTER);
  CWndSyukeiTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  const auto field = [](wxWindow* band, int id) {
    return dynamic_cast<wxTextCtrl*>(band->FindWindow(id));
  };
  wxTextCtrl* topCount = field(window->GetSortBand(), IDC_SORTPANEL_TOP_COUNT);
  const struct {
    const char* name;
    wxTextCtrl* field;
    EditFieldLimits limits;
  } fields[] = {
      {"first title line", field(window->GetButtonBand(), IDC_PANEL_TITLE1), {}},
      {"second title line", field(window->GetButtonBand(), IDC_PANEL_TITLE2), {}},
      {"top N", topCount, {false, 3}},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.name);
    ASSERT_NE(f.field, nullptr);
    ExpectTheFieldTakesEditing(*f.field, f.limits);
  }

  ASSERT_TRUE(ClickToFocus(*topCount));
  TypeKey('A', wxMOD_CONTROL);
  TypeText("5");
  TypeKey(WXK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return window->GetModel().Canvas().GetDisplayCount() == 5; }))
      << window->GetModel().Canvas().GetDisplayCount();
  EXPECT_TRUE(
      dynamic_cast<wxCheckBox*>(window->GetSortBand()->FindWindow(IDC_SORTPANEL_TOP_COUNT_BOX))
          ->GetValue());
}

// The window opens with the focus on the table, the title lines untouched; from a title line,
// Tab and Shift+Tab go round every control of both bands and the table.
TEST_F(CWndSyukeiTableSplitTest, TabGoesRoundEveryControlOfTheBandsWithRealKeys) {
  Aggregate(IDC_CFGSYUKEI_PREF, IDC_CFGSYUKEI_MATTER);
  CWndSyukeiTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(BringToFront(*window));
  EXPECT_TRUE(WaitUntil([window] { return wxWindow::FindFocus() == window->GetTable(); }));
  for (const int title : {IDC_PANEL_TITLE1, IDC_PANEL_TITLE2}) {
    auto* field = dynamic_cast<wxTextCtrl*>(window->GetButtonBand()->FindWindow(title));
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->HasSelection()) << title;
  }
  ExpectTabGoesRoundEveryControl(*window->GetButtonBand()->FindWindow(IDC_PANEL_TITLE2));
}

// Three digits typed in the top-N field show whole at the program's font.
TEST_F(CWndSyukeiTableSplitTest, TheTopNFieldShowsThreeTypedDigitsWhole) {
  Aggregate(IDC_CFGSYUKEI_PREF, IDC_CFGSYUKEI_MATTER);
  CWndSyukeiTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  auto* topCount =
      dynamic_cast<wxTextCtrl*>(window->GetSortBand()->FindWindow(IDC_SORTPANEL_TOP_COUNT));
  ASSERT_NE(topCount, nullptr);
  ExpectTypedTextShowsWhole(*topCount, "515");
}

// ファイル出力 clicked in the graph window, then OK in its dialog and in the box
// "ファイル出力が完了しました。", on a desktop with a window manager: the graph window is active
// and on top again, so that the next click on its 印刷 reaches it, not the table under it.
TEST_F(CWndSyukeiTableSplitTest, AfterTheOutputsBoxTheGraphWindowIsOnTopForTheWindowManager) {
  const DesktopMessageBoxes boxes(messages_);
  Aggregate(IDC_CFGSYUKEI_NATION, IDC_CFGSYUKEI_MATTER);
  CWndSyukeiTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(BringToFront(*window));
  ClickOn(*window->GetButtonBand()->Item(IDC_PANEL_GRAPH));
  ASSERT_TRUE(WaitUntil([window] { return window->GetGraphHost() != nullptr; }));
  CWndSyukeiGraphSplit& graph = *window->GetGraphHost();
  // 印刷 lies over the table window: a click on it reaches the table when the table stands in
  // front.
  ASSERT_TRUE(WaitUntil([&] {
    return window->GetScreenRect().Contains(
        graph.GetButtonBand()->Item(IDC_GRAPHPANEL_PRINT)->GetScreenRect());
  }));

  fs::current_path(folder_ / "window");
  ExpectTheGraphWindowOnTopAfterItsOutputsBox(graph, *Frame());
  EXPECT_FALSE(FilesWithoutTimeStamp(folder_ / "window").empty());
}

TEST_F(CWndSyukeiTableSplitTest, BackOpensTheSetUpAgainAndTheCloseBoxOnlyFreesTheResult) {
  Aggregate(IDC_CFGSYUKEI_PREF, IDC_CFGSYUKEI_INDUSTRY);
  CWndSyukeiTableSplit* window = Window();
  ASSERT_NE(window, nullptr);

  // 戻る: the window goes, the result with it, every command returns, the set-up opens with
  // the last choices.
  {
    ModalScript script;
    bool offered = false;
    script.Then<CDlgCfgSyukei>([&](CDlgCfgSyukei& dialog) {
      offered = dialog.Control<wxRadioButton>(IDC_CFGSYUKEI_PREF)->GetValue() &&
                dialog.Control<wxRadioButton>(IDC_CFGSYUKEI_INDUSTRY)->GetValue();
      Click(dialog, IDCANCEL);
    });
    Press(window->GetButtonBand(), IDC_PANEL_BACK);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(GetAggregateResult(Store()), nullptr);
    EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_ALL);
    EXPECT_TRUE(WaitUntil([&script] { return script.Done(); }));
    EXPECT_TRUE(offered);
  }

  // The close box: the result is freed, no set-up dialog.
  Aggregate(IDC_CFGSYUKEI_NATION, IDC_CFGSYUKEI_EXHAUST);
  window = Window();
  ASSERT_NE(window, nullptr);
  window->Close();
  EXPECT_TRUE(WaitUntil([this] { return Window() == nullptr; }));
  EXPECT_EQ(GetAggregateResult(Store()), nullptr);
  EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_ALL);
}

TEST_F(CWndSyukeiTableSplitTest, TheGraphFollowsTheTopNPrintsAndGoesWithTheWindow) {
  Aggregate(IDC_CFGSYUKEI_NATION, IDC_CFGSYUKEI_MATTER);
  CWndSyukeiTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  Press(window->GetButtonBand(), IDC_PANEL_GRAPH);
  CWndSyukeiGraphSplit* graph = window->GetGraphHost();
  ASSERT_NE(graph, nullptr);
  EXPECT_TRUE(graph->IsShown());
  // A second press raises the same window.
  Press(window->GetButtonBand(), IDC_PANEL_GRAPH);
  EXPECT_EQ(window->GetGraphHost(), graph);

  // The top N of the sort band reaches the bars.
  CDlgCPanelSyukeiSort* band = window->GetSortBand();
  dynamic_cast<wxTextCtrl*>(band->FindWindow(IDC_SORTPANEL_TOP_COUNT))->SetValue("2");
  auto* box = dynamic_cast<wxCheckBox*>(band->FindWindow(IDC_SORTPANEL_TOP_COUNT_BOX));
  box->SetValue(true);
  wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
  tick.SetInt(1);
  tick.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(tick);
  EXPECT_EQ(graph->GetModel().GetStyle().barCount, 2);

  // 印刷 of the graph: the substance graph's preview, both windows out of its way meanwhile.
  Press(graph->GetButtonBand(), IDC_GRAPHPANEL_PRINT);
  ASSERT_TRUE(Frame()->IsPreviewMode());
  EXPECT_FALSE(graph->IsShown());
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(running_->View().m_printSettings.m_nKind, PRINT_SYUKEI_GRAPH_MATTER);
  EXPECT_EQ(running_->View().m_printSettings.m_nDisplayCount, 2);
  Frame()->GetPreviewFrame()->Close(true);
  wxTheApp->ProcessIdle();
  EXPECT_TRUE(graph->IsShown());

  // The graph goes with its result window.
  const wxWeakRef<CWndSyukeiGraphSplit> graphRef(graph);
  window->Close(true);
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(graphRef);
}

// The wheel over the table scrolls it and over the band nothing; a sideways swipe scrolls it
// sideways. An arrow key pressed while the table has the focus scrolls it a line sideways,
// and the bar and the panel move with it; one pressed in a panel stays with the panel.
TEST_F(CWndSyukeiTableSplitTest, TheWheelOverTheTableAndTheArrowKeysScrollIt) {
  Aggregate(IDC_CFGSYUKEI_PREF, IDC_CFGSYUKEI_EXHAUST);
  CWndSyukeiTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  const SyukeiTableCanvas& canvas = window->GetModel().Canvas();
  ASSERT_GT(canvas.GetCanvasHeight(), canvas.GetVisibleHeight() + 100);
  CDlgCPanelSyukeiTop* bar = window->GetButtonBand();
  CDlgCPanelSyukeiSort* panel = window->GetSortBand();
  ExpectTheWheelScrollsOnlyOverTheTable(*window->GetTable(), canvas, *bar, *panel);

  // Narrower than the table, so that it scrolls sideways.
  window->SetSize(wxSize(700, 600));
  ASSERT_TRUE(WaitUntil([&canvas] { return canvas.GetVisibleWidth() < 700; }));
  ASSERT_LT(canvas.GetVisibleWidth(), canvas.GetCanvasWidth());
  const wxPoint barBefore = bar->GetPosition();
  const wxPoint panelBefore = panel->GetPosition();
  PressKey(*window, window->GetTable(), WXK_RIGHT);
  PressKey(*window, window->GetTable(), WXK_RIGHT);
  EXPECT_EQ(canvas.GetScrollX(), 20);
  EXPECT_EQ(bar->GetPosition(), barBefore - wxPoint(20, 0));
  EXPECT_EQ(panel->GetPosition(), panelBefore - wxPoint(20, 0));
  PressKey(*panel, panel->FindWindow(IDC_SORTPANEL_ASCENDING_FIRST), WXK_LEFT);
  PressKey(*bar, bar->FindWindow(IDC_PANEL_FILE), WXK_LEFT);
  EXPECT_EQ(canvas.GetScrollX(), 20);
  PressKey(*window, window->GetTable(), WXK_LEFT);
  EXPECT_EQ(canvas.GetScrollX(), 10);
  EXPECT_EQ(panel->GetPosition(), panelBefore - wxPoint(10, 0));

  // A sideways swipe over the table scrolls it sideways, three lines a notch, and leaves the
  // rows where they are; over the bar it scrolls nothing.
  const int rows = canvas.GetScrollY();
  TurnWheel(*window->GetTable(), wxPoint(20, 20), 120, wxMOUSE_WHEEL_HORIZONTAL);
  EXPECT_EQ(canvas.GetScrollX(), 40);
  EXPECT_EQ(canvas.GetScrollY(), rows);
  EXPECT_EQ(bar->GetPosition(), barBefore - wxPoint(40, 0));
  TurnWheel(*window->GetTable(), wxPoint(20, 20), -240, wxMOUSE_WHEEL_HORIZONTAL);
  EXPECT_EQ(canvas.GetScrollX(), 10);
  EXPECT_EQ(canvas.GetScrollY(), rows);
  TurnWheel(*bar, wxPoint(5, 5), 120, wxMOUSE_WHEEL_HORIZONTAL);
  EXPECT_EQ(canvas.GetScrollX(), 10);
}
