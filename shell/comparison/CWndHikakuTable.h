#pragma once
// The scrolled table of the comparison result window "経年比較": the shared scrolled canvas
// window over the result's HikakuTableSet (the header and the blocks meeting the visible part,
// through an off-screen bitmap; scroll bars, lines, wheel and dragging; every horizontal
// position reported to the host). A click on a facility name asks the main frame for that
// facility's details (WM_SHOW_JIGYOSYO); anywhere else it starts a drag.
#include "shell/controls/CScrolledCanvasWindow.h"

class HikakuTableSet;

class CWndHikakuTable : public CScrolledCanvasWindow {
 public:
  // A child of `host` over `table` (owned by the host); `mainFrame` hears of facility clicks.
  CWndHikakuTable(wxWindow* host, wxWindow* mainFrame, HikakuTableSet& table);

  // While not ready (the table being changed or the result going away) painting only fills
  // the background and clicks find no facility.
  void SetReady(bool ready);
  // The canvas size again (after a sort or a new top N): scroll bars and a repaint.
  void UpdateContentSize();
  // The result row under a point of the window (client coordinates), or -1.
  int RowAt(const wxPoint& point);

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  // Only a facility comparison links its rows to the facility's details.
  bool HasLinks() const;

  wxWindow* m_pMainFrame;
  HikakuTableSet& m_table;
  bool m_bReady = false;
};
