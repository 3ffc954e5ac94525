/*
 * Paints the band above the canvas itself (the face, two titles and the lower edge) and keeps the
 * button panel as a child pinned to a fixed right edge. m_bReady, set last by SetupHost and
 * cleared first by Destroy, gates the size, paint, key, wheel and message handlers. The horizontal
 * scroll position from WM_CONTENT_HSCROLL shifts the titles and the panel left together.
 * RectForContent caps the window's largest size at the content plus the band and the frame.
 */
#include "shell/controls/CGraphHostFrame.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "platform/wx_window_frame.h"
#include "resources/program_icons.h"
#include "shell/aggregation/CDlgCPanelGraphTop.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"
#include "shell/controls/CScrolledCanvasWindow.h"
#include "shell/controls/program_icon.h"
#include "shell/controls/window_placement.h"

namespace {

// The band's buttons end at x 635 and stand 50 pixels below its top.
constexpr int kPanelRight = 635;
constexpr int kPanelTop = 50;

// Reads the desktop's colour at each call, so the band edge follows a changed theme on the next
// paint.
platform::Color SystemColor(wxSystemColour which) {
  const wxColour colour = wxSystemSettings::GetColour(which);
  return platform::MakeColor(colour.Red(), colour.Green(), colour.Blue());
}

}  // namespace

CGraphHostFrame::CGraphHostFrame(wxWindow* mainFrame, long style)
    : wxFrame(
          mainFrame, wxID_ANY, platform::ToWx("排出・移動量 グラフ"),
          mainFrame != nullptr ? platform::FrameRect(*mainFrame).GetPosition() : wxDefaultPosition,
          wxSize(100, 100), style),
      m_pMainFrame(mainFrame) {
  SetIcon(ProgramIcon(ICON_SYUKEI));
  // OnPaint fills the whole client area, so the toolkit's own background erase is skipped.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CGraphHostFrame::OnPaint, this);
  Bind(wxEVT_SIZE, &CGraphHostFrame::OnSize, this);
  Bind(wxEVT_CHAR_HOOK, &CGraphHostFrame::OnCharHook, this);
  Bind(wxEVT_MOUSEWHEEL, &CGraphHostFrame::OnMouseWheel, this);
  Bind(EVT_WINDOW_MESSAGE, &CGraphHostFrame::OnWindowMessage, this);
}

void CGraphHostFrame::SetupHost(wxWindow* owner, CScrolledCanvasWindow* canvas) {
  m_pOwner = owner;
  m_pPanel = new CDlgCPanelGraphTop;
  m_pPanel->Create(this);
  m_pPanel->SetOwnerWindow(this);
  // Puts the panel's right edge at x 635: a panel 235 pixels wide goes to (400, 50).
  m_ptPanel = {kPanelRight - m_pPanel->GetClientSize().GetWidth(), kPanelTop};
  PlacePanel();
  m_pCanvas = canvas;
  // m_bReady comes last because once it is true, OnSize and the handlers use m_pCanvas without a
  // null check.
  m_pCanvas->SetReady(true);
  m_bReady = true;
}

void CGraphHostFrame::SizeOverMainFrame(platform::Size content) {
  const wxWindow* limit = m_pMainFrame != nullptr ? m_pMainFrame : this;
  PlaceWindow(*this, limit, [this, limit, content](const wxSize&, const wxSize& frame) {
    return RectForContent(*limit, content, frame);
  });
}

void CGraphHostFrame::SizeToContent(const wxWindow& limit, platform::Size content) {
  // Size minus client size is the border and caption: a 300 x 250 window with a 284 x 211 client
  // gives 16 x 39.
  SetSize(RectForContent(limit, content, GetSize() - GetClientSize()));
  // A size that did not change sends no size event: the canvas takes the client area here.
  const wxSize client = GetClientSize();
  // The canvas sits under the band; a client shorter than 120 pixels gives it a height of 0, not a
  // negative one.
  m_pCanvas->SetSize(0, kBandHeight, client.GetWidth(),
                     std::max(client.GetHeight() - kBandHeight, 0));
  const wxSize canvasClient = m_pCanvas->GetClientSize();
  m_pCanvas->UpdateScrollBars(canvasClient.GetWidth(), canvasClient.GetHeight());
  Refresh();
}

wxRect CGraphHostFrame::RectForContent(const wxWindow& limit, platform::Size content,
                                       const wxSize& frame) {
  // Content of 600 x 400 with a 16 x 39 frame gives 616 x 559; only the height takes the band's
  // 120 pixels.
  const wxSize largest(content.width + frame.GetWidth(),
                       content.height + frame.GetHeight() + kBandHeight);
  SetMaxSize(largest);
  return RectCovering(limit, largest);
}

void CGraphHostFrame::OnSize(wxSizeEvent& event) {
  if (m_bReady) {
    const wxSize client = GetClientSize();
    // Only the size changes here: the canvas keeps the y of 120 that SizeToContent gave it.
    m_pCanvas->SetSize(client.GetWidth(), std::max(client.GetHeight() - kBandHeight, 0));
  }
  Refresh(true, nullptr);
  event.Skip();
}

void CGraphHostFrame::OnWindowMessage(WindowMessageEvent& event) {
  // Before SetupHost and after Destroy, every message is passed on.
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
      return;
    case WM_CPANEL_KEYDOWN:
      // A result of 1 tells the sender that an arrow key scrolled; 0 leaves the key for the sender
      // to handle.
      event.SetResult(ScrollByKey(static_cast<int>(event.GetWParam())) ? 1 : 0);
      return;
    case WM_CONTENT_HSCROLL:
      m_nOffset = static_cast<int>(event.GetWParam());
      PlacePanel();
      // Only the band strip is repainted; the canvas below is not redrawn here.
      RefreshRect(wxRect(0, 0, GetClientSize().GetWidth(), kBandHeight));
      event.SetResult(1);
      return;
    default:
      event.Skip();
  }
}

bool CGraphHostFrame::ScrollByKey(int key) {
  if (m_pCanvas == nullptr) return false;
  switch (key) {
    case WXK_LEFT:
      m_pCanvas->ScrollByLines(wxHORIZONTAL, -1);
      return true;
    case WXK_RIGHT:
      m_pCanvas->ScrollByLines(wxHORIZONTAL, 1);
      return true;
    case WXK_UP:
      m_pCanvas->ScrollByLines(wxVERTICAL, -1);
      return true;
    case WXK_DOWN:
      m_pCanvas->ScrollByLines(wxVERTICAL, 1);
      return true;
    default:
      return false;
  }
}

void CGraphHostFrame::OnCharHook(wxKeyEvent& event) {
  if (!m_bReady || !ScrollByKey(event.GetKeyCode())) event.Skip();
}

void CGraphHostFrame::OnMouseWheel(wxMouseEvent& event) {
  // A turn that reaches the window itself scrolls the canvas only where the canvas lies.
  if (m_bReady && event.GetPosition().y >= kBandHeight) {
    m_pCanvas->ScrollByWheel(event.GetWheelRotation(), event.GetWheelAxis());
  }
  event.Skip();
}

void CGraphHostFrame::PlacePanel() {
  if (m_pPanel == nullptr) return;
  // An offset of 100 moves a panel at x 400 to x 300; Raise puts it above the other children.
  m_pPanel->Move(m_ptPanel.x - m_nOffset, m_ptPanel.y);
  m_pPanel->Show();
  m_pPanel->Raise();
}

void CGraphHostFrame::OnPaint(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  platform::WxDrawingContext dc(paintDc);
  const wxSize client = GetClientSize();
  dc.FillSolidRect({0, 0, client.GetWidth(), client.GetHeight()}, g_colorBtnFace);
  if (!m_bReady) return;
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundColor(g_colorBtnFace);
  // The titles start 15 pixels in and move left with the scroll, as the panel does.
  dc.TextOut(15 - m_nOffset, 15, GetTitle1());
  dc.TextOut(15 - m_nOffset, 31, GetTitle2());
  // The band's lower edge, as a raised frame ends.
  const platform::Color face = SystemColor(wxSYS_COLOUR_BTNFACE);
  const platform::Color lines[] = {g_colorWhite, face, face, SystemColor(wxSYS_COLOUR_BTNSHADOW),
                                   g_colorBlack};
  for (int line = 0; line < 5; ++line) {
    // Each rectangle is one pixel high: rows 115 to 119 take white, face, face, shadow and black.
    dc.FillSolidRect({0, kBandHeight - 5 + line, client.GetWidth(), kBandHeight - 4 + line},
                     lines[line]);
  }
}

// Close(true) forces the close, so no close handler can veto it.
void CGraphHostFrame::CloseGraph() { Close(true); }

bool CGraphHostFrame::Destroy() {
  // Cleared first, so events that arrive during teardown are passed on untouched.
  m_bReady = false;
  if (m_pCanvas != nullptr) m_pCanvas->SetReady(false);
  // A second Destroy reports nothing more; the window is hidden before the owner hears
  // WM_GRAPH_CLOSED.
  if (!m_bClosedSent) {
    m_bClosedSent = true;
    Hide();
    SendWindowMessage(m_pOwner.get(), WM_GRAPH_CLOSED);
  }
  return wxFrame::Destroy();
}
