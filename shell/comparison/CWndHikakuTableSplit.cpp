/*
 * Hosts the comparison result window. SetupResult loads the pages into the HikakuTableSet, titles
 * the window from the condition, builds the band's button bar and sort panel and creates the table
 * window. It then gives the table the focus and shows the window. Sorts and new top-N counts are
 * made while the table window is not ready, then the window is sized to the content again and the
 * graph window follows. The graph window is held through a weak reference, so a destroyed graph
 * reads as null. Closing makes the table not ready and destroys the graph, because both read the
 * same result.
 */
#include "shell/comparison/CWndHikakuTableSplit.h"

#include <algorithm>

#include <wx/dcclient.h>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/dialog_models/hikaku_result_band.h"
#include "comparison/dialog_models/hikaku_sort_panel_layout.h"
#include "comparison/hikaku_kinds.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/store/CVelmoraData.h"
#include "output/export/writable_folder.h"
#include "platform/message_service.h"
#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "resources/program_icons.h"
#include "shell/app/JobErrorMessage.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"
#include "shell/comparison/CDlgCPanelHikakuSort.h"
#include "shell/comparison/CDlgCPanelHikakuTop.h"
#include "shell/comparison/CWndHikakuGraphSplit.h"
#include "shell/comparison/CWndHikakuTable.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

namespace {

// The band is at least this high; taller when the panels need it.
constexpr int kMinimumBandHeight = 175;
// The title's place, and the bar's and the sort panel's, before horizontal scrolling. The
// sort panel stands right over the table's columns, which begin at the table's margin.
const wxPoint kTitlePosition(15, 15);
// The bar's least x; a wide title moves it right.
const wxPoint kBarPosition(250, 10);
const wxPoint kSortPanelPosition(HikakuTableSet::kMarginLeft, 70);
// The space kept between the title's end and the bar.
constexpr int kTitleGap = 4;

}  // namespace

// The host sends these two message ids when the window is destroyed and after it is closed.
CWndHikakuTableSplit::CWndHikakuTableSplit(wxWindow* owner)
    : CResultWindowHost(owner, "経年比較", ICON_HIKAKU, WM_HIKAKU_TABLE_DESTROYED,
                        WM_HIKAKU_TABLE_CLOSED) {}

void CWndHikakuTableSplit::SetupResult(const std::vector<CVelmoraData*>& pages) {
  // Kept so that ShowGraph can open the graph over the same pages later.
  m_pages = pages;
  // SetData must come first: Result() and the title are read from it.
  m_table.SetData(pages);
  const CSyukeiItem& condition = *m_table.Result().m_pCondition;
  SetTitle(platform::ToWx(HikakuWindowTitle(condition)));
  // One copy of the title serves both the band's measurement and its painting.
  m_strTitle = m_table.GetTitle();
  CreatePanels();
  m_pTableWindow = new CWndHikakuTable(this, GetMainFrame(), m_table);
  // Ready before the table is placed, so its first paint draws the table.
  m_pTableWindow->SetReady(true);
  SetTableWindow(m_pTableWindow);
  // The table takes the focus before the window shows: the toolkit would give the opening
  // focus to the first title line and leave its text selected.
  m_pTableWindow->SetFocus();
  Show();
}

void CWndHikakuTableSplit::CreatePanels() {
  const CSyukeiItem& condition = *m_table.Result().m_pCondition;
  wxWindow* band = CreateBand();
  m_pBar = new CDlgCPanelHikakuTop;
  m_pBar->Create(band, condition.m_nCompareKind);
  m_pBar->SetOwnerWindow(this);
  // The panel kind follows the condition; only the pair kind gets a caption.
  const int panelKind = ChooseHikakuSortPanel(condition);
  m_pSortPanel = new CDlgCPanelHikakuSort(panelKind);
  m_pSortPanel->Create(band);
  m_pSortPanel->InitPanel(this, m_table.GetMaxDisplayCount(),
                          panelKind == SORT_PANEL_PAIR ? kPairSortPanelCaption : "");
  // A title longer than its place pushes the bar right.
  wxClientDC measure(band);
  platform::WxDrawingContext dc(measure);
  dc.SetFont(g_fontGothic12);
  // Example: a title 300 wide ends at 315, so the bar goes to x = max(250, 319) = 319; a title 200
  // wide ends at 215, and 219 < 250 keeps x at 250.
  const int titleRight = kTitlePosition.x + dc.GetTextExtent(m_strTitle).width;
  PlaceBand(m_pBar, wxPoint(std::max(kBarPosition.x, titleRight + kTitleGap), kBarPosition.y),
            m_pSortPanel, kSortPanelPosition, kMinimumBandHeight);
}

// ---- messages of the panels and the table --------------------------------------------------

bool CWndHikakuTableSplit::OnOtherMessage(WindowMessageEvent& event) {
  switch (event.GetMessage()) {
    case WM_CPANEL_KEYDOWN:
      // The panels' arrow keys scroll the table.
      event.SetResult(ScrollByKey(static_cast<int>(event.GetWParam())) ? 1 : 0);
      return true;
    case WM_PRINT_HIKAKU_GRAPH:
      // The graph window's print request goes on to the main frame with the same wParam, and the
      // frame's answer is returned.
      event.SetResult(SendWindowMessage(GetMainFrame(), WM_PRINT_HIKAKU_GRAPH, event.GetWParam()));
      return true;
    default:
      // Other messages are left to the base window.
      return false;
  }
}

void CWndHikakuTableSplit::OnPanelCommand(int id) {
  switch (id) {
    case IDC_HIKAKUPANEL_BACK:
      CloseResult();
      break;
    case IDC_HIKAKUPANEL_GRAPH:
      ShowGraph();
      break;
    case IDC_HIKAKUPANEL_PRINT:
      PrintTable();
      break;
    case IDC_HIKAKUPANEL_FILE:
      OutputFiles();
      break;
    default:
      break;
  }
}

// The table is not ready while it sorts and is resized. The graph is only repainted because the
// number of rows does not change.
void CWndHikakuTableSplit::OnSort(int direction, int key) {
  m_pTableWindow->SetReady(false);
  m_table.Sort(direction, key);
  SizeToContent();
  m_pTableWindow->SetReady(true);
  Refresh();
  if (m_pGraph) m_pGraph->Refresh(true);
}

void CWndHikakuTableSplit::OnDisplayCount(int count) {
  m_pTableWindow->SetReady(false);
  m_table.SetDisplayCount(count);
  // The graph gets the table's graph row count, not the raw count.
  if (m_pGraph) m_pGraph->SetDisplayCount(m_table.GetGraphRowCount());
  SizeToContent();
  m_pTableWindow->SetReady(true);
}

// ---- size, painting ------------------------------------------------------------------

wxSize CWndHikakuTableSplit::GetContentSize() const {
  // The table's scroll bars stay shown.
  return wxSize(m_table.GetCanvasWidth(), m_table.GetCanvasHeight()) + m_pTableWindow->GetSize() -
         m_pTableWindow->GetClientSize();
}

void CWndHikakuTableSplit::OnTableSized() { m_pTableWindow->UpdateContentSize(); }

void CWndHikakuTableSplit::PaintBand(platform::DrawingContext& dc) {
  // The saved state keeps the band's font and alignment from leaking into later drawing.
  dc.SaveState();
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  // Subtracting the offset moves the title with the table's horizontal scroll.
  dc.TextOut(kTitlePosition.x - GetOffset(), kTitlePosition.y, m_strTitle);
  dc.RestoreState();
}

// ---- the buttons ---------------------------------------------------------------------------

void CWndHikakuTableSplit::OnClosing() {
  // Null before SetupResult has made the table window.
  if (m_pTableWindow != nullptr) m_pTableWindow->SetReady(false);
  // The graph reads the same result.
  if (m_pGraph) m_pGraph->Destroy();
}

void CWndHikakuTableSplit::ShowGraph() {
  if (!IsReady()) return;
  // The weak reference becomes null once the graph window is destroyed, so a press after that
  // opens a new one.
  if (m_pGraph) {
    m_pGraph->Raise();
    return;
  }
  // This window is the owner, so the graph's print requests come here and reach the main frame
  // through OnOtherMessage.
  m_pGraph = CWndHikakuGraphSplit::Open(this, GetMainFrame(), m_pages, m_table.GetGraphRowCount());
}

void CWndHikakuTableSplit::PrintTable() {
  if (IsReady()) SendWindowMessage(GetMainFrame(), WM_PRINT_HIKAKU_TABLE);
}

void CWndHikakuTableSplit::OutputFiles() {
  if (!IsReady()) return;
  CTotalDataHikaku& result = m_table.Result();
  // Built from the condition and the row count, it supplies the dialog's unit caption and
  // explanation.
  const ResultOutputRequest request =
      HikakuOutputRequest(*result.m_pCondition, result.GetRowCount());
  CDlgSyukeiCsvOut dialog(this);
  dialog.Model().m_nMode = SyukeiCsvOutModel::MODE_RESULT;
  dialog.Model().m_nUnitCaption = request.unitCaption;
  dialog.Model().m_strExplanation = request.explanation;
  if (dialog.ShowModal() != wxID_OK) return;
  const std::filesystem::path folder = dialog.Model().m_folder;
  // Format 1 means Excel; any other value does not.
  result.m_bExcel = dialog.Model().m_nFormat == 1 ? 1 : 0;
  result.m_bOneFile = dialog.Model().m_nUnitChoice == SyukeiCsvOutModel::UNIT_ONE_FILE ? 1 : 0;
  // The chosen settings are already in the result when the folder test stops the output.
  if (!ConfirmWritableFolder(folder)) return;
  std::filesystem::path failedFile;
  // On failure, failedFile receives the file to name in the message.
  if (!m_table.WriteFiles(result.m_bExcel != 0, folder, GetTimeStamp(), failedFile)) {
    // Nothing of this output is left; the message names the file that failed.
    ShowFileOutputFailed(failedFile);
    return;
  }
  platform::Messages().Show("VIZI ぽるもん", "ファイル出力が完了しました。",
                            platform::MessageIcon::Information, platform::MessageButtons::Ok);
}
