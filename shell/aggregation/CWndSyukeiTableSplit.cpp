#include "shell/aggregation/CWndSyukeiTableSplit.h"

#include <algorithm>
#include <filesystem>

#include "aggregation/CTotalDataSyukei.h"
#include "datastore/helpers/number_helpers.h"
#include "output/export/writable_folder.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "resources/program_icons.h"
#include "shell/aggregation/CDlgCPanelSyukeiSort.h"
#include "shell/aggregation/CDlgCPanelSyukeiTop.h"
#include "shell/aggregation/CWndSyukeiGraph.h"
#include "shell/aggregation/CWndSyukeiGraphSplit.h"
#include "shell/app/JobErrorMessage.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"
#include "shell/controls/CScrolledCanvasWindow.h"
#include "shell/dialogs/CDlgSearch.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

namespace {

// The bands' area is at least this high; taller when the bands need it.
constexpr int kMinimumBandHeight = 205;
// The button band's right edge and top, the sort band's place, before horizontal scrolling.
// The sort band stands right over the table's columns.
constexpr int kBarRight = 946;
constexpr int kBarTop = 10;
const wxPoint kSortPanelPosition(5, 70);

}  // namespace

CWndSyukeiTableSplit::CWndSyukeiTableSplit(wxWindow* owner)
    : CResultWindowHost(owner, "排出・移動量 一覧", ICON_SYUKEI, WM_SYUKEI_TABLE_DESTROYED,
                        WM_SYUKEI_TABLE_CLOSED) {}

void CWndSyukeiTableSplit::SetupResult(CTotalDataSyukei& result) {
  m_model.SetupResult(result);
  wxWindow* band = CreateBand();
  m_pBar = new CDlgCPanelSyukeiTop;
  m_pBar->Create(band);
  m_pBar->SetOwnerWindow(this);
  m_pBar->SetTitles(m_model.GetTitle1(), m_model.GetTitle2());
  m_pSortPanel = new CDlgCPanelSyukeiSort;
  m_pSortPanel->Create(band);
  m_pSortPanel->InitPanel(this, m_model.GetFirstColumnCaption(), m_model.Canvas().GetItemCount());
  // A band wider than its place (a large dialog font) starts at the left edge.
  PlaceBand(m_pBar, wxPoint(std::max(0, kBarRight - m_pBar->GetSize().GetWidth()), kBarTop),
            m_pSortPanel, kSortPanelPosition, kMinimumBandHeight);

  m_pTable = new CScrolledCanvasWindow(this, m_model.Canvas(), wxPoint(0, GetBandHeight()),
                                       wxSize(100, 100));
  m_pTable->SetReady(true);
  SetTableWindow(m_pTable);
  // The table takes the focus before the window shows: the toolkit would give the opening
  // focus to the first title line and leave its text selected.
  m_pTable->SetFocus();
  Show();
}

int CWndSyukeiTableSplit::GetPrintInfo(COutputSettings& settings) const {
  return m_model.Canvas().GetPrintInfo(settings);
}

// ---- messages of the bands and the table ---------------------------------------------------

bool CWndSyukeiTableSplit::OnOtherMessage(WindowMessageEvent& event) {
  switch (event.GetMessage()) {
    case WM_GRAPH_CLOSED:
      m_pGraphHost = nullptr;
      break;
    case WM_PRINT_SYUKEI_GRAPH:
      SendWindowMessage(GetMainFrame(), WM_PRINT_SYUKEI_GRAPH);
      break;
    default:
      // The panels' keys (WM_CPANEL_KEYDOWN) stay with the panels.
      return false;
  }
  event.SetResult(1);
  return true;
}

void CWndSyukeiTableSplit::TakeBandState() {
  std::array<int, SYUKEI_COLUMN_COUNT> checks{};
  for (int column = 0; column < SYUKEI_COLUMN_COUNT; ++column) {
    checks[static_cast<std::size_t>(column)] = m_pSortPanel->IsOutputColumnChecked(column) ? 1 : 0;
  }
  m_model.TakeBandState(m_pBar->m_strTitle1, m_pBar->m_strTitle2, checks);
}

void CWndSyukeiTableSplit::OnPanelCommand(int id) {
  TakeBandState();
  switch (id) {
    case IDC_PANEL_GRAPH:
      ShowGraph();
      break;
    case IDC_PANEL_PRINT:
      PrintTable();
      break;
    case IDC_PANEL_FILE:
      OutputFiles();
      break;
    case IDC_PANEL_BACK:
      CloseResult();
      break;
    case IDC_PANEL_CONDITIONS:
      ShowSearchConditions();
      break;
    default:
      break;
  }
}

void CWndSyukeiTableSplit::OnSort(int direction, int key) {
  m_pTable->SetReady(false);
  m_model.Sort(direction, key);
  m_pTable->SetReady(true);
  // The bars show the items in the result's order.
  if (m_pGraphHost != nullptr) m_pGraphHost->GetGraphWindow()->Refresh();
}

void CWndSyukeiTableSplit::OnDisplayCount(int count) {
  m_pTable->SetReady(false);
  m_model.SetDisplayCount(count);
  m_pTable->SetReady(true);
  SizeToContent();
  if (m_pGraphHost != nullptr) m_pGraphHost->SetDisplayCount(m_model.Canvas().GetDisplayCount());
}

// ---- size ------------------------------------------------------------------------------------

wxSize CWndSyukeiTableSplit::GetContentSize() const {
  return {m_model.Canvas().GetContentWidth(), m_model.Canvas().GetContentHeight()};
}

// ---- the buttons ---------------------------------------------------------------------------

void CWndSyukeiTableSplit::OnClosing() {
  if (m_pTable != nullptr) m_pTable->SetReady(false);
  // The graphs show the result too: they go first.
  if (m_pGraphHost != nullptr) {
    CWndSyukeiGraphSplit* graph = m_pGraphHost;
    m_pGraphHost = nullptr;
    graph->Close(true);
  }
}

void CWndSyukeiTableSplit::ShowSearchConditions() {
  const CTotalDataSyukei* result = m_model.GetResult();
  if (m_pSearchItem == nullptr || result == nullptr) return;
  // The conditions of the search whose rows were aggregated (none after 全レコード表示), to
  // be read only; without a year the controls of the newer data years stay disabled.
  CDlgSearch dialog(this);
  dialog.m_pItem = m_pSearchItem;
  dialog.m_bReadOnly = 1;
  dialog.m_pShownConditions = result->GetSearchConditions();
  dialog.ShowModal();
}

void CWndSyukeiTableSplit::ShowGraph() {
  if (m_pGraphHost != nullptr) {
    m_pGraphHost->Raise();
    return;
  }
  CTotalDataSyukei* result = m_model.GetResult();
  if (result == nullptr) return;
  m_pGraphHost = new CWndSyukeiGraphSplit(GetMainFrame());
  m_pGraphHost->SetupGraph(this, *result, m_model.Canvas().GetDisplayCount());
}

void CWndSyukeiTableSplit::PrintTable() {
  SendWindowMessage(GetMainFrame(), WM_PRINT_SYUKEI_TABLE);
}

void CWndSyukeiTableSplit::OutputFiles() {
  const ResultOutputRequest request = m_model.BeginOutput();
  CDlgSyukeiCsvOut dialog(this);
  dialog.Model().m_nMode = SyukeiCsvOutModel::MODE_RESULT;
  dialog.Model().m_nUnitCaption = request.unitCaption;
  dialog.Model().m_strExplanation = request.explanation;
  if (dialog.ShowModal() != wxID_OK) return;
  const std::filesystem::path folder = dialog.Model().m_folder;
  m_model.ApplyOutputChoice(dialog.Model().m_nFormat, dialog.Model().m_nUnitChoice);
  if (!ConfirmWritableFolder(folder)) return;
  std::filesystem::path failedFile;
  if (!m_model.WriteFiles(folder, GetTimeStamp(), failedFile)) {
    // Nothing of this output is left; the message names the file that failed.
    ShowFileOutputFailed(failedFile);
    return;
  }
  platform::Messages().Show("VIZI ぽるもん", "ファイル出力が完了しました。",
                            platform::MessageIcon::Information, platform::MessageButtons::Ok);
}
