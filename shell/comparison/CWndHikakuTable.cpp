#include "shell/comparison/CWndHikakuTable.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/HikakuTableSet.h"
#include "comparison/hikaku_kinds.h"
#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/window_messages.h"

namespace {

constexpr int kScrollStep = CTotalTableHikaku::kRowHeight;

}  // namespace

CWndHikakuTable::CWndHikakuTable(wxWindow* host, wxWindow* mainFrame, HikakuTableSet& table)
    : wxScrolledCanvas(host, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxALWAYS_SHOW_SB),
      m_pMainFrame(mainFrame),
      m_table(table) {
  // OnPaint covers the whole client area from its bitmap.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetScrollRate(kScrollStep, kScrollStep);
  Bind(wxEVT_PAINT, &CWndHikakuTable::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CWndHikakuTable::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CWndHikakuTable::OnMouseMove, this);
}

void CWndHikakuTable::SetReady(bool ready) {
  m_bReady = ready;
  Refresh();
}

void CWndHikakuTable::UpdateContentSize() {
  const platform::Size content = m_table.GetContentSize();
  SetVirtualSize(content.width, content.height);
  Refresh();
}

int CWndHikakuTable::RowAt(const wxPoint& point) {
  if (!m_bReady) return -1;
  const wxPoint content = CalcUnscrolledPosition(point);
  wxClientDC client(this);
  platform::WxDrawingContext dc(client);
  return m_table.HitFacility(dc, {content.x, content.y});
}

void CWndHikakuTable::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  const int row = RowAt(event.GetPosition());
  // Only a facility comparison links its rows to the facility's details.
  if (row < 0 || m_table.GetKind() == HIKAKU_PAIR) return;
  SendWindowMessage(m_pMainFrame, WM_SHOW_JIGYOSYO, m_table.Result().Row(row).m_nKey);
}

void CWndHikakuTable::OnMouseMove(wxMouseEvent& event) {
  const bool onLink = m_table.GetKind() != HIKAKU_PAIR && RowAt(event.GetPosition()) >= 0;
  SetCursor(wxCursor(onLink ? wxCURSOR_HAND : wxCURSOR_ARROW));
}

void CWndHikakuTable::OnPaint(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  const wxSize client = GetClientSize();
  if (client.GetWidth() <= 0 || client.GetHeight() <= 0) return;
  if (!m_bitmap.IsOk() || m_bitmap.GetSize() != client) m_bitmap = wxBitmap(client, 24);
  {
    wxMemoryDC memory(m_bitmap);
    platform::WxDrawingContext dc(memory);
    dc.FillSolidRect({0, 0, client.GetWidth(), client.GetHeight()}, g_colorBtnFace);
    if (m_bReady) {
      const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
      m_table.Draw(dc, {origin.x, origin.y, origin.x + client.GetWidth(),
                        origin.y + client.GetHeight()});
    }
  }
  paintDc.DrawBitmap(m_bitmap, 0, 0);
}
