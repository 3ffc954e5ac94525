#include "shell/comparison/CWndHikakuGraphSplit.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "comparison/CTotalDataHikaku.h"
#include "datastore/store/CVelmoraData.h"
#include "output/export/writable_folder.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "resources/program_icons.h"
#include "shell/aggregation/CDlgCPanelGraphTop.h"
#include "shell/app/JobErrorMessage.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"
#include "shell/comparison/CWndHikakuGraph.h"
#include "shell/controls/program_icon.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

namespace {

constexpr const char* kCaption = "VIZI ぽるもん";
// The band's buttons end at x 635 and stand 50 pixels below its top.
constexpr int kPanelRight = 635;
constexpr int kPanelTop = 50;

platform::Color ColorOf(const wxColour& colour) {
  return platform::MakeColor(colour.Red(), colour.Green(), colour.Blue());
}

}  // namespace

CWndHikakuGraphSplit* CWndHikakuGraphSplit::Open(wxWindow* owner, wxWindow* mainFrame,
                                                 const std::vector<CVelmoraData*>& pages,
                                                 int rowCount) {
  auto* window = new CWndHikakuGraphSplit(owner, mainFrame);
  window->Setup(pages, rowCount);
  window->Show();
  return window;
}

CWndHikakuGraphSplit::CWndHikakuGraphSplit(wxWindow* owner, wxWindow* mainFrame)
    : wxFrame(mainFrame, wxID_ANY, platform::ToWx("排出・移動量 グラフ"),
              mainFrame != nullptr ? mainFrame->GetPosition() : wxDefaultPosition,
              wxSize(100, 100)),
      m_pOwner(owner),
      m_pMainFrame(mainFrame) {
  SetIcon(ProgramIcon(ICON_SYUKEI));
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CWndHikakuGraphSplit::OnPaint, this);
  Bind(wxEVT_SIZE, &CWndHikakuGraphSplit::OnSize, this);
  Bind(wxEVT_CHAR_HOOK, &CWndHikakuGraphSplit::OnCharHook, this);
  Bind(EVT_WINDOW_MESSAGE, &CWndHikakuGraphSplit::OnWindowMessage, this);
}

void CWndHikakuGraphSplit::Setup(const std::vector<CVelmoraData*>& pages, int rowCount) {
  m_pStore = pages.front();
  m_pPanel = new CDlgCPanelGraphTop;
  m_pPanel->Create(this);
  m_pPanel->SetOwnerWindow(this);
  m_ptPanel = {kPanelRight - m_pPanel->GetClientSize().GetWidth(), kPanelTop};
  PlacePanel();
  m_pGraph = new CWndHikakuGraph(this, wxPoint(0, kBandHeight), wxSize(100, 100));
  m_pGraph->SetupGraph(pages, rowCount);
  m_bReady = true;
  SizeToContent(m_pMainFrame != nullptr ? m_pMainFrame->GetRect() : GetRect());
  Refresh();
}

CTotalDataHikaku& CWndHikakuGraphSplit::Result() const {
  return *static_cast<CTotalDataHikaku*>(m_pStore->GetHikakuResult());
}

void CWndHikakuGraphSplit::SetDisplayCount(int rowCount) {
  if (m_pGraph == nullptr) return;
  m_pGraph->SetBarCount(rowCount);
  SizeToContent(GetRect());
  Refresh();
}

void CWndHikakuGraphSplit::GetPrintInfo(COutputSettings& settings) const {
  if (m_pGraph != nullptr) m_pGraph->GetPrintInfo(settings);
}

void CWndHikakuGraphSplit::PlacePanel() {
  if (m_pPanel == nullptr) return;
  m_pPanel->Move(m_ptPanel.x - m_nOffset, m_ptPanel.y);
  m_pPanel->Show();
  m_pPanel->Raise();
}

void CWndHikakuGraphSplit::SizeToContent(const wxRect& limit) {
  const wxSize frame = GetSize() - GetClientSize();
  const wxSize content = m_pGraph->GetContentSize();
  const wxSize largest(content.GetWidth() + frame.GetWidth(),
                       content.GetHeight() + frame.GetHeight() + kBandHeight);
  SetMaxSize(largest);
  SetSize(limit.GetX(), limit.GetY(), std::min(limit.GetWidth(), largest.GetWidth()),
          std::min(limit.GetHeight(), largest.GetHeight()));
  const wxSize client = GetClientSize();
  m_pGraph->SetSize(0, kBandHeight, client.GetWidth(), client.GetHeight() - kBandHeight);
  const wxSize graphClient = m_pGraph->GetClientSize();
  m_pGraph->UpdateScrollBars(graphClient.GetWidth(), graphClient.GetHeight());
}

void CWndHikakuGraphSplit::OnSize(wxSizeEvent& event) {
  if (m_bReady && m_pGraph != nullptr) {
    const wxSize client = GetClientSize();
    m_pGraph->SetSize(client.GetWidth(), client.GetHeight() - kBandHeight);
  }
  Refresh(true, nullptr);
  event.Skip();
}

void CWndHikakuGraphSplit::OnWindowMessage(WindowMessageEvent& event) {
  switch (event.GetMessage()) {
    case WM_CPANEL_COMMAND:
      switch (event.GetWParam()) {
        case IDC_GRAPHPANEL_CLOSE: CloseGraph(); break;
        case IDC_GRAPHPANEL_PRINT: Print(); break;
        case IDC_GRAPHPANEL_FILE: OutputFile(); break;
        default: break;
      }
      event.SetResult(1);
      return;
    case WM_CPANEL_KEYDOWN:
      event.SetResult(ScrollByKey(static_cast<int>(event.GetWParam())) ? 1 : 0);
      return;
    case WM_CONTENT_HSCROLL: {
      m_nOffset = static_cast<int>(event.GetWParam());
      PlacePanel();
      const wxRect band(0, 0, GetClientSize().GetWidth(), kBandHeight);
      RefreshRect(band);
      event.SetResult(1);
      return;
    }
    default:
      event.Skip();
  }
}

bool CWndHikakuGraphSplit::ScrollByKey(int key) {
  if (m_pGraph == nullptr) return false;
  switch (key) {
    case WXK_LEFT: m_pGraph->ScrollByLines(wxHORIZONTAL, -1); return true;
    case WXK_RIGHT: m_pGraph->ScrollByLines(wxHORIZONTAL, 1); return true;
    case WXK_UP: m_pGraph->ScrollByLines(wxVERTICAL, -1); return true;
    case WXK_DOWN: m_pGraph->ScrollByLines(wxVERTICAL, 1); return true;
    default: return false;
  }
}

void CWndHikakuGraphSplit::OnCharHook(wxKeyEvent& event) {
  if (ScrollByKey(event.GetKeyCode())) return;
  event.Skip();
}

void CWndHikakuGraphSplit::OnPaint(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  platform::WxDrawingContext dc(paintDc);
  const wxSize client = GetClientSize();
  dc.FillSolidRect({0, 0, client.GetWidth(), client.GetHeight()}, g_colorBtnFace);
  if (!m_bReady) return;
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundColor(g_colorBtnFace);
  dc.TextOut(15 - m_nOffset, 15, Result().m_strTitle);
  dc.TextOut(15 - m_nOffset, 31, Result().m_strSubTitle);
  // The band's lower edge, as a raised frame ends.
  const platform::Color lines[] = {
      g_colorWhite, ColorOf(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)),
      ColorOf(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)),
      ColorOf(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)), g_colorBlack};
  for (int i = 0; i < 5; ++i) {
    dc.FillSolidRect({0, kBandHeight - 5 + i, client.GetWidth(), kBandHeight - 4 + i}, lines[i]);
  }
}

void CWndHikakuGraphSplit::CloseGraph() {
  m_bReady = false;
  Close();
}

bool CWndHikakuGraphSplit::Destroy() {
  m_bReady = false;
  if (!m_bClosedSent) {
    m_bClosedSent = true;
    SendWindowMessage(m_pOwner.get(), WM_GRAPH_CLOSED);
  }
  return wxFrame::Destroy();
}

void CWndHikakuGraphSplit::Print() {
  SendWindowMessage(m_pOwner.get(), WM_PRINT_HIKAKU_GRAPH, reinterpret_cast<std::intptr_t>(this));
}

void CWndHikakuGraphSplit::OutputFile() {
  CDlgSyukeiCsvOut dialog(this);
  dialog.Model().m_nMode = SyukeiCsvOutModel::MODE_GRAPH;
  dialog.Model().m_strExplanation = "比較データのグラフファイル出力を行います。";
  if (dialog.ShowModal() != wxID_OK) return;
  Result().m_bExcel = dialog.Model().m_nFormat;
  const std::string titleMessage = m_pGraph->GetModel().CheckTitles();
  if (!titleMessage.empty()) {
    platform::Messages().Show(kCaption, titleMessage, platform::MessageIcon::Error,
                              platform::MessageButtons::Ok);
    return;
  }
  const std::filesystem::path folder = dialog.Model().m_folder;
  if (!ConfirmWritableFolder(folder)) return;
  std::filesystem::path path;
  switch (m_pGraph->SaveGraphFile(folder, path)) {
    case CWndHikakuGraph::SAVE_WRITTEN:
      platform::Messages().Show(kCaption, "ファイル出力が完了しました。",
                                platform::MessageIcon::Information, platform::MessageButtons::Ok);
      break;
    case CWndHikakuGraph::SAVE_TOO_LARGE:
      platform::Messages().Show(
          kCaption, "ファイルの出力に失敗しました。事業所を絞り込んでからファイルの出力をしてください",
          platform::MessageIcon::Error, platform::MessageButtons::Ok);
      break;
    case CWndHikakuGraph::SAVE_FAILED: {
      CJobError error;
      error.m_strFile = platform::Cp932FromPath(path);
      const JobErrorMessage message = JobErrorMessage::For(error);
      platform::Messages().Show(message.caption, message.text, message.icon, message.buttons);
      break;
    }
  }
}
