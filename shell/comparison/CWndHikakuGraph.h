#pragma once
// The scrolled canvas of the comparison graph window "排出・移動量 グラフ": a child window with
// both scroll bars that paints the visible part of the year-trend graph (CHikakuGraphModel)
// through an off-screen bitmap. It scrolls by its scroll bars, by lines (arrow keys and the
// mouse wheel) and by dragging the content with the left button, and reports every
// horizontal position to its host (WM_CONTENT_HSCROLL). A right click on the graph offers
// "このグラフをクリップボードへコピー"; it writes the graph as an image file for its host.
#include <filesystem>
#include <vector>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "comparison/CHikakuGraphModel.h"

class CVelmoraData;
struct COutputSettings;

class CWndHikakuGraph : public wxWindow {
 public:
  // How an image file came out.
  enum ESaveResult { SAVE_WRITTEN, SAVE_TOO_LARGE, SAVE_FAILED };

  CWndHikakuGraph(wxWindow* host, const wxPoint& position, const wxSize& size);

  // Binds the graph to the compared pages' stores (the page holding the result first) and
  // shows its first `rowCount` rows.
  void SetupGraph(const std::vector<CVelmoraData*>& pages, int rowCount);
  // A new number of rows shown; both scroll positions return to 0.
  void SetBarCount(int rowCount);
  // The visible size: scroll ranges, pages and positions again, then a repaint.
  void UpdateScrollBars(int width, int height);
  // `lines` line scrolls of 10 pixels (negative: left or up) in `orientation`.
  void ScrollByLines(int orientation, int lines);

  // The graph as a bitmap on the clipboard. False when it could not be put there.
  bool CopyToClipboard();
  // The graph under the result's titles as "<time stamp>_<title>グラフ.bmp" (or ".jpg") in
  // `folder`; `written` gets the path.
  ESaveResult SaveGraphFile(const std::filesystem::path& folder, std::filesystem::path& written);
  // The print request of the graph (kind 17).
  void GetPrintInfo(COutputSettings& settings) const;

  const CHikakuGraphModel& GetModel() const { return m_model; }
  // The canvas and 20 pixels: the size the host shrinks itself to.
  wxSize GetContentSize() const;
  wxPoint GetScrollPosition() const { return {m_nScrollX, m_nScrollY}; }

  bool AcceptsFocus() const override { return true; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  // Moves to a position kept inside the canvas and shows it; the host hears of a horizontal
  // change.
  void ScrollTo(int x, int y);

  wxWindow* m_pHost;
  CHikakuGraphModel m_model;
  wxBitmap m_bitmap;
  bool m_bReady = false;
  int m_nScrollX = 0;
  int m_nScrollY = 0;
  bool m_bDragging = false;
  wxPoint m_ptLast;
};
