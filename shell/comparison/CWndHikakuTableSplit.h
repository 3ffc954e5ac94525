#pragma once
// The comparison result window "経年比較": a top-level window owned by the main frame over the
// compared pages' result. A band at the top holds the buttons (戻る, グラフ表示, 印刷,
// ファイル出力), the sort (a key and 昇順 / 降順) and the top N; below it the table
// (CWndHikakuTable) shows the blocks of a HikakuTableSet.
//
// Reports to the main frame, all sent: WM_PRINT_HIKAKU_TABLE (印刷), WM_SHOW_JIGYOSYO (a
// facility name clicked), WM_HIKAKU_TABLE_DESTROYED when the window goes (the frame frees the
// results then; the graph window of the result goes first) and, after 戻る has closed the window, WM_HIKAKU_TABLE_CLOSED.
#include <filesystem>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/weakref.h>

#include "comparison/HikakuTableSet.h"

class CVelmoraData;
class CWndHikakuGraphSplit;
class CWndHikakuTable;
class WindowMessageEvent;
class wxChoice;
class wxSpinCtrl;

class CWndHikakuTableSplit : public wxFrame {
 public:
  // Creates the window over `owner` (the main frame, which receives its reports), on the
  // owner's rectangle.
  explicit CWndHikakuTableSplit(wxWindow* owner);

  // Once, right after construction: the table over the result of `pages` (the compared
  // pages' stores, the current page first; the result lives in the first one until
  // WM_HIKAKU_TABLE_DESTROYED has been handled); then the window shows.
  void SetupResult(const std::vector<CVelmoraData*>& pages);

  const HikakuTableSet& GetTable() const { return m_table; }
  CWndHikakuGraphSplit* GetGraph() const { return m_pGraph.get(); }
  CWndHikakuTable* GetTableWindow() const { return m_pTableWindow; }

  // ---- the band ----------------------------------------------------------------------------
  // 昇順 (+1) or 降順 (-1) by the sort key chosen in the band.
  void SortBy(int direction, int key);
  void SetDisplayCount(int count);
  void CloseResult();
  // グラフ表示: the year-trend graph of the result opens here.
  void ShowGraph();
  void PrintTable();
  // ファイル出力: the output dialog, the write test of its folder and the table's files.
  void OutputFiles();
  // The files as the output dialog's choice `excel` / `oneFile` asks, into `folder` (tested
  // writable); shows the completion or the failure message.
  void WriteFiles(const std::filesystem::path& folder, bool excel, bool oneFile);

 private:
  void CreateBand();
  void OnClose(wxCloseEvent& event);
  // The graph window's print request goes on to the main frame.
  void OnWindowMessage(WindowMessageEvent& event);

  std::vector<CVelmoraData*> m_pages;
  wxWeakRef<CWndHikakuGraphSplit> m_pGraph;
  wxWindow* m_pMainFrame;
  HikakuTableSet m_table;
  wxWindow* m_pBand = nullptr;
  wxChoice* m_pSortKey = nullptr;
  wxSpinCtrl* m_pTopCount = nullptr;
  CWndHikakuTable* m_pTableWindow = nullptr;
  // Cleared for good when the window closes: nothing of the result is shown afterwards.
  bool m_bReady = false;
  bool m_bClosing = false;
};
