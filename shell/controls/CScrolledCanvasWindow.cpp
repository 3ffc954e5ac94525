/*
 * Draws a platform::ScrolledCanvas in a child window and keeps three things in step: the canvas's
 * scroll position, the window's scroll bars, and the host's horizontal offset. Every scroll path
 * moves the canvas first, through ScrollTo or ScrollBy; those paths are scroll-bar events, the
 * wheel, line scrolls and left-button drags. ShowScrollPosition then copies the canvas's positions
 * into the bars, tells the host when the horizontal one moved, and repaints. A resize goes through
 * UpdateScrollBars, which gives the canvas its visible size before the bars are set from it.
 * Painting renders into a cached bitmap and copies it to the window; until SetReady(true) it only
 * fills the face colour.
 */
#include "shell/controls/CScrolledCanvasWindow.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/window_messages.h"

namespace {

constexpr int kWheelLines = 3;

}  // namespace

CScrolledCanvasWindow::CScrolledCanvasWindow(wxWindow* host, platform::ScrolledCanvas& canvas,
                                             const wxPoint& position, const wxSize& size)
    : wxWindow(host, wxID_ANY, position, size,
               wxHSCROLL | wxVSCROLL | wxALWAYS_SHOW_SB | wxFULL_REPAINT_ON_RESIZE),
      m_pHost(host),
      m_canvas(canvas) {
  // OnPaint covers the whole client area from its bitmap.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CScrolledCanvasWindow::OnPaint, this);
  Bind(wxEVT_SIZE, &CScrolledCanvasWindow::OnSize, this);
  // Each of these types reaches OnScroll, which acts only on the line, page and thumb ones.
  for (const auto& type :
       {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
        wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
        wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
    Bind(type, &CScrolledCanvasWindow::OnScroll, this);
  }
  Bind(wxEVT_MOUSEWHEEL, &CScrolledCanvasWindow::OnMouseWheel, this);
  Bind(wxEVT_LEFT_DOWN, &CScrolledCanvasWindow::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CScrolledCanvasWindow::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CScrolledCanvasWindow::OnMouseMove, this);
}

// The repaint makes the switch between canvas and plain fill show at once.
void CScrolledCanvasWindow::SetReady(bool ready) {
  m_bReady = ready;
  Refresh();
}

// The canvas learns the visible size before the bars read its positions, with the visible width
// and height as page sizes: a canvas 1000 high seen 300 high at position 0 gives a vertical range
// of 1000 and a thumb covering 0 to 300.
void CScrolledCanvasWindow::UpdateScrollBars(int width, int height) {
  m_canvas.SetVisibleSize(width, height);
  // A bar with nothing to scroll stays in place, disabled.
  SetScrollbar(wxVERTICAL, m_canvas.GetScrollY(), height, m_canvas.GetCanvasHeight());
  SetScrollbar(wxHORIZONTAL, m_canvas.GetScrollX(), width, m_canvas.GetCanvasWidth());
  Refresh();
}

// Only the positions change here; ranges and pages stay as UpdateScrollBars set them, and a purely
// vertical scroll never disturbs the host's band.
void CScrolledCanvasWindow::ShowScrollPosition(bool horizontalChanged) {
  SetScrollPos(wxVERTICAL, m_canvas.GetScrollY());
  SetScrollPos(wxHORIZONTAL, m_canvas.GetScrollX());
  if (horizontalChanged) {
    SendWindowMessage(m_pHost, WM_CONTENT_HSCROLL, m_canvas.GetScrollX());
  }
  Refresh();
}

// ScrollBy's result says whether the horizontal position moved, which decides whether the host is
// told.
void CScrolledCanvasWindow::ScrollByLines(int orientation, int lines) {
  const int step = lines * platform::ScrolledCanvas::kLineStep;
  ShowScrollPosition(orientation == wxHORIZONTAL ? m_canvas.ScrollBy(step, 0)
                                                 : m_canvas.ScrollBy(0, step));
}

// The new position starts from the canvas's own position, not the event's, except for the thumb.
// No bound is applied here, and the value goes to ScrollTo as is, with the other axis kept.
void CScrolledCanvasWindow::OnScroll(wxScrollWinEvent& event) {
  const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
  const int page = horizontal ? m_canvas.GetVisibleWidth() : m_canvas.GetVisibleHeight();
  int position = horizontal ? m_canvas.GetScrollX() : m_canvas.GetScrollY();
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_SCROLLWIN_LINEUP) {
    position -= platform::ScrolledCanvas::kLineStep;
  } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
    position += platform::ScrolledCanvas::kLineStep;
  } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
    position -= page;
  } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
    position += page;
  } else if (type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBRELEASE) {
    position = event.GetPosition();
  } else {
    // Other types, such as top and bottom, change nothing.
    return;
  }
  ShowScrollPosition(horizontal ? m_canvas.ScrollTo(position, m_canvas.GetScrollY())
                                : m_canvas.ScrollTo(m_canvas.GetScrollX(), position));
}

void CScrolledCanvasWindow::OnSize(wxSizeEvent& event) {
  const wxSize client = GetClientSize();
  UpdateScrollBars(client.GetWidth(), client.GetHeight());
  // The host hears the horizontal position on every resize, even unchanged, so its band is placed
  // again after the layout changes.
  SendWindowMessage(m_pHost, WM_CONTENT_HSCROLL, m_canvas.GetScrollX());
  event.Skip();
}

// The two axes take opposite signs: a vertical rotation of +120 gives ScrollByLines(wxVERTICAL,
// -3), up, while a horizontal +120 gives +3, right.
void CScrolledCanvasWindow::ScrollByWheel(int rotation, wxMouseWheelAxis axis) {
  if (axis == wxMOUSE_WHEEL_HORIZONTAL) {
    ScrollByLines(wxHORIZONTAL, rotation > 0 ? kWheelLines : -kWheelLines);
    return;
  }
  ScrollByLines(wxVERTICAL, rotation > 0 ? -kWheelLines : kWheelLines);
}

// The event is not skipped, so the wheel stops here and never reaches the parent.
void CScrolledCanvasWindow::OnMouseWheel(wxMouseEvent& event) {
  ScrollByWheel(event.GetWheelRotation(), event.GetWheelAxis());
}

// Taking focus lets the keyboard reach this window; m_ptLast anchors the drag's deltas.
void CScrolledCanvasWindow::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  m_bDragging = true;
  m_ptLast = event.GetPosition();
  SetCursor(wxCursor(wxCURSOR_CLOSED_HAND));
}

void CScrolledCanvasWindow::OnLeftUp(wxMouseEvent&) {
  m_bDragging = false;
  SetCursor(wxCursor(wxCURSOR_OPEN_HAND));
}

// A release outside the window is not seen by OnLeftUp, so a move without the left button ends the
// drag here.
void CScrolledCanvasWindow::OnMouseMove(wxMouseEvent& event) {
  // The content follows the hand while the left button alone is held.
  const bool leftAlone = event.LeftIsDown() && !event.MiddleIsDown() && !event.RightIsDown() &&
                         !event.ShiftDown() && !event.ControlDown();
  if (!leftAlone) {
    m_bDragging = false;
    SetCursor(wxCursor(wxCURSOR_OPEN_HAND));
    return;
  }
  // A press that began elsewhere leaves m_bDragging false, so its moves scroll nothing.
  if (!m_bDragging) return;
  SetCursor(wxCursor(wxCURSOR_CLOSED_HAND));
  const wxPoint point = event.GetPosition();
  // Last position minus new position: dragging from x 100 to x 115 gives ScrollBy(-15, 0), so the
  // content moves right with the hand.
  const bool horizontalChanged =
      m_canvas.ScrollBy(m_ptLast.x - point.x, m_ptLast.y - point.y);
  m_ptLast = point;
  ShowScrollPosition(horizontalChanged);
}

void CScrolledCanvasWindow::OnPaint(wxPaintEvent&) {
  // The paint DC is created before any early return, as a wxWidgets paint handler requires.
  wxPaintDC paintDc(this);
  const wxSize client = GetClientSize();
  if (client.GetWidth() <= 0 || client.GetHeight() <= 0) return;
  // The bitmap is rebuilt only when the client size changes, otherwise reused.
  if (!m_bitmap.IsOk() || m_bitmap.GetSize() != client) {
    m_bitmap = wxBitmap(client, 24);
  }
  {
    wxMemoryDC memory(m_bitmap);
    platform::WxDrawingContext dc(memory);
    if (m_bReady) {
      m_canvas.Draw(dc);
    } else {
      dc.FillSolidRect({0, 0, client.GetWidth(), client.GetHeight()}, g_colorBtnFace);
    }
  }
  paintDc.DrawBitmap(m_bitmap, 0, 0);
}
