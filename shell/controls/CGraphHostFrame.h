#pragma once
// What the graph windows "排出・移動量 グラフ" of the aggregation and of the comparison share:
// a top-level window with a band of 120 pixels at the top (the result's two titles and the
// button band CDlgCPanelGraphTop: 閉じる, 印刷, ファイル出力) over a scrolled canvas window.
// It turns the buttons into CloseGraph, PrintGraph and OutputGraphFiles, scrolls the canvas by
// arrow keys and by the mouse wheel turned over the canvas (a turn over the band scrolls
// nothing), keeps the titles and the buttons in step with horizontal scrolling and sizes
// itself to its content. When it goes, its owner hears WM_GRAPH_CLOSED once.
#include <string>

#include <wx/frame.h>
#include <wx/weakref.h>

#include "platform/drawing.h"

class CDlgCPanelGraphTop;
class CScrolledCanvasWindow;
class WindowMessageEvent;

class CGraphHostFrame : public wxFrame {
 public:
  static constexpr int kBandHeight = 120;

  CDlgCPanelGraphTop* GetButtonBand() const { return m_pPanel; }

  // ---- the buttons ------------------------------------------------------------------------
  void CloseGraph();
  virtual void PrintGraph() = 0;
  virtual void OutputGraphFiles() = 0;

  // Tells the owner that the window goes (WM_GRAPH_CLOSED, once), then destroys it.
  bool Destroy() override;

 protected:
  // Titled "排出・移動量 グラフ" at `mainFrame`'s top-left corner, 100 x 100 until sized.
  CGraphHostFrame(wxWindow* mainFrame, long style);

  // Once, with the model bound: `owner` gets the reports; the band's buttons and `canvas` (a
  // child of this window over the model) below it.
  void SetupHost(wxWindow* owner, CScrolledCanvasWindow* canvas);
  // Shrinks the window to `content` (the canvas's) and the band, never beyond the frame of
  // `limit` (this window or the main frame), at its top-left on the screen; the canvas takes
  // the client area below the band.
  void SizeToContent(const wxWindow& limit, platform::Size content);
  // Places the window, before it is shown, so over the main frame (over itself without one).
  void SizeOverMainFrame(platform::Size content);
  wxWindow* GetOwnerWindow() const { return m_pOwner.get(); }
  wxWindow* GetMainFrame() const { return m_pMainFrame; }
  bool IsReady() const { return m_bReady; }
  // The two titles the band shows.
  virtual std::string GetTitle1() const = 0;
  virtual std::string GetTitle2() const = 0;

 private:
  // The window's rectangle for `content` with a frame of `frame` across and down, as
  // SizeToContent places it; the largest size the window may take is set to fit the content.
  wxRect RectForContent(const wxWindow& limit, platform::Size content, const wxSize& frame);
  void OnWindowMessage(WindowMessageEvent& event);
  // Arrow keys scroll the canvas by a line; true when the key was one of them.
  bool ScrollByKey(int key);
  void OnCharHook(wxKeyEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void PlacePanel();
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  // Null once the owner has gone.
  wxWeakRef<wxWindow> m_pOwner;
  wxWindow* m_pMainFrame;
  CDlgCPanelGraphTop* m_pPanel = nullptr;
  CScrolledCanvasWindow* m_pCanvas = nullptr;
  wxPoint m_ptPanel;
  int m_nOffset = 0;  // the canvas's horizontal scroll position
  bool m_bReady = false;
  bool m_bClosedSent = false;
};
