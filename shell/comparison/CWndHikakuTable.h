#pragma once
// The scrolled table of the comparison result window "経年比較": a child window with both
// scroll bars that paints the blocks of its HikakuTableSet meeting the visible part through an
// off-screen bitmap. A click on a facility name asks the main frame for that facility's
// details (WM_SHOW_JIGYOSYO).
#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class HikakuTableSet;

class CWndHikakuTable : public wxScrolledCanvas {
 public:
  // A child of `host` over `table` (owned by the host); `mainFrame` hears of facility clicks.
  CWndHikakuTable(wxWindow* host, wxWindow* mainFrame, HikakuTableSet& table);

  // While not ready (the table being changed or the result going away) painting only fills
  // the background.
  void SetReady(bool ready);
  // The content size again (after a sort or a new top N), then a repaint.
  void UpdateContentSize();
  // The result row under a point of the window (client coordinates), or -1.
  int RowAt(const wxPoint& point);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);

  wxWindow* m_pMainFrame;
  HikakuTableSet& m_table;
  wxBitmap m_bitmap;
  bool m_bReady = false;
};
