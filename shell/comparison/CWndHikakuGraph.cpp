#include "shell/comparison/CWndHikakuGraph.h"

#include <algorithm>
#include <new>

#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "datastore/helpers/number_helpers.h"
#include "output/export/graph_image_file.h"
#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_drawn_bitmap.h"
#include "platform/wx_rgb_image.h"
#include "resources/menus.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/command_ids.h"
#include "shell/app/menu_building.h"
#include "shell/app/window_messages.h"

namespace {

constexpr int kLineStep = 10;
constexpr int kWheelLines = 3;

}  // namespace

CWndHikakuGraph::CWndHikakuGraph(wxWindow* host, const wxPoint& position, const wxSize& size)
    : wxWindow(host, wxID_ANY, position, size,
               wxHSCROLL | wxVSCROLL | wxALWAYS_SHOW_SB | wxFULL_REPAINT_ON_RESIZE),
      m_pHost(host) {
  // OnPaint covers the whole client area from its bitmap.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CWndHikakuGraph::OnPaint, this);
  Bind(wxEVT_SIZE, &CWndHikakuGraph::OnSize, this);
  for (const wxEventType type :
       {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
        wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
        wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
    Bind(wxEventTypeTag<wxScrollWinEvent>(type), &CWndHikakuGraph::OnScroll, this);
  }
  Bind(wxEVT_MOUSEWHEEL, &CWndHikakuGraph::OnMouseWheel, this);
  Bind(wxEVT_LEFT_DOWN, &CWndHikakuGraph::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CWndHikakuGraph::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CWndHikakuGraph::OnMouseMove, this);
  Bind(wxEVT_RIGHT_DOWN, &CWndHikakuGraph::OnRightDown, this);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { CopyToClipboard(); },
      MenuItemIdOf(ID_GRAPH_COPY));
}

void CWndHikakuGraph::SetupGraph(const std::vector<CVelmoraData*>& pages, int rowCount) {
  m_model.SetResult(pages, rowCount);
  m_bReady = true;
  Refresh();
}

void CWndHikakuGraph::SetBarCount(int rowCount) {
  m_bReady = false;
  m_model.SetBarCount(rowCount);
  m_nScrollX = 0;
  m_nScrollY = 0;
  m_bReady = true;
  const wxSize client = GetClientSize();
  UpdateScrollBars(client.GetWidth(), client.GetHeight());
}

wxSize CWndHikakuGraph::GetContentSize() const {
  const platform::Size content = m_model.GetContentSize();
  return {content.width, content.height};
}

void CWndHikakuGraph::UpdateScrollBars(int width, int height) {
  const platform::Size canvas = m_model.GetCanvasSize();
  // Positions stay inside the canvas for the new visible size.
  m_nScrollX = std::clamp(m_nScrollX, 0, std::max(canvas.width - width, 0));
  m_nScrollY = std::clamp(m_nScrollY, 0, std::max(canvas.height - height, 0));
  SetScrollbar(wxVERTICAL, m_nScrollY, height, canvas.height);
  SetScrollbar(wxHORIZONTAL, m_nScrollX, width, canvas.width);
  Refresh();
}

void CWndHikakuGraph::ScrollTo(int x, int y) {
  const platform::Size canvas = m_model.GetCanvasSize();
  const wxSize client = GetClientSize();
  const int oldX = m_nScrollX;
  m_nScrollX = std::clamp(x, 0, std::max(canvas.width - client.GetWidth(), 0));
  m_nScrollY = std::clamp(y, 0, std::max(canvas.height - client.GetHeight(), 0));
  SetScrollPos(wxHORIZONTAL, m_nScrollX);
  SetScrollPos(wxVERTICAL, m_nScrollY);
  if (m_nScrollX != oldX) {
    SendWindowMessage(m_pHost, WM_CONTENT_HSCROLL, m_nScrollX);
  }
  Refresh();
}

void CWndHikakuGraph::ScrollByLines(int orientation, int lines) {
  const int step = lines * kLineStep;
  if (orientation == wxHORIZONTAL) {
    ScrollTo(m_nScrollX + step, m_nScrollY);
  } else {
    ScrollTo(m_nScrollX, m_nScrollY + step);
  }
}

void CWndHikakuGraph::OnScroll(wxScrollWinEvent& event) {
  const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
  const wxSize client = GetClientSize();
  const int page = horizontal ? client.GetWidth() : client.GetHeight();
  int position = horizontal ? m_nScrollX : m_nScrollY;
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_SCROLLWIN_LINEUP) {
    position -= kLineStep;
  } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
    position += kLineStep;
  } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
    position -= page;
  } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
    position += page;
  } else if (type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBRELEASE) {
    position = event.GetPosition();
  } else {
    return;
  }
  if (horizontal) {
    ScrollTo(position, m_nScrollY);
  } else {
    ScrollTo(m_nScrollX, position);
  }
}

void CWndHikakuGraph::OnSize(wxSizeEvent& event) {
  const wxSize client = GetClientSize();
  UpdateScrollBars(client.GetWidth(), client.GetHeight());
  SendWindowMessage(m_pHost, WM_CONTENT_HSCROLL, m_nScrollX);
  event.Skip();
}

void CWndHikakuGraph::OnMouseWheel(wxMouseEvent& event) {
  // Three lines a notch, whatever the size of the turn.
  ScrollByLines(wxVERTICAL, event.GetWheelRotation() > 0 ? -kWheelLines : kWheelLines);
}

void CWndHikakuGraph::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  m_bDragging = true;
  m_ptLast = event.GetPosition();
  SetCursor(wxCursor(wxCURSOR_CLOSED_HAND));
}

void CWndHikakuGraph::OnLeftUp(wxMouseEvent&) {
  m_bDragging = false;
  SetCursor(wxCursor(wxCURSOR_OPEN_HAND));
}

void CWndHikakuGraph::OnMouseMove(wxMouseEvent& event) {
  // The content follows the hand while the left button alone is held.
  const bool leftAlone = event.LeftIsDown() && !event.MiddleIsDown() && !event.RightIsDown() &&
                         !event.ShiftDown() && !event.ControlDown();
  if (!leftAlone) {
    m_bDragging = false;
    SetCursor(wxCursor(wxCURSOR_OPEN_HAND));
    return;
  }
  if (!m_bDragging) return;
  const wxPoint point = event.GetPosition();
  ScrollTo(m_nScrollX + m_ptLast.x - point.x, m_nScrollY + m_ptLast.y - point.y);
  m_ptLast = point;
}

void CWndHikakuGraph::OnRightDown(wxMouseEvent& event) {
  const wxPoint point = event.GetPosition();
  if (m_bReady && m_model.HitTest({m_nScrollX, m_nScrollY}, {point.x, point.y})) {
    const std::unique_ptr<wxMenu> menu = BuildPopupMenu(MENU_GRAPH);
    if (menu) PopupMenu(menu.get(), point);
  }
  event.Skip();
}

bool CWndHikakuGraph::CopyToClipboard() {
  if (!m_model.CanMakeImage()) return false;
  const wxBitmap bitmap = platform::DrawnBitmap(
      m_model.GetClipboardSize(), [this](platform::DrawingContext& dc) { m_model.DrawClipboard(dc); });
  wxClipboardLocker locker;
  if (!locker) return false;
  const bool copied = wxTheClipboard->SetData(new wxBitmapDataObject(bitmap));
  Refresh();
  return copied;
}

CWndHikakuGraph::ESaveResult CWndHikakuGraph::SaveGraphFile(const std::filesystem::path& folder,
                                                            std::filesystem::path& written) {
  written = m_model.GetImagePath(folder, GetTimeStamp());
  if (!m_model.CanMakeImage()) return SAVE_TOO_LARGE;
  platform::RgbImage image;
  try {
    image = platform::RgbImageOf(platform::DrawnBitmap(
        m_model.GetImageSize(), [this](platform::DrawingContext& dc) { m_model.DrawImage(dc); }));
  } catch (const std::bad_alloc&) {
    return SAVE_TOO_LARGE;
  }
  if (image.pixels.empty()) return SAVE_TOO_LARGE;
  return WriteGraphImageFile(image, written) ? SAVE_WRITTEN : SAVE_FAILED;
}

void CWndHikakuGraph::GetPrintInfo(COutputSettings& settings) const {
  m_model.GetPrintInfo(settings);
}

void CWndHikakuGraph::OnPaint(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  const wxSize client = GetClientSize();
  if (client.GetWidth() <= 0 || client.GetHeight() <= 0) return;
  if (!m_bitmap.IsOk() || m_bitmap.GetSize() != client) {
    m_bitmap = wxBitmap(client, 24);
  }
  {
    wxMemoryDC memory(m_bitmap);
    platform::WxDrawingContext dc(memory);
    if (m_bReady) {
      m_model.DrawVisible(dc, {m_nScrollX, m_nScrollY}, {client.GetWidth(), client.GetHeight()});
    } else {
      dc.FillSolidRect({0, 0, client.GetWidth(), client.GetHeight()}, g_colorBtnFace);
    }
  }
  paintDc.DrawBitmap(m_bitmap, 0, 0);
}
