// The comparison result window as the user meets it on the demo years: opened when the
// comparison found rows, sorted and cut to a top N through its sort panel, a facility's
// details opened from its name, written to files through the output dialog, previewed,
// scrolled with its band, and closed by 戻る (back to the set-up) or its close box.
#include "shell/comparison/CWndHikakuTableSplit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "../gui_test_environment.h"
#include "band_driving.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/dialog_models/hikaku_sort_panel_layout.h"
#include "comparison/hikaku_jobs.h"
#include "comparison/hikaku_kinds.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "graph_output_box.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "result_window_fixture.h"
#include "screen_reading.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/control_ids.h"
#include "shell/comparison/CDlgCPanelHikakuSort.h"
#include "shell/comparison/CDlgCPanelHikakuTop.h"
#include "shell/comparison/CDlgCfgHikakuAway.h"
#include "shell/comparison/CDlgCfgHikakuIncs.h"
#include "shell/comparison/CWndHikakuGraphSplit.h"
#include "shell/comparison/CWndHikakuTable.h"
#include "shell/details/CWndJigyosyoSyosai.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/pages/CViewTabCtrl.h"

namespace {

namespace fs = std::filesystem;

// The demo years 2021 to 2023 imported; 2023 is the current page.
class CWndHikakuTableSplitTest : public ResultWindowTest {
 protected:
  CWndHikakuTableSplitTest() : ResultWindowTest({2021, 2022, 2023}) {}

  template <typename Dialog>
  void Compare(int command, std::function<void(Dialog&)> step) {
    ModalScript script;
    script.Then<Dialog>(std::move(step));
    SendMenuCommand(*Frame(), command);
    ASSERT_TRUE(script.Done());
    ASSERT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_HIKAKU));
  }

  // 経年比較 by facility of one substance over all pages: キシレン, which many of the demo
  // facilities report. Its result window has a graph.
  void CompareFacilitiesOverTheYearsForXylene() {
    Compare<CDlgCfgHikakuAway>(ID_HIKAKU_AWAY, [](CDlgCfgHikakuAway& dialog) {
      Select(dialog, IDC_CFGAWAY_FACILITY);
      auto& pages = *dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES);
      for (unsigned int line = 0; line < pages.GetCount(); ++line) Toggle(pages, line);
      Tick(dialog, IDC_CFGAWAY_AWAY_MATTER);
      ChooseLineHolding(*dialog.Control<wxChoice>(IDC_HIKAKU_MATTER_LIST), "キシレン");
      Click(dialog, IDOK);
    });
  }

  // The open result window, nullptr when none is shown.
  static CWndHikakuTableSplit* Window() {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* result = dynamic_cast<CWndHikakuTableSplit*>(window);
      if (result != nullptr && result->IsShown()) return result;
    }
    return nullptr;
  }

  // The row keys of the result in their order.
  static std::vector<int> RowKeys(const CTotalDataHikaku& result) {
    std::vector<int> keys;
    for (int row = 0; row < result.GetRowCount(); ++row) keys.push_back(result.Row(row).m_nKey);
    return keys;
  }

  static wxTextCtrl* TopCount(CWndHikakuTableSplit& window) {
    return dynamic_cast<wxTextCtrl*>(window.GetSortPanel()->Item(IDC_SORTPANEL_TOP_COUNT));
  }
  static wxCheckBox* TopCountBox(CWndHikakuTableSplit& window) {
    return dynamic_cast<wxCheckBox*>(window.GetSortPanel()->Item(IDC_SORTPANEL_TOP_COUNT_BOX));
  }
};

}  // namespace

TEST_F(CWndHikakuTableSplitTest, IncreaseDecreaseSortedCutWrittenPrintedScrolledAndBack) {
  Compare<CDlgCfgHikakuIncs>(ID_HIKAKU_INCS, [](CDlgCfgHikakuIncs& dialog) {
    Click(dialog, IDOK);  // against the first other page, 2021
  });
  CWndHikakuTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(platform::FromWx(window->GetTitle()), "増減比較");
  EXPECT_EQ(window->GetTableTitle().rfind("増減比較(事業所別) ( ", 0), 0u)
      << window->GetTableTitle();
  EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_BUSY);
  const HikakuTableSet& table = window->GetTable();
  CTotalDataHikaku* result = GetCompareResult(Store());
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(&table.Result(), result);
  ASSERT_GT(result->GetRowCount(), 3);
  EXPECT_EQ(table.GetPrintKind(), PRINT_HIKAKU_TABLE_INCS);

  // The bar has no graph for this comparison; the panel is the one of the facility columns.
  CDlgCPanelHikakuTop* bar = window->GetButtonBar();
  EXPECT_FALSE(bar->Item(IDC_HIKAKUPANEL_GRAPH)->IsShown());
  for (const int id : {IDC_HIKAKUPANEL_BACK, IDC_HIKAKUPANEL_PRINT, IDC_HIKAKUPANEL_FILE}) {
    EXPECT_TRUE(bar->Item(id)->IsShown()) << id;
  }
  CDlgCPanelHikakuSort* panel = window->GetSortPanel();
  EXPECT_EQ(panel->GetKind(), SORT_PANEL_AWAY1);
  EXPECT_EQ(Label(panel->Item(IDC_SORTPANEL_ASCENDING_FIRST)), "▲");
  EXPECT_EQ(platform::FromWx(TopCount(*window)->GetValue()), std::to_string(result->GetRowCount()));

  // △ and ▽ of 事業所名称 (column 3): the rows in the result's own order by facility name,
  // which sorting by that key again leaves as it is; every model shows the row at its place.
  Press(panel, IDC_SORTPANEL_ASCENDING_FIRST + 3);
  const std::vector<int> ascending = RowKeys(*result);
  result->SortRows(1, HIKAKU_SORT_FACILITY, Store());
  EXPECT_EQ(RowKeys(*result), ascending);
  Press(panel, IDC_SORTPANEL_DESCENDING_FIRST + 3);
  EXPECT_EQ(Label(panel->Item(IDC_SORTPANEL_DESCENDING_FIRST + 3)), "▼");
  EXPECT_EQ(Label(panel->Item(IDC_SORTPANEL_ASCENDING_FIRST + 3)), "△");
  const std::vector<int> descending = RowKeys(*result);
  EXPECT_NE(descending, ascending);
  result->SortRows(-1, HIKAKU_SORT_FACILITY, Store());
  EXPECT_EQ(RowKeys(*result), descending);
  for (int block = 0; block < table.GetBlockCount(); ++block) {
    EXPECT_EQ(table.Model(block).GetRow(), block);
  }

  // A click on the first row's facility name opens that facility's details.
  CWndHikakuTable& tableWindow = *window->GetTableWindow();
  const wxPoint onName(HikakuTableSet::kMarginLeft + 56 * CTotalTableHikaku::kUnit + 6,
                       table.GetBlockTop(0) + CTotalTableHikaku::kRowHeight + 8);
  ASSERT_EQ(tableWindow.RowAt(onName), 0);
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetPosition(onName);
  click.SetEventObject(&tableWindow);
  tableWindow.GetEventHandler()->ProcessEvent(click);
  CWndJigyosyoSyosai* details = nullptr;
  for (wxWindow* child : Frame()->GetChildren()) {
    if (auto* found = dynamic_cast<CWndJigyosyoSyosai*>(child)) details = found;
  }
  ASSERT_NE(details, nullptr);
  std::string name;
  Store().GetPlantField(result->Row(0).m_nKey, 13, 1024, name);  // 事業所名称 of a 2023 sheet
  EXPECT_EQ(details->GetJigyosyo().GetText(JIGYOSYO_FACILITY_NAME), name);
  details->Destroy();

  // The wheel over the table scrolls it, over the bar or the panel nothing.
  ASSERT_GT(table.GetCanvasHeight(), table.GetVisibleHeight() + 100);
  ExpectTheWheelScrollsOnlyOverTheTable(tableWindow, table, *bar, *panel);

  // Top N through the panel: too many becomes every row, 0 becomes 1, 3 makes a shorter table.
  const int tallBefore = table.GetCanvasHeight();
  TopCount(*window)->SetValue("500");
  PressKey(*panel, TopCount(*window), WXK_RETURN);
  EXPECT_EQ(platform::FromWx(TopCount(*window)->GetValue()), std::to_string(result->GetRowCount()));
  EXPECT_TRUE(TopCountBox(*window)->GetValue());
  EXPECT_FALSE(TopCount(*window)->IsEnabled());
  EXPECT_EQ(table.GetDisplayCount(), result->GetRowCount());
  TickBox(TopCountBox(*window), false);
  EXPECT_TRUE(TopCount(*window)->IsEnabled());
  TopCount(*window)->SetValue("0");
  TickBox(TopCountBox(*window), true);
  EXPECT_EQ(table.GetDisplayCount(), 1);
  TickBox(TopCountBox(*window), false);
  TopCount(*window)->SetValue("3");
  PressKey(*panel, TopCount(*window), WXK_RETURN);
  EXPECT_EQ(table.GetDisplayCount(), 3);
  EXPECT_LT(table.GetCanvasHeight(), tallBefore);

  // An arrow key pressed on the bar scrolls the table; the bar and the panel move with it.
  const wxPoint panelBefore = panel->GetPosition();
  const wxPoint barBefore = bar->GetPosition();
  PressKey(*bar, bar->Item(IDC_HIKAKUPANEL_BACK), WXK_RIGHT);
  PressKey(*bar, bar->Item(IDC_HIKAKUPANEL_BACK), WXK_RIGHT);
  const int offset = table.GetScrollX();
  EXPECT_GT(offset, 0);
  EXPECT_EQ(panel->GetPosition(), panelBefore - wxPoint(offset, 0));
  EXPECT_EQ(bar->GetPosition(), barBefore - wxPoint(offset, 0));

  // ファイル出力 as CSV into a folder of our own: the files the table's writer writes.
  fs::current_path(folder_ / "window");
  {
    ModalScript script;
    script.Then<CDlgSyukeiCsvOut>([](CDlgSyukeiCsvOut& dialog) {
      EXPECT_EQ(dialog.Model().m_strExplanation,
                "比較データのファイル出力を行います。\r\n( 出力ファイル数：1 )");
      Click(dialog, IDOK);
    });
    Press(bar, IDC_HIKAKUPANEL_FILE);
    ASSERT_TRUE(script.Done());
  }
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "ファイル出力が完了しました。");
  messages_.shown.clear();
  fs::path failed;
  HikakuTableSet writer;
  std::vector<CVelmoraData*> stores;
  for (CDlgInnerTab* page : running_->View().m_arrComparePages) stores.push_back(&page->m_data);
  writer.SetData(stores);
  writer.SetDisplayCount(3);
  ASSERT_TRUE(writer.WriteFiles(false, folder_ / "writer", "20000101000000", failed));
  const auto written = FilesWithoutTimeStamp(folder_ / "window");
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, FilesWithoutTimeStamp(folder_ / "writer"));

  // 印刷: the preview of the table's three rows, the window out of its way meanwhile.
  Press(bar, IDC_HIKAKUPANEL_PRINT);
  ASSERT_TRUE(Frame()->IsPreviewMode());
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(running_->View().m_printSettings.m_nKind, PRINT_HIKAKU_TABLE_INCS);
  Frame()->GetPreviewFrame()->Close(true);
  wxTheApp->ProcessIdle();
  EXPECT_TRUE(window->IsShown());

  // 戻る: the window goes, the results with it, the set-up opens again.
  ModalScript script;
  script.Then<CDlgCfgHikakuIncs>([](CDlgCfgHikakuIncs& dialog) { Click(dialog, IDCANCEL); });
  Press(bar, IDC_HIKAKUPANEL_BACK);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(GetCompareResult(Store()), nullptr);
  EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_ALL);
  EXPECT_TRUE(WaitUntil([&script] { return script.Done(); }));
}

// Real keys and clicks in the top-N field, the one field of the window's bands: it takes digits
// up to three; 5 typed and Enter cut the table to five rows.
TEST_F(CWndHikakuTableSplitTest, TheTopNFieldTakesRealKeysAndEnterCutsToTheTypedCount) {
  Compare<CDlgCfgHikakuIncs>(ID_HIKAKU_INCS,
                             [](CDlgCfgHikakuIncs& dialog) { Click(dialog, IDOK); });
  CWndHikakuTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  wxTextCtrl* topCount = TopCount(*window);
  ExpectTheFieldTakesEditing(*topCount, {false, 3});

  ASSERT_TRUE(ClickToFocus(*topCount));
  TypeKey('A', wxMOD_CONTROL);
  TypeText("5");
  TypeKey(WXK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return window->GetTable().GetDisplayCount() == 5; }))
      << window->GetTable().GetDisplayCount();
  EXPECT_TRUE(TopCountBox(*window)->GetValue());
}

// The window opens with the focus on the table, the top-N field untouched; from that field,
// Tab and Shift+Tab go round every control of both bands and the table.
TEST_F(CWndHikakuTableSplitTest, TabGoesRoundEveryControlOfTheBandsWithRealKeys) {
  Compare<CDlgCfgHikakuIncs>(ID_HIKAKU_INCS,
                             [](CDlgCfgHikakuIncs& dialog) { Click(dialog, IDOK); });
  CWndHikakuTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(BringToFront(*window));
  EXPECT_TRUE(WaitUntil([window] { return wxWindow::FindFocus() == window->GetTableWindow(); }));
  EXPECT_FALSE(TopCount(*window)->HasSelection());
  ExpectTabGoesRoundEveryControl(*TopCount(*window));
}

// The rows' keys are records of the page compared on: after the user has turned to another
// tab, a click on a facility name still opens that page's facility.
// Three digits typed in the top-N field show whole at the program's font.
TEST_F(CWndHikakuTableSplitTest, TheTopNFieldShowsThreeTypedDigitsWhole) {
  Compare<CDlgCfgHikakuIncs>(ID_HIKAKU_INCS,
                             [](CDlgCfgHikakuIncs& dialog) { Click(dialog, IDOK); });
  CWndHikakuTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  ExpectTypedTextShowsWhole(*TopCount(*window), "462");
}

TEST_F(CWndHikakuTableSplitTest, FacilityDetailsOpenFromTheComparedPageAfterATabChange) {
  Compare<CDlgCfgHikakuIncs>(ID_HIKAKU_INCS,
                             [](CDlgCfgHikakuIncs& dialog) { Click(dialog, IDOK); });
  CWndHikakuTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  CVelmoraData& compared = Store();
  const HikakuTableSet& table = window->GetTable();
  const int key = table.Result().Row(0).m_nKey;

  running_->View().m_tabCtrl->SetSelection(0);  // as a click on the tab does
  ASSERT_TRUE(WaitUntil([&] { return &Store() != &compared; }));
  CVelmoraData& current = Store();
  std::string comparedName;
  std::string currentName;
  compared.GetPlantField(key, 13, 1024, comparedName);  // 事業所名称 of a 2023 sheet
  current.GetPlantField(key, 13, 1024, currentName);
  ASSERT_NE(comparedName, currentName) << "the pages must hold other facilities under the key";

  CWndHikakuTable& tableWindow = *window->GetTableWindow();
  const wxPoint onName(HikakuTableSet::kMarginLeft + 56 * CTotalTableHikaku::kUnit + 6,
                       table.GetBlockTop(0) + CTotalTableHikaku::kRowHeight + 8);
  ASSERT_EQ(tableWindow.RowAt(onName), 0);
  ASSERT_TRUE(BringToFront(tableWindow));
  ClickOn(tableWindow, onName);
  CWndJigyosyoSyosai* details = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (wxWindow* child : Frame()->GetChildren()) {
      if (auto* found = dynamic_cast<CWndJigyosyoSyosai*>(child)) details = found;
    }
    return details != nullptr;
  })) << "the click opened no details";
  EXPECT_EQ(details->GetJigyosyo().GetText(JIGYOSYO_FACILITY_NAME), comparedName);
  details->Destroy();
}

TEST_F(CWndHikakuTableSplitTest, FacilityComparisonOfOneSubstanceSortsByAMediumAndShowsItsGraph) {
  CompareFacilitiesOverTheYearsForXylene();
  CWndHikakuTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(platform::FromWx(window->GetTitle()), "経年比較");
  EXPECT_EQ(window->GetTableTitle().rfind("物質別経年比較(事業所別) ( ", 0), 0u);
  const CTotalDataHikaku& result = window->GetTable().Result();
  EXPECT_EQ(window->GetTable().GetPrintKind(), PRINT_HIKAKU_TABLE_AWAY_MATTER);
  ASSERT_GT(result.GetRowCount(), 1);
  CDlgCPanelHikakuSort* panel = window->GetSortPanel();
  ASSERT_EQ(panel->GetKind(), SORT_PANEL_AWAY2);

  // ▽ of 大気 (column 4 of this panel): the facilities by the substance's 大気, largest first.
  Press(panel, IDC_SORTPANEL_DESCENDING_FIRST + 4);
  for (int row = 1; row < result.GetRowCount(); ++row) {
    EXPECT_GE(result.Item(row - 1, 0).m_amounts[0][MEDIUM_AIR],
              result.Item(row, 0).m_amounts[0][MEDIUM_AIR])
        << row;
  }

  // グラフ表示 is there for this comparison; a second press raises the same graph.
  CDlgCPanelHikakuTop* bar = window->GetButtonBar();
  ASSERT_TRUE(bar->Item(IDC_HIKAKUPANEL_GRAPH)->IsShown());
  Press(bar, IDC_HIKAKUPANEL_GRAPH);
  CWndHikakuGraphSplit* graph = window->GetGraph();
  ASSERT_NE(graph, nullptr);
  Press(bar, IDC_HIKAKUPANEL_GRAPH);
  EXPECT_EQ(window->GetGraph(), graph);

  window->Close();
  EXPECT_TRUE(WaitUntil([this] { return Window() == nullptr; }));
  for (wxWindow* other : wxTopLevelWindows) {
    EXPECT_FALSE(other->IsShown() && dynamic_cast<CWndHikakuGraphSplit*>(other) != nullptr);
  }
  EXPECT_EQ(GetCompareResult(Store()), nullptr);
}

// ファイル出力 clicked in the graph window, which stands free of the main frame, then OK in its
// dialog and in the box "ファイル出力が完了しました。", on a desktop with a window manager: the
// graph window is active and on top again, not under the table, and a click on its 印刷 opens the
// preview.
TEST_F(CWndHikakuTableSplitTest, AfterTheOutputsBoxTheGraphWindowIsOnTopForTheWindowManager) {
  const DesktopMessageBoxes boxes(messages_);
  CompareFacilitiesOverTheYearsForXylene();
  CWndHikakuTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(BringToFront(*window));
  ClickOn(*window->GetButtonBar()->Item(IDC_HIKAKUPANEL_GRAPH));
  ASSERT_TRUE(WaitUntil([window] { return window->GetGraph() != nullptr; }));

  fs::current_path(folder_ / "window");
  ExpectTheGraphWindowOnTopAfterItsOutputsBox(*window->GetGraph(), *Frame());
  EXPECT_FALSE(FilesWithoutTimeStamp(folder_ / "window").empty());
}

TEST_F(CWndHikakuTableSplitTest, RegionalTableSortsItsSubstancesAndTheCloseBoxFreesIt) {
  Compare<CDlgCfgHikakuAway>(ID_HIKAKU_AWAY, [](CDlgCfgHikakuAway& dialog) {
    auto& pages = *dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES);
    for (unsigned int line = 0; line < pages.GetCount(); ++line) Toggle(pages, line);
    Click(dialog, IDOK);
  });
  CWndHikakuTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetTableTitle(), "全国(全データ) 排出先別 排出量 経年比較");
  const HikakuTableSet& table = window->GetTable();
  const CTotalDataHikaku& result = table.Result();
  EXPECT_EQ(table.GetPrintKind(), PRINT_HIKAKU_TABLE_PAIR);
  ASSERT_EQ(result.GetRowCount(), 1);  // the whole country
  ASSERT_GT(result.GetItemCount(0), 5);
  CDlgCPanelHikakuSort* panel = window->GetSortPanel();
  EXPECT_EQ(panel->GetKind(), SORT_PANEL_PAIR);
  EXPECT_FALSE(window->GetButtonBar()->Item(IDC_HIKAKUPANEL_GRAPH)->IsShown());

  // ▽ of 大気 (column 1): the substances of the region, largest first; top 5 shows five lines.
  Press(panel, IDC_SORTPANEL_DESCENDING_FIRST + 1);
  for (int item = 1; item < result.GetItemCount(0); ++item) {
    EXPECT_GE(result.Item(0, item - 1).m_amounts[0][MEDIUM_AIR],
              result.Item(0, item).m_amounts[0][MEDIUM_AIR])
        << item;
  }
  EXPECT_EQ(platform::FromWx(TopCount(*window)->GetValue()),
            std::to_string(result.GetItemCount(0)));
  TopCount(*window)->SetValue("5");
  PressKey(*panel, TopCount(*window), WXK_RETURN);
  EXPECT_EQ(table.Model(0).GetDisplayCount(), 5);

  window->Close();
  EXPECT_TRUE(WaitUntil([this] { return Window() == nullptr; }));
  EXPECT_EQ(GetCompareResult(Store()), nullptr);
  EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_ALL);
}
