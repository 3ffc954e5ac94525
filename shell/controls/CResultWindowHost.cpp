/*
 * A top-level frame that holds a result table below a band, which carries a bar and a sort panel,
 * and forwards the program's window messages to handler methods. The calls run in order:
 * CreateBand, then PlaceBand, then SetTableWindow, which sets m_bReady. Until then size events,
 * key scrolling, band painting and message handling do no layout or dispatch. Closing clears
 * m_bReady, reports m_nDestroyedMessage to the main frame and destroys the frame. The band's
 * panels follow the table's horizontal scroll, and the maximum size is the content plus band and
 * frame borders.
 */
#include "shell/controls/CResultWindowHost.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/panel.h>

#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "platform/wx_window_frame.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/window_messages.h"
#include "shell/controls/CScrolledCanvasWindow.h"
#include "shell/controls/band_edge.h"
#include "shell/controls/program_icon.h"
#include "shell/controls/window_placement.h"

namespace {

// Kept free between the bar and the panel, and below the panel.
constexpr int kBandGap = 4;

// An owned window stays above its owner, as the result window covers the main frame.
long ResultWindowStyle(const wxWindow* owner) {
  // With no owner the frame is an ordinary top-level window that may go behind others.
  return wxDEFAULT_FRAME_STYLE | (owner != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0);
}

}  // namespace

// Opens over the owner's frame rectangle until SetTableWindow places it.
CResultWindowHost::CResultWindowHost(wxWindow* owner, const std::string& title, int icon,
                                     int destroyedMessage, int closedMessage)
    : wxFrame(owner, wxID_ANY, platform::ToWx(title),
              owner != nullptr ? platform::FrameRect(*owner).GetPosition() : wxDefaultPosition,
              owner != nullptr ? platform::FrameRect(*owner).GetSize() : wxDefaultSize,
              ResultWindowStyle(owner)),
      m_pMainFrame(owner),
      m_nDestroyedMessage(destroyedMessage),
      m_nClosedMessage(closedMessage) {
  SetIcon(ProgramIcon(icon));
  Bind(EVT_WINDOW_MESSAGE, &CResultWindowHost::OnWindowMessage, this);
  Bind(wxEVT_CLOSE_WINDOW, &CResultWindowHost::OnClose, this);
  Bind(wxEVT_SIZE, &CResultWindowHost::OnSize, this);
  Bind(wxEVT_CHAR_HOOK, &CResultWindowHost::OnCharHook, this);
}

void CResultWindowHost::OnWindowMessage(WindowMessageEvent& event) {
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
    default:
      // Messages OnOtherMessage does not take are skipped, so other handlers still see them.
      if (!OnOtherMessage(event)) event.Skip();
      return;
  }
  // Only a message handled here gets a result of 1.
  event.SetResult(1);
}

void CResultWindowHost::OnClose(wxCloseEvent&) {
  // Guards against a second close event while the first is still in progress.
  if (m_bClosing) return;
  m_bClosing = true;
  // From here on nothing of the result is shown: the main frame frees it on the report.
  m_bReady = false;
  OnClosing();
  Hide();
  SendWindowMessage(m_pMainFrame, m_nDestroyedMessage);
  // wxWidgets deletes a top-level window later, at idle time, so the frame still exists while the
  // close handler returns.
  Destroy();
}

void CResultWindowHost::CloseResult() {
  // Taken before Close, so the report does not read a member of the frame being destroyed; the
  // main frame gets the destroyed message first, then the closed one.
  wxWindow* mainFrame = m_pMainFrame;
  Close(true);
  SendWindowMessage(mainFrame, m_nClosedMessage);
}

wxWindow* CResultWindowHost::CreateBand() {
  // A panel passes Tab on through the bar's and the sort panel's controls; a plain window
  // took the focus itself, where no key reached a control any more.
  m_pBand = new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(GetClientSize().GetWidth(), 0));
  m_pBand->SetBackgroundStyle(wxBG_STYLE_PAINT);
  // The host paints the panel, so the band's look can read the host's state.
  m_pBand->Bind(wxEVT_PAINT, &CResultWindowHost::OnPaintBand, this);
  return m_pBand;
}

void CResultWindowHost::PlaceBand(wxWindow* bar, const wxPoint& barPosition, wxWindow* sortPanel,
                                  const wxPoint& sortPanelPosition, int minimumHeight) {
  m_pBar = bar;
  m_pSortPanel = sortPanel;
  m_barPosition = barPosition;
  // The sort panel sits at least kBandGap below the bar: a bar at y 2 and 24 high puts it at y 30
  // or lower.
  m_sortPanelPosition =
      wxPoint(sortPanelPosition.x,
              std::max(sortPanelPosition.y, barPosition.y + bar->GetSize().GetHeight() + kBandGap));
  // A sort panel at y 30 and 40 high gives 74 plus kBandEdgeLines, unless minimumHeight is larger.
  m_nBandHeight = std::max(minimumHeight, m_sortPanelPosition.y + sortPanel->GetSize().GetHeight() +
                                              kBandGap + kBandEdgeLines);
  m_pBand->SetSize(GetClientSize().GetWidth(), m_nBandHeight);
  PlacePanels();
}

void CResultWindowHost::SetTableWindow(CScrolledCanvasWindow* table) {
  m_pTable = table;
  // Placed below the band; its real size comes from LayOut on a size event or from SizeToContent.
  m_pTable->SetSize(0, m_nBandHeight, 100, 100);
  // Set before PlaceWindow, so the size events it causes already lay the window out.
  m_bReady = true;
  const wxWindow* limit = m_pMainFrame != nullptr ? m_pMainFrame : this;
  // The placement rectangle covers the main frame, or this frame when there is no main frame, at
  // the largest content size.
  PlaceWindow(*this, limit, [this, limit](const wxSize&, const wxSize& frame) {
    return RectCovering(*limit, LargestSize(frame));
  });
}

void CResultWindowHost::OnContentHScroll(int offset) {
  m_nOffset = offset;
  PlacePanels();
  m_pBand->Refresh();
}

void CResultWindowHost::PlacePanels() {
  // The offset moves the panels left with the content: bar x 10 and offset 50 give x -40.
  m_pBar->Move(m_barPosition.x - m_nOffset, m_barPosition.y);
  m_pSortPanel->Move(m_sortPanelPosition.x - m_nOffset, m_sortPanelPosition.y);
}

void CResultWindowHost::SizeToContent() {
  // The frame's border size is the window size minus its client size.
  SetSize(RectCovering(*this, LargestSize(GetSize() - GetClientSize())));
  // A size that did not change sends no size event: the table takes the client area here.
  LayOut();
  OnTableSized();
}

wxSize CResultWindowHost::LargestSize(const wxSize& frame) {
  const wxSize content = GetContentSize();
  // The panels may reach further right than the table.
  const int bandWidth = std::max(m_barPosition.x + m_pBar->GetSize().GetWidth(),
                                 m_sortPanelPosition.x + m_pSortPanel->GetSize().GetWidth());
  // Content 600 by 300, band 80 and borders 16 by 39 give a largest size of 616 by 419, when the
  // panels reach no further than 600.
  const wxSize largest(std::max(content.GetWidth(), bandWidth) + frame.GetWidth(),
                       content.GetHeight() + frame.GetHeight() + m_nBandHeight);
  // Also the maximum size, so the user cannot drag the window larger than its content.
  SetMaxSize(largest);
  return largest;
}

void CResultWindowHost::OnTableSized() {
  const wxSize table = m_pTable->GetClientSize();
  // The scroll bars follow the table's new client size.
  m_pTable->UpdateScrollBars(table.GetWidth(), table.GetHeight());
}

void CResultWindowHost::LayOut() {
  const wxSize client = GetClientSize();
  m_pBand->SetSize(0, 0, client.GetWidth(), m_nBandHeight);
  // A client area shorter than the band gives the table a height of 0.
  m_pTable->SetSize(0, m_nBandHeight, client.GetWidth(),
                    std::max(client.GetHeight() - m_nBandHeight, 0));
}

void CResultWindowHost::OnSize(wxSizeEvent& event) {
  // Skipped so the frame's own size handling still runs.
  event.Skip();
  if (!m_bReady) return;
  LayOut();
  OnTableSized();
}

bool CResultWindowHost::ScrollByKey(int key) {
  // Before the table exists the arrow keys pass on to the focused control.
  if (m_pTable == nullptr || !m_bReady) return false;
  switch (key) {
    case WXK_LEFT:
      m_pTable->ScrollByLines(wxHORIZONTAL, -1);
      return true;
    case WXK_RIGHT:
      m_pTable->ScrollByLines(wxHORIZONTAL, 1);
      return true;
    case WXK_UP:
      m_pTable->ScrollByLines(wxVERTICAL, -1);
      return true;
    case WXK_DOWN:
      m_pTable->ScrollByLines(wxVERTICAL, 1);
      return true;
    default:
      return false;
  }
}

void CResultWindowHost::OnCharHook(wxKeyEvent& event) {
  // Keys other than the four arrows reach the focused control.
  if (!ScrollByKey(event.GetKeyCode())) event.Skip();
}

void CResultWindowHost::OnPaintBand(wxPaintEvent&) {
  wxPaintDC paintDc(m_pBand);
  const int width = m_pBand->GetClientSize().GetWidth();
  {
    platform::WxDrawingContext dc(paintDc);
    // The band's background is filled even before the window is ready; the return below then
    // leaves out the band's contents and the edge.
    dc.FillSolidRect({0, 0, width, m_nBandHeight}, g_colorBtnFace);
    if (!m_bReady) return;
    PaintBand(dc);
  }
  // The sunken edge between the band and the table.
  DrawBandEdge(paintDc, width, m_nBandHeight);
}
