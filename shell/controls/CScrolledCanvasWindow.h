#pragma once
// The window of a scrolled canvas (platform::ScrolledCanvas): a child with both scroll bars
// that paints the visible part through an off-screen bitmap. It scrolls by its scroll bars, by
// lines (10 pixels; the mouse wheel gives three a notch, the host turns arrow keys into them)
// and by dragging the content with the left button alone, and reports every horizontal
// position to its host (WM_CONTENT_HSCROLL), which moves its bands with it.
#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/window.h>

#include "platform/ScrolledCanvas.h"

class CScrolledCanvasWindow : public wxWindow {
 public:
  // A child of `host` over `canvas` (owned by the host and outliving the window).
  CScrolledCanvasWindow(wxWindow* host, platform::ScrolledCanvas& canvas,
                        const wxPoint& position, const wxSize& size);

  // While not ready (the canvas being changed or the result going away) painting only fills
  // the background.
  void SetReady(bool ready);
  // The visible size: scroll ranges, pages and positions again, then a repaint.
  void UpdateScrollBars(int width, int height);
  // `lines` line scrolls (negative: left or up) in `orientation` (wxHORIZONTAL, wxVERTICAL).
  void ScrollByLines(int orientation, int lines);
  // A turn of the mouse wheel by `rotation` about `axis`, whatever the size of the turn:
  // three lines up (positive) or down; a sideways swipe (horizontal axis) three lines right
  // (positive) or left.
  void ScrollByWheel(int rotation, wxMouseWheelAxis axis);

  bool AcceptsFocus() const override { return true; }

 protected:
  wxWindow* GetHost() const { return m_pHost; }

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
  platform::ScrolledCanvas& m_canvas;
  wxBitmap m_bitmap;
  bool m_bReady = false;
  bool m_bDragging = false;
  wxPoint m_ptLast;
};
