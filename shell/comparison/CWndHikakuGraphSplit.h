#pragma once
// The comparison graph window "排出・移動量 グラフ": a top-level window owned by the main frame
// with a band of 120 pixels at the top (the result's two titles and the buttons 閉じる, 印刷
// and ファイル出力) over the scrolled year-trend graph (CWndHikakuGraph). It scrolls the graph
// by arrow keys, keeps its buttons in step with horizontal scrolling, sizes itself to its
// content and tells its owner when it goes (WM_GRAPH_CLOSED) and when its graph is to be
// printed (WM_PRINT_HIKAKU_GRAPH, wParam the window; the receiver asks GetPrintInfo).
//
// The result window opens it from its button "グラフ表示" with Open and, while it is open,
// hands it every new number of rows shown (SetDisplayCount). It destroys itself when closed.
#include <vector>

#include <wx/frame.h>
#include <wx/weakref.h>

class CDlgCPanelGraphTop;
class CTotalDataHikaku;
class CVelmoraData;
class CWndHikakuGraph;
struct COutputSettings;

class CWndHikakuGraphSplit : public wxFrame {
 public:
  static constexpr int kBandHeight = 120;

  // Opens the graph of the first `rowCount` rows of the comparison result held by the first
  // of `pages` (the compared pages' stores, as the comparison ran), at the top-left corner of
  // `mainFrame`, sized to its content within the main frame's size. `owner` gets the
  // messages; the window's parent is `mainFrame`.
  static CWndHikakuGraphSplit* Open(wxWindow* owner, wxWindow* mainFrame,
                                    const std::vector<CVelmoraData*>& pages, int rowCount);

  // A new number of rows shown: the graph is laid out again and the window sized to it.
  void SetDisplayCount(int rowCount);
  // The print request of the graph, for the main frame's preview.
  void GetPrintInfo(COutputSettings& settings) const;

  CWndHikakuGraph* GetGraphWindow() const { return m_pGraph; }
  // The store of the page that holds the comparison result.
  const CVelmoraData& GetStore() const { return *m_pStore; }

  // Tells the owner that the window goes (WM_GRAPH_CLOSED, once), then destroys it.
  bool Destroy() override;

 private:
  CWndHikakuGraphSplit(wxWindow* owner, wxWindow* mainFrame);
  void Setup(const std::vector<CVelmoraData*>& pages, int rowCount);
  // Shrinks the window to its content, never beyond `limit`'s size, at `limit`'s top-left.
  void SizeToContent(const wxRect& limit);
  void PlacePanel();
  void OnWindowMessage(class WindowMessageEvent& event);
  bool ScrollByKey(int key);
  void OnCharHook(wxKeyEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void CloseGraph();
  void Print();
  void OutputFile();
  CTotalDataHikaku& Result() const;

  // Null once the owner has gone.
  wxWeakRef<wxWindow> m_pOwner;
  wxWindow* m_pMainFrame;
  CWndHikakuGraph* m_pGraph = nullptr;
  CVelmoraData* m_pStore = nullptr;
  CDlgCPanelGraphTop* m_pPanel = nullptr;
  wxPoint m_ptPanel;
  int m_nOffset = 0;
  bool m_bReady = false;
  bool m_bClosedSent = false;
};
