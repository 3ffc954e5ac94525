#pragma once
// The graph window "排出・移動量 グラフ" of an aggregation result: a top-level window owned by
// the main frame, opened by the result window's グラフ表示. A band of 120 pixels at the top
// shows the result's two titles and the button band (CDlgCPanelGraphTop, dialog 172: 閉じる,
// 印刷, ファイル出力); below it the graphs of the result's kind (CWndSyukeiGraph over
// CSyukeiGraphModel). Arrow keys and the mouse wheel scroll the graphs; the titles and the
// buttons follow their horizontal scrolling.
//
// Reports to its owner (the result window), all sent: WM_PRINT_SYUKEI_GRAPH (印刷; the owner
// passes it on to the main frame, which reads GetPrintInfo) and WM_GRAPH_CLOSED once, when the
// window goes, however it is closed.
#include <filesystem>

#include <wx/frame.h>

#include "aggregation/CSyukeiGraphModel.h"

class CDlgCPanelGraphTop;
class CTotalDataSyukei;
class CWndSyukeiGraph;
class WindowMessageEvent;
struct COutputSettings;

class CWndSyukeiGraphSplit : public wxFrame {
 public:
  static constexpr int kBandHeight = 120;

  // Creates the window over `mainFrame`, at its top-left corner.
  explicit CWndSyukeiGraphSplit(wxWindow* mainFrame);

  // Once, right after construction: `owner` gets the reports; the graphs of `result` (owned
  // by the store, alive while the owner is) show `barCount` items each. The window fits
  // itself to its content within the main frame's rectangle and shows.
  void SetupGraph(wxWindow* owner, CTotalDataSyukei& result, int barCount);
  // The owner's top N changed: the graphs are laid out again from the top left.
  void SetDisplayCount(int count);

  // The print request of the graphs (kind 13, 14 or 15).
  void GetPrintInfo(COutputSettings& settings) const { m_model.GetPrintInfo(settings); }
  CWndSyukeiGraph* GetGraphWindow() const { return m_pGraph; }
  CDlgCPanelGraphTop* GetButtonBand() const { return m_pPanel; }
  const CSyukeiGraphModel& GetModel() const { return m_model; }

  // ---- the buttons ------------------------------------------------------------------------
  void CloseGraph();
  void PrintGraph();
  // ファイル出力: the output dialog in graph mode, the title check, the write test of the
  // folder, one image per area and the message of how it went.
  void OutputGraphFiles();

 protected:
  // The output dialog (its folder and BMP or JPEG); false when cancelled. Tests answer it.
  virtual bool AskOutput(const std::string& description, std::filesystem::path& folder,
                         int& format);

 private:
  void OnWindowMessage(WindowMessageEvent& event);
  // Arrow keys scroll the graphs by a line; true when the key was one of them.
  bool ScrollByKey(int key);
  void PlacePanel();
  // The window within the main frame's (`useFrameRect`) or its own rectangle, never larger
  // than the content; the graphs take the client area below the band.
  void SizeToContent(bool useFrameRect);
  void OnSize(wxSizeEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnPaintBand(wxPaintEvent& event);

  wxWindow* m_pMainFrame;
  wxWindow* m_pOwner = nullptr;
  CTotalDataSyukei* m_pResult = nullptr;
  CSyukeiGraphModel m_model;
  wxWindow* m_pBand = nullptr;
  CDlgCPanelGraphTop* m_pPanel = nullptr;
  CWndSyukeiGraph* m_pGraph = nullptr;
  int m_nPanelX = 0;
  int m_nOffset = 0;  // the graphs' horizontal scroll position
  bool m_bReady = false;
  bool m_bClosing = false;
};
