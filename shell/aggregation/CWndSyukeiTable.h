#pragma once
// The scrolled table of the aggregation result window "排出・移動量 一覧": a child window with
// both scroll bars that paints the visible part of its SyukeiTableCanvas through an
// off-screen bitmap. It scrolls by its scroll bars, by lines (arrow keys and the mouse wheel,
// which its host and it turn into line scrolls) and by dragging the content with the left
// button, and reports every horizontal position to its host (WM_CONTENT_HSCROLL), which moves
// its bands with it. It has no click actions.
#include <wx/bitmap.h>
#include <wx/window.h>

class SyukeiTableCanvas;

class CWndSyukeiTable : public wxWindow {
 public:
  // A child of `host` over `canvas` (owned by the host, bound to the result).
  CWndSyukeiTable(wxWindow* host, SyukeiTableCanvas& canvas, const wxPoint& position,
                  const wxSize& size);

  // While not ready (the canvas being changed or the result going away) painting only fills
  // the background.
  void SetReady(bool ready);
  // The visible size: scroll ranges, pages and positions again, then a repaint.
  void UpdateScrollBars(int width, int height);
  // `lines` line scrolls (negative: left or up) in `orientation` (wxHORIZONTAL, wxVERTICAL).
  void ScrollByLines(int orientation, int lines);

  bool AcceptsFocus() const override { return true; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  // The canvas's position into the scroll bars; the host hears of the horizontal one.
  void ShowScrollPosition(bool horizontalChanged);

  wxWindow* m_pHost;
  SyukeiTableCanvas& m_canvas;
  wxBitmap m_bitmap;
  bool m_bReady = false;
  bool m_bDragging = false;
  wxPoint m_ptLast;
};
