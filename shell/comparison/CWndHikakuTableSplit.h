#pragma once
// The comparison result window "経年比較" ("増減比較" for an increase/decrease comparison): a
// top-level window owned by the main frame over the compared pages' result. A band at the top
// holds the table's title, the button bar (CDlgCPanelHikakuTop: 戻る, グラフ表示, 印刷,
// ファイル出力) and the sort panel of the table's kind (CDlgCPanelHikakuSort: the header of the
// table's columns, their sort buttons and the top N); below it the table (CWndHikakuTable)
// shows the blocks of a HikakuTableSet; the band moves with it (CResultWindowHost).
//
// Reports to the main frame, all sent: WM_PRINT_HIKAKU_TABLE (印刷), WM_SHOW_JIGYOSYO (a
// facility name clicked), WM_HIKAKU_TABLE_DESTROYED when the window goes (the frame frees the
// results then; the graph window of the result goes first) and, after 戻る has closed the
// window, WM_HIKAKU_TABLE_CLOSED.
#include <filesystem>
#include <string>
#include <vector>

#include <wx/weakref.h>

#include "comparison/HikakuTableSet.h"
#include "shell/controls/CResultWindowHost.h"

class CDlgCPanelHikakuSort;
class CDlgCPanelHikakuTop;
class CVelmoraData;
class CWndHikakuGraphSplit;
class CWndHikakuTable;
class WindowMessageEvent;

class CWndHikakuTableSplit : public CResultWindowHost {
 public:
  // Creates the window over `owner` (the main frame, which receives its reports), on the
  // owner's rectangle.
  explicit CWndHikakuTableSplit(wxWindow* owner);

  // Once, right after construction: the band and the table over the result of `pages` (the
  // compared pages' stores, the current page first; the result lives in the first one until
  // WM_HIKAKU_TABLE_DESTROYED has been handled); the window fits itself to the content within
  // the main frame's rectangle and shows.
  void SetupResult(const std::vector<CVelmoraData*>& pages);

  const HikakuTableSet& GetTable() const { return m_table; }
  CWndHikakuGraphSplit* GetGraph() const { return m_pGraph.get(); }
  CWndHikakuTable* GetTableWindow() const { return m_pTableWindow; }
  CDlgCPanelHikakuTop* GetButtonBar() const { return m_pBar; }
  CDlgCPanelHikakuSort* GetSortPanel() const { return m_pSortPanel; }
  // The title drawn in the band.
  const std::string& GetTableTitle() const { return m_strTitle; }

  // ---- the buttons of the bar (戻る: CloseResult) ------------------------------------------
  // グラフ表示: the year-trend graph of the result (one at a time; a second press raises it).
  void ShowGraph();
  void PrintTable();
  // ファイル出力: the output dialog, the write test of its folder and the table's files.
  void OutputFiles();

 protected:
  wxSize GetContentSize() const override;
  // The table's scroll bars, and its position for the band.
  void OnTableSized() override;
  // The table's title.
  void PaintBand(platform::DrawingContext& dc) override;

  void OnPanelCommand(int id) override;
  // The sort panel's column `key`, +1 ascending or -1 descending.
  void OnSort(int direction, int key) override;
  void OnDisplayCount(int count) override;
  // The panels' keys, the graph window's print request.
  bool OnOtherMessage(WindowMessageEvent& event) override;
  void OnClosing() override;

 private:
  void CreatePanels();

  std::vector<CVelmoraData*> m_pages;
  wxWeakRef<CWndHikakuGraphSplit> m_pGraph;
  HikakuTableSet m_table;
  std::string m_strTitle;
  CDlgCPanelHikakuTop* m_pBar = nullptr;
  CDlgCPanelHikakuSort* m_pSortPanel = nullptr;
  CWndHikakuTable* m_pTableWindow = nullptr;
};
