#pragma once
// The aggregation result window "排出・移動量 一覧": a top-level window owned by the main frame
// over the current page's aggregation result. A band at the top holds the button band
// (CDlgCPanelSyukeiTop: titles, 戻る, 絞込み条件表示, グラフ表示, 印刷, ファイル出力) and the sort
// band (CDlgCPanelSyukeiSort: sort buttons, top N, output columns); below it the table
// (CScrolledCanvasWindow) shows the result; the band moves with it (CResultWindowHost). The
// decisions are SyukeiResultWindowModel's.
//
// Reports to the main frame, all sent: WM_PRINT_SYUKEI_TABLE (印刷; the frame reads
// GetColumnChecks and GetPrintInfo), WM_SYUKEI_TABLE_DESTROYED when the window goes (the
// frame frees the result then; the window shows nothing of it afterwards) and, after 戻る has
// closed the window, WM_SYUKEI_TABLE_CLOSED.
#include <array>


#include "aggregation/SyukeiColumn.h"
#include "aggregation/SyukeiResultWindowModel.h"
#include "shell/controls/CResultWindowHost.h"

class CDlgCPanelSyukeiSort;
class CDlgCPanelSyukeiTop;
class CSearchItem;
class CTotalDataSyukei;
class CWndSyukeiGraphSplit;
class CScrolledCanvasWindow;
class WindowMessageEvent;
struct COutputSettings;

class CWndSyukeiTableSplit : public CResultWindowHost {
 public:
  // Creates the window over `owner` (the main frame, which receives its reports), on the
  // owner's rectangle.
  explicit CWndSyukeiTableSplit(wxWindow* owner);

  // Once, right after construction: the bands and the table over `result` (owned by the
  // store, alive until WM_SYUKEI_TABLE_DESTROYED has been handled); the window fits itself
  // to the content within the main frame's rectangle and shows.
  void SetupResult(CTotalDataSyukei& result);
  // The search condition of the page the aggregation ran on: 絞込み条件表示 shows the
  // conditions of the aggregated rows on its tables.
  void SetSearchItem(CSearchItem* item) { m_pSearchItem = item; }

  CTotalDataSyukei* GetResult() const { return m_model.GetResult(); }
  // The output columns as the sort band's checks stood at the last button pressed.
  const std::array<int, SYUKEI_COLUMN_COUNT>& GetColumnChecks() const {
    return m_model.GetColumnChecks();
  }
  // The table's print request into `settings`; returns the top N.
  int GetPrintInfo(COutputSettings& settings) const;
  CScrolledCanvasWindow* GetTable() const { return m_pTable; }
  CDlgCPanelSyukeiTop* GetButtonBand() const { return m_pBar; }
  CDlgCPanelSyukeiSort* GetSortBand() const { return m_pSortPanel; }
  const SyukeiResultWindowModel& GetModel() const { return m_model; }

  // ---- the buttons of the band (戻る: CloseResult) -----------------------------------------
  void ShowSearchConditions();
  // グラフ表示: the graph window of the result (one at a time; a second press raises it).
  void ShowGraph();
  // The open graph window, null when none is open.
  CWndSyukeiGraphSplit* GetGraphHost() const { return m_pGraphHost; }
  // 印刷: the main frame previews the table.
  void PrintTable();
  // ファイル出力: the output dialog, the write test of its folder and the result's files.
  void OutputFiles();

 protected:
  wxSize GetContentSize() const override;
  void OnPanelCommand(int id) override;
  void OnSort(int direction, int key) override;
  void OnDisplayCount(int count) override;
  // The graph window's reports.
  bool OnOtherMessage(WindowMessageEvent& event) override;
  void OnClosing() override;

 private:
  // The titles and output columns of the bands into the model.
  void TakeBandState();

  SyukeiResultWindowModel m_model;
  CSearchItem* m_pSearchItem = nullptr;
  CDlgCPanelSyukeiTop* m_pBar = nullptr;
  CDlgCPanelSyukeiSort* m_pSortPanel = nullptr;
  CScrolledCanvasWindow* m_pTable = nullptr;
  CWndSyukeiGraphSplit* m_pGraphHost = nullptr;
};
