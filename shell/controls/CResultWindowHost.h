#pragma once
// The base of the result windows of the aggregation and the comparison: a top-level window
// owned by the main frame, on its rectangle, with a band at the top that holds a button bar
// and a sort panel over the table window below it. The band moves with the table's
// horizontal scrolling (the table reports it as WM_CONTENT_HSCROLL), so that the sort panel's
// header stays over the table's columns; arrow keys that reach the window scroll the table by
// a line; the mouse wheel scrolls the table only when turned over it (the table does that
// itself), a turn over the band scrolls nothing; the window never grows larger than the band
// and the content. The bar's buttons and the panel's requests reach the window as
// WM_CPANEL_COMMAND, WM_RESULT_SORT and WM_RESULT_COUNT while it shows its result. Closing it
// reports `destroyedMessage` to the main frame, which frees the result then; 戻る closes it
// and reports `closedMessage` after.
#include <string>

#include <wx/frame.h>

#include "platform/drawing.h"

class CScrolledCanvasWindow;
class WindowMessageEvent;

class CResultWindowHost : public wxFrame {
 public:
  // The window over `owner` (the main frame, which hears of it), on the owner's rectangle,
  // with `title` and the program icon `icon`.
  CResultWindowHost(wxWindow* owner, const std::string& title, int icon, int destroyedMessage,
                    int closedMessage);

  wxWindow* GetMainFrame() const { return m_pMainFrame; }
  // 戻る: the window closes, then the main frame hears `closedMessage`.
  void CloseResult();

 protected:
  // The band, empty, for the bar and the sort panel the window creates in it.
  wxWindow* CreateBand();
  // The bar at `barPosition` and the sort panel at `sortPanelPosition` (before horizontal
  // scrolling); a bar taller than its place pushes the sort panel down, and the band is as
  // high as it must be, at least `minimumHeight`.
  void PlaceBand(wxWindow* bar, const wxPoint& barPosition, wxWindow* sortPanel,
                 const wxPoint& sortPanelPosition, int minimumHeight);
  int GetBandHeight() const { return m_nBandHeight; }
  // The table window, a child of this window below the band; from here on the window is
  // ready, and placed to open within the main frame's rectangle.
  void SetTableWindow(CScrolledCanvasWindow* table);

  // The window within its own rectangle from its top-left corner, on the screen, never larger
  // than the band and the content; the table fills the client area below the band.
  void SizeToContent();
  // The table's horizontal scroll position, reported by the table.
  void OnContentHScroll(int offset);
  int GetOffset() const { return m_nOffset; }

  // Cleared for good when the window starts closing: nothing of the result is shown after.
  bool IsReady() const { return m_bReady; }

  // The bar's button `id`; a panel's sort request (+1 ascending or -1 descending, its key);
  // the panel's top N.
  virtual void OnPanelCommand(int id) = 0;
  virtual void OnSort(int direction, int key) = 0;
  virtual void OnDisplayCount(int count) = 0;
  // Another window message while the window shows its result; false leaves it unhandled.
  virtual bool OnOtherMessage(WindowMessageEvent& event) {
    (void)event;
    return false;
  }
  // The window starts closing: what shows the result lets go of it.
  virtual void OnClosing() = 0;

  // What the table needs to show all of its content, its scroll bars included.
  virtual wxSize GetContentSize() const = 0;
  // After the table was given its size: its scroll bars for the visible part.
  virtual void OnTableSized();
  // Draws what the window shows in the band besides its bar and panel.
  virtual void PaintBand(platform::DrawingContext& dc) { (void)dc; }
  // An arrow key scrolls the table by a line; true when the key was one.
  bool ScrollByKey(int key);

 private:
  void OnWindowMessage(WindowMessageEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnPaintBand(wxPaintEvent& event);
  void PlacePanels();
  // The band across the client width, the table below it.
  void LayOut();
  // The largest size the window may take, the band and the content in a frame of `frame`
  // across and down; set as the window's largest size.
  wxSize LargestSize(const wxSize& frame);

  wxWindow* m_pMainFrame;
  int m_nDestroyedMessage;
  int m_nClosedMessage;
  wxWindow* m_pBand = nullptr;
  wxWindow* m_pBar = nullptr;
  wxWindow* m_pSortPanel = nullptr;
  CScrolledCanvasWindow* m_pTable = nullptr;
  wxPoint m_barPosition;
  wxPoint m_sortPanelPosition;
  int m_nBandHeight = 0;
  int m_nOffset = 0;
  bool m_bReady = false;
  bool m_bClosing = false;
};
