#include "shell/aggregation/CWndSyukeiGraphSplit.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "aggregation/CTotalDataSyukei.h"
#include "datastore/helpers/number_helpers.h"
#include "output/export/writable_folder.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "resources/program_icons.h"
#include "shell/aggregation/CDlgCPanelGraphTop.h"
#include "shell/aggregation/CWndSyukeiGraph.h"
#include "shell/app/JobErrorMessage.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"
#include "shell/controls/program_icon.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

namespace {

constexpr int kPanelRight = 635;
constexpr int kPanelTop = 50;
constexpr std::string_view kCaption = "VIZI ぽるもん";

// An owned window stays above its owner, as the graph window covers the main frame.
long GraphWindowStyle(const wxWindow* owner) {
  return wxDEFAULT_FRAME_STYLE | (owner != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0);
}

}  // namespace

CWndSyukeiGraphSplit::CWndSyukeiGraphSplit(wxWindow* mainFrame)
    : wxFrame(mainFrame, wxID_ANY, platform::ToWx("排出・移動量 グラフ"),
              mainFrame != nullptr ? mainFrame->GetPosition() : wxDefaultPosition,
              wxSize(100, 100), GraphWindowStyle(mainFrame)),
      m_pMainFrame(mainFrame) {
  SetIcon(ProgramIcon(ICON_SYUKEI));
  Bind(EVT_WINDOW_MESSAGE, &CWndSyukeiGraphSplit::OnWindowMessage, this);
  Bind(wxEVT_SIZE, &CWndSyukeiGraphSplit::OnSize, this);
  Bind(wxEVT_CLOSE_WINDOW, &CWndSyukeiGraphSplit::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &CWndSyukeiGraphSplit::OnCharHook, this);
}

void CWndSyukeiGraphSplit::SetupGraph(wxWindow* owner, CTotalDataSyukei& result,
                                      int barCount) {
  m_pOwner = owner;
  m_pResult = &result;

  m_pBand = new wxWindow(this, wxID_ANY, wxPoint(0, 0),
                         wxSize(GetClientSize().GetWidth(), kBandHeight));
  m_pBand->SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_pBand->Bind(wxEVT_PAINT, &CWndSyukeiGraphSplit::OnPaintBand, this);
  m_pPanel = new CDlgCPanelGraphTop;
  m_pPanel->Create(m_pBand);
  m_pPanel->SetOwnerWindow(this);
  m_nPanelX = kPanelRight - m_pPanel->GetClientSize().GetWidth();
  PlacePanel();

  {
    wxClientDC client(this);
    platform::WxDrawingContext measuring(client);
    m_model.SetResult(result, measuring, barCount);
  }
  m_pGraph = new CWndSyukeiGraph(this, m_model, wxPoint(0, kBandHeight), wxSize(100, 100));
  m_pGraph->SetReady(true);
  m_bReady = true;
  SizeToContent(true);
  Show();
  m_pGraph->SetFocus();
}

void CWndSyukeiGraphSplit::SetDisplayCount(int count) {
  if (!m_bReady) return;
  m_pGraph->SetReady(false);
  m_model.SetBarCount(count);
  m_pGraph->SetReady(true);
  SizeToContent(false);
}

// ---- messages of the band and the graphs ---------------------------------------------------

void CWndSyukeiGraphSplit::OnWindowMessage(WindowMessageEvent& event) {
  if (!m_bReady) {
    event.Skip();
    return;
  }
  switch (event.GetMessage()) {
    case WM_CPANEL_COMMAND:
      switch (event.GetWParam()) {
        case IDC_GRAPHPANEL_CLOSE:
          CloseGraph();
          break;
        case IDC_GRAPHPANEL_PRINT:
          PrintGraph();
          break;
        case IDC_GRAPHPANEL_FILE:
          OutputGraphFiles();
          break;
        default:
          break;
      }
      event.SetResult(1);
      break;
    case WM_CPANEL_KEYDOWN:
      event.SetResult(ScrollByKey(static_cast<int>(event.GetWParam())) ? 1 : 0);
      break;
    case WM_CONTENT_HSCROLL:
      m_nOffset = static_cast<int>(event.GetWParam());
      PlacePanel();
      m_pBand->Refresh();
      event.SetResult(1);
      break;
    default:
      event.Skip();
      break;
  }
}

bool CWndSyukeiGraphSplit::ScrollByKey(int key) {
  if (m_pGraph == nullptr) return false;
  switch (key) {
    case WXK_LEFT:
      m_pGraph->ScrollByLines(wxHORIZONTAL, -1);
      return true;
    case WXK_RIGHT:
      m_pGraph->ScrollByLines(wxHORIZONTAL, 1);
      return true;
    case WXK_UP:
      m_pGraph->ScrollByLines(wxVERTICAL, -1);
      return true;
    case WXK_DOWN:
      m_pGraph->ScrollByLines(wxVERTICAL, 1);
      return true;
    default:
      return false;
  }
}

void CWndSyukeiGraphSplit::OnCharHook(wxKeyEvent& event) {
  if (!m_bReady || !ScrollByKey(event.GetKeyCode())) event.Skip();
}

void CWndSyukeiGraphSplit::PlacePanel() {
  if (m_pPanel != nullptr) m_pPanel->Move(m_nPanelX - m_nOffset, kPanelTop);
}

// ---- size and painting ---------------------------------------------------------------------

void CWndSyukeiGraphSplit::SizeToContent(bool useFrameRect) {
  const wxSize client = GetClientSize();
  const wxSize window = GetSize();
  const platform::Size content = m_model.GetContentSize();
  const wxSize largest(content.width + window.GetWidth() - client.GetWidth(),
                       content.height + window.GetHeight() - client.GetHeight() + kBandHeight);
  SetMaxSize(largest);
  const wxRect from =
      useFrameRect && m_pMainFrame != nullptr ? m_pMainFrame->GetRect() : GetRect();
  SetSize(from.x, from.y, std::min(from.width, largest.GetWidth()),
          std::min(from.height, largest.GetHeight()));
  // A size that did not change sends no size event: the graphs take the client area here.
  const wxSize now = GetClientSize();
  m_pBand->SetSize(0, 0, now.GetWidth(), kBandHeight);
  m_pGraph->SetSize(0, kBandHeight, now.GetWidth(), std::max(now.GetHeight() - kBandHeight, 0));
  const wxSize graph = m_pGraph->GetClientSize();
  m_pGraph->UpdateScrollBars(graph.GetWidth(), graph.GetHeight());
}

void CWndSyukeiGraphSplit::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!m_bReady) return;
  const wxSize client = GetClientSize();
  m_pBand->SetSize(0, 0, client.GetWidth(), kBandHeight);
  m_pGraph->SetSize(0, kBandHeight, client.GetWidth(),
                    std::max(client.GetHeight() - kBandHeight, 0));
}

void CWndSyukeiGraphSplit::OnPaintBand(wxPaintEvent&) {
  wxPaintDC paint(m_pBand);
  const int width = m_pBand->GetClientSize().GetWidth();
  platform::WxDrawingContext dc(paint);
  dc.FillSolidRect({0, 0, width, kBandHeight}, g_colorBtnFace);
  if (!m_bReady) return;
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundColor(g_colorBtnFace);
  dc.TextOut(15 - m_nOffset, 15, m_pResult->m_strTitle1);
  dc.TextOut(15 - m_nOffset, 31, m_pResult->m_strTitle2);
  // The sunken edge between the band and the graphs.
  const auto colorOf = [](const wxColour& colour) {
    return platform::MakeColor(colour.Red(), colour.Green(), colour.Blue());
  };
  const platform::Color face = colorOf(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  const platform::Color lines[] = {g_colorWhite, face, face,
                                   colorOf(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)),
                                   g_colorBlack};
  for (int line = 0; line < 5; ++line) {
    dc.FillSolidRect({0, kBandHeight - 5 + line, width, kBandHeight - 4 + line}, lines[line]);
  }
}

// ---- the buttons ---------------------------------------------------------------------------

void CWndSyukeiGraphSplit::OnClose(wxCloseEvent&) {
  if (m_bClosing) return;
  m_bClosing = true;
  m_bReady = false;
  if (m_pGraph != nullptr) m_pGraph->SetReady(false);
  Hide();
  SendWindowMessage(m_pOwner, WM_GRAPH_CLOSED);
  Destroy();
}

void CWndSyukeiGraphSplit::CloseGraph() { Close(true); }

void CWndSyukeiGraphSplit::PrintGraph() { SendWindowMessage(m_pOwner, WM_PRINT_SYUKEI_GRAPH); }

bool CWndSyukeiGraphSplit::AskOutput(const std::string& description,
                                     std::filesystem::path& folder, int& format) {
  CDlgSyukeiCsvOut dialog(this);
  dialog.Model().m_nMode = SyukeiCsvOutModel::MODE_GRAPH;
  dialog.Model().m_strExplanation = description;
  if (dialog.ShowModal() != wxID_OK) return false;
  folder = dialog.Model().m_folder;
  format = dialog.Model().m_nFormat;
  return true;
}

void CWndSyukeiGraphSplit::OutputGraphFiles() {
  std::filesystem::path folder;
  int format = 0;
  if (!AskOutput(m_model.GetOutputDescription(), folder, format)) return;
  // The format choice stays with the result, as the table's does.
  m_pResult->m_bExcel = format;
  const std::string titleFault = m_model.CheckTitles();
  if (!titleFault.empty()) {
    platform::Messages().Show(kCaption, titleFault, platform::MessageIcon::Error,
                              platform::MessageButtons::Ok);
    return;
  }
  if (!ConfirmWritableFolder(folder)) return;
  std::filesystem::path failedFile;
  if (!m_pGraph->SaveAllGraphs(folder, GetTimeStamp(), failedFile)) {
    CJobError error;
    error.m_nCode = JOBERR_NONE;
    error.m_strFile = platform::Cp932FromPath(failedFile);
    const JobErrorMessage message = JobErrorMessage::For(error);
    platform::Messages().Show(message.caption, message.text, message.icon, message.buttons);
    return;
  }
  platform::Messages().Show(kCaption, "ファイル出力が完了しました。",
                            platform::MessageIcon::Information, platform::MessageButtons::Ok);
}
