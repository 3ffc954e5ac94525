#include "shell/comparison/CWndHikakuTable.h"

#include <wx/dcclient.h>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/HikakuTableSet.h"
#include "comparison/hikaku_kinds.h"
#include "platform/wx_DrawingContext.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/window_messages.h"

CWndHikakuTable::CWndHikakuTable(wxWindow* host, wxWindow* mainFrame, HikakuTableSet& table)
    : CScrolledCanvasWindow(host, table, wxDefaultPosition, wxDefaultSize),
      m_pMainFrame(mainFrame),
      m_table(table) {
  // Bound after the canvas window's own handlers, so these run first and pass on what they
  // leave (a click beside a name starts the drag).
  Bind(wxEVT_LEFT_DOWN, &CWndHikakuTable::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CWndHikakuTable::OnMouseMove, this);
}

void CWndHikakuTable::SetReady(bool ready) {
  m_bReady = ready;
  CScrolledCanvasWindow::SetReady(ready);
}

void CWndHikakuTable::UpdateContentSize() {
  const wxSize client = GetClientSize();
  UpdateScrollBars(client.GetWidth(), client.GetHeight());
  SendWindowMessage(GetHost(), WM_CONTENT_HSCROLL, m_table.GetScrollX());
}

bool CWndHikakuTable::HasLinks() const { return m_table.GetKind() != HIKAKU_PAIR; }

int CWndHikakuTable::RowAt(const wxPoint& point) {
  if (!m_bReady || !HasLinks()) return -1;
  wxClientDC client(this);
  platform::WxDrawingContext dc(client);
  return m_table.HitFacility(
      dc, {point.x + m_table.GetScrollX(), point.y + m_table.GetScrollY()});
}

void CWndHikakuTable::OnLeftDown(wxMouseEvent& event) {
  const int row = RowAt(event.GetPosition());
  if (row < 0) {
    event.Skip();
    return;
  }
  SetFocus();
  // The row's key is a record of the first compared page, whichever page is current now.
  SendWindowMessage(m_pMainFrame, WM_SHOW_JIGYOSYO, m_table.Result().Row(row).m_nKey,
                    reinterpret_cast<std::intptr_t>(&m_table.FirstPage()));
}

void CWndHikakuTable::OnMouseMove(wxMouseEvent& event) {
  if (event.LeftIsDown() || RowAt(event.GetPosition()) < 0) {
    event.Skip();
    return;
  }
  SetCursor(wxCursor(wxCURSOR_HAND));
}
