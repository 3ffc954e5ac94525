#pragma once
// The graph window "排出・移動量 グラフ" of an aggregation result: the shared graph window
// (CGraphHostFrame) owned by the main frame, opened by the result window's グラフ表示, over the
// graphs of the result's kind (CWndSyukeiGraph over CSyukeiGraphModel). The band shows the
// result's two titles.
//
// Reports to its owner (the result window), all sent: WM_PRINT_SYUKEI_GRAPH (印刷; the owner
// passes it on to the main frame, which reads GetPrintInfo) and WM_GRAPH_CLOSED once, when the
// window goes, however it is closed.
#include <filesystem>
#include <string>

#include "aggregation/CSyukeiGraphModel.h"
#include "shell/controls/CGraphHostFrame.h"

class CTotalDataSyukei;
class CWndSyukeiGraph;
struct COutputSettings;

class CWndSyukeiGraphSplit : public CGraphHostFrame {
 public:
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
  const CSyukeiGraphModel& GetModel() const { return m_model; }

  // ---- the buttons ------------------------------------------------------------------------
  void PrintGraph() override;
  // ファイル出力: the output dialog in graph mode, the title check, the write test of the
  // folder, one image per area and the message of how it went.
  void OutputGraphFiles() override;

 protected:
  // The output dialog (its folder and BMP or JPEG); false when cancelled. Tests answer it.
  virtual bool AskOutput(const std::string& description, std::filesystem::path& folder,
                         int& format);
  std::string GetTitle1() const override;
  std::string GetTitle2() const override;

 private:
  CTotalDataSyukei* m_pResult = nullptr;
  CSyukeiGraphModel m_model;
  CWndSyukeiGraph* m_pGraph = nullptr;
};
