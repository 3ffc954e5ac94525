#include "shell/aggregation/CWndSyukeiTableSplit.h"

#include <algorithm>
#include <filesystem>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "aggregation/CTotalDataSyukei.h"
#include "datastore/helpers/number_helpers.h"
#include "output/export/writable_folder.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/shared_resources.h"
#include "platform/wx_text.h"
#include "resources/program_icons.h"
#include "shell/aggregation/CDlgCPanelSyukeiSort.h"
#include "shell/aggregation/CDlgCPanelSyukeiTop.h"
#include "shell/aggregation/CWndSyukeiGraph.h"
#include "shell/aggregation/CWndSyukeiGraphSplit.h"
#include "shell/controls/CScrolledCanvasWindow.h"
#include "shell/app/JobErrorMessage.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"
#include "shell/controls/program_icon.h"
#include "shell/dialogs/CDlgSearch.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

namespace {

// The bands' area is at least this high; taller when the bands need it.
constexpr int kMinimumBandHeight = 205;
// Below the bands, five lines of the sunken edge above the table.
constexpr int kEdgeLines = 5;
// The button band's right edge and top, the sort band's place, before horizontal scrolling.
// The sort band stands right over the table's columns.
constexpr int kBarRight = 946;
constexpr int kBarTop = 10;
constexpr int kSortPanelLeft = 5;
constexpr int kSortPanelTop = 70;
constexpr int kBandGap = 4;

wxColour ToColour(platform::Color color) {
  return wxColour(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

// An owned window stays above its owner, as the result window covers the main frame.
long ResultWindowStyle(const wxWindow* owner) {
  return wxDEFAULT_FRAME_STYLE | (owner != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0);
}

}  // namespace

CWndSyukeiTableSplit::CWndSyukeiTableSplit(wxWindow* owner)
    : wxFrame(owner, wxID_ANY, platform::ToWx("排出・移動量 一覧"),
              owner != nullptr ? owner->GetPosition() : wxDefaultPosition,
              owner != nullptr ? owner->GetSize() : wxDefaultSize, ResultWindowStyle(owner)),
      m_pMainFrame(owner) {
  SetIcon(ProgramIcon(ICON_SYUKEI));
  Bind(EVT_WINDOW_MESSAGE, &CWndSyukeiTableSplit::OnWindowMessage, this);
  Bind(wxEVT_SIZE, &CWndSyukeiTableSplit::OnSize, this);
  Bind(wxEVT_CLOSE_WINDOW, &CWndSyukeiTableSplit::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &CWndSyukeiTableSplit::OnCharHook, this);
}

void CWndSyukeiTableSplit::SetupResult(CTotalDataSyukei& result) {
  m_model.SetupResult(result);

  m_pBand = new wxWindow(this, wxID_ANY, wxPoint(0, 0),
                         wxSize(GetClientSize().GetWidth(), kMinimumBandHeight));
  m_pBand->SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_pBand->Bind(wxEVT_PAINT, &CWndSyukeiTableSplit::OnPaintBand, this);

  m_pBar = new CDlgCPanelSyukeiTop;
  m_pBar->Create(m_pBand);
  m_pBar->SetOwnerWindow(this);
  m_pBar->SetTitles(m_model.GetTitle1(), m_model.GetTitle2());
  // A band wider or taller than its place (a large dialog font) starts at the left edge and
  // pushes the sort band down, so that neither covers the other.
  const wxSize bar = m_pBar->GetSize();
  m_barPosition = wxPoint(std::max(0, kBarRight - bar.GetWidth()), kBarTop);

  m_pSortPanel = new CDlgCPanelSyukeiSort;
  m_pSortPanel->Create(m_pBand);
  m_pSortPanel->InitPanel(this, m_model.GetFirstColumnCaption(),
                          m_model.Canvas().GetItemCount());
  m_sortPanelPosition =
      wxPoint(kSortPanelLeft, std::max(kSortPanelTop, kBarTop + bar.GetHeight() + kBandGap));
  m_nBandHeight =
      std::max(kMinimumBandHeight, m_sortPanelPosition.y + m_pSortPanel->GetSize().GetHeight() +
                                       kBandGap + kEdgeLines);
  m_pBand->SetSize(GetClientSize().GetWidth(), m_nBandHeight);
  PlacePanels();

  m_pTable = new CScrolledCanvasWindow(this, m_model.Canvas(), wxPoint(0, m_nBandHeight),
                                 wxSize(100, 100));
  m_pTable->SetReady(true);
  m_bReady = true;
  SizeToContent(true);
  Show();
  m_pTable->SetFocus();
}

int CWndSyukeiTableSplit::GetPrintInfo(COutputSettings& settings) const {
  return m_model.Canvas().GetPrintInfo(settings);
}

// ---- messages of the bands and the table ---------------------------------------------------

void CWndSyukeiTableSplit::OnWindowMessage(WindowMessageEvent& event) {
  // Nothing reaches the result once the window is closing: it may be gone already.
  if (!m_bReady) {
    event.Skip();
    return;
  }
  switch (event.GetMessage()) {
    case WM_CPANEL_COMMAND:
      OnPanelCommand(static_cast<int>(event.GetWParam()));
      break;
    case WM_RESULT_SORT:
      OnSort(static_cast<int>(event.GetWParam()), static_cast<int>(event.GetLParam()));
      break;
    case WM_RESULT_COUNT:
      OnDisplayCount(static_cast<int>(event.GetWParam()));
      break;
    case WM_CONTENT_HSCROLL:
      OnContentHScroll(static_cast<int>(event.GetWParam()));
      break;
    case WM_GRAPH_CLOSED:
      m_pGraphHost = nullptr;
      break;
    case WM_PRINT_SYUKEI_GRAPH:
      SendWindowMessage(m_pMainFrame, WM_PRINT_SYUKEI_GRAPH);
      break;
    default:
      // The panels' keys (WM_CPANEL_KEYDOWN) stay with the panels.
      event.Skip();
      return;
  }
  event.SetResult(1);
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
  SizeToContent(false);
  if (m_pGraphHost != nullptr) m_pGraphHost->SetDisplayCount(m_model.Canvas().GetDisplayCount());
}

void CWndSyukeiTableSplit::OnContentHScroll(int offset) {
  m_nOffset = offset;
  PlacePanels();
  m_pBand->Refresh();
}

void CWndSyukeiTableSplit::PlacePanels() {
  if (m_pBar != nullptr) m_pBar->Move(m_barPosition.x - m_nOffset, m_barPosition.y);
  if (m_pSortPanel != nullptr) {
    m_pSortPanel->Move(m_sortPanelPosition.x - m_nOffset, m_sortPanelPosition.y);
  }
}

// ---- size, keys, painting ------------------------------------------------------------------

void CWndSyukeiTableSplit::SizeToContent(bool useFrameRect) {
  const wxSize client = GetClientSize();
  const wxSize window = GetSize();
  const wxSize largest(m_model.Canvas().GetContentWidth() + window.GetWidth() - client.GetWidth(),
                       m_model.Canvas().GetContentHeight() + window.GetHeight() -
                           client.GetHeight() + m_nBandHeight);
  SetMaxSize(largest);
  const wxRect from =
      useFrameRect && m_pMainFrame != nullptr ? m_pMainFrame->GetRect() : GetRect();
  SetSize(from.x, from.y, std::min(from.width, largest.GetWidth()),
          std::min(from.height, largest.GetHeight()));
  // A size that did not change sends no size event: the table takes the client area here.
  const wxSize now = GetClientSize();
  m_pBand->SetSize(0, 0, now.GetWidth(), m_nBandHeight);
  m_pTable->SetSize(0, m_nBandHeight, now.GetWidth(),
                    std::max(now.GetHeight() - m_nBandHeight, 0));
  const wxSize table = m_pTable->GetClientSize();
  m_pTable->UpdateScrollBars(table.GetWidth(), table.GetHeight());
}

void CWndSyukeiTableSplit::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!m_bReady) return;
  const wxSize client = GetClientSize();
  m_pBand->SetSize(0, 0, client.GetWidth(), m_nBandHeight);
  m_pTable->SetSize(0, m_nBandHeight, client.GetWidth(),
                    std::max(client.GetHeight() - m_nBandHeight, 0));
}

void CWndSyukeiTableSplit::OnCharHook(wxKeyEvent& event) {
  if (m_pTable == nullptr || !m_bReady) {
    event.Skip();
    return;
  }
  switch (event.GetKeyCode()) {
    case WXK_LEFT:
      m_pTable->ScrollByLines(wxHORIZONTAL, -1);
      break;
    case WXK_RIGHT:
      m_pTable->ScrollByLines(wxHORIZONTAL, 1);
      break;
    case WXK_UP:
      m_pTable->ScrollByLines(wxVERTICAL, -1);
      break;
    case WXK_DOWN:
      m_pTable->ScrollByLines(wxVERTICAL, 1);
      break;
    default:
      event.Skip();
      break;
  }
}

void CWndSyukeiTableSplit::OnPaintBand(wxPaintEvent&) {
  wxPaintDC dc(m_pBand);
  const int width = m_pBand->GetClientSize().GetWidth();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(ToColour(g_colorBtnFace)));
  dc.DrawRectangle(0, 0, width, m_nBandHeight);
  if (!m_bReady) return;
  // The sunken edge between the bands and the table.
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  const wxColour lines[] = {*wxWHITE, face, face,
                            wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), *wxBLACK};
  for (int line = 0; line < kEdgeLines; ++line) {
    const int y = m_nBandHeight - kEdgeLines + line;
    dc.SetPen(wxPen(lines[line]));
    dc.DrawLine(0, y, width, y);
  }
}

// ---- the buttons ---------------------------------------------------------------------------

void CWndSyukeiTableSplit::OnClose(wxCloseEvent&) {
  if (m_bClosing) return;
  m_bClosing = true;
  // From here on nothing of the result is shown: the main frame frees it on the report.
  m_bReady = false;
  if (m_pTable != nullptr) m_pTable->SetReady(false);
  // The graphs show the result too: they go first.
  if (m_pGraphHost != nullptr) {
    CWndSyukeiGraphSplit* graph = m_pGraphHost;
    m_pGraphHost = nullptr;
    graph->Close(true);
  }
  Hide();
  SendWindowMessage(m_pMainFrame, WM_SYUKEI_TABLE_DESTROYED);
  Destroy();
}

void CWndSyukeiTableSplit::CloseResult() {
  wxWindow* mainFrame = m_pMainFrame;
  Close(true);
  SendWindowMessage(mainFrame, WM_SYUKEI_TABLE_CLOSED);
}

void CWndSyukeiTableSplit::ShowSearchConditions() {
  if (m_pSearchItem == nullptr) return;
  // The conditions of the search whose rows were aggregated, to be read only; without a year
  // the controls of the newer data years stay disabled.
  CDlgSearch dialog(this);
  dialog.m_pItem = m_pSearchItem;
  dialog.m_bReadOnly = 1;
  dialog.ShowModal();
}

void CWndSyukeiTableSplit::ShowGraph() {
  if (m_pGraphHost != nullptr) {
    m_pGraphHost->Raise();
    return;
  }
  CTotalDataSyukei* result = m_model.GetResult();
  if (result == nullptr) return;
  m_pGraphHost = new CWndSyukeiGraphSplit(m_pMainFrame);
  m_pGraphHost->SetupGraph(this, *result, m_model.Canvas().GetDisplayCount());
}

void CWndSyukeiTableSplit::PrintTable() {
  SendWindowMessage(m_pMainFrame, WM_PRINT_SYUKEI_TABLE);
}

void CWndSyukeiTableSplit::OutputFiles() {
  const SyukeiResultWindowModel::OutputRequest request = m_model.BeginOutput();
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
