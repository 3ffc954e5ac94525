#pragma once
// The comparison graph window "排出・移動量 グラフ": the shared graph window (CGraphHostFrame)
// owned by the main frame over the scrolled year-trend graph (CWndHikakuGraph). The band shows
// the result's title and second title. It tells its owner when it goes (WM_GRAPH_CLOSED) and
// when its graph is to be printed (WM_PRINT_HIKAKU_GRAPH, wParam the window; the receiver asks
// GetPrintInfo).
//
// The result window opens it from its button "グラフ表示" with Open and, while it is open,
// hands it every new number of rows shown (SetDisplayCount). It destroys itself when closed.
#include <string>
#include <vector>

#include "comparison/CHikakuGraphModel.h"
#include "shell/controls/CGraphHostFrame.h"

class CTotalDataHikaku;
class CVelmoraData;
class CWndHikakuGraph;
struct COutputSettings;

class CWndHikakuGraphSplit : public CGraphHostFrame {
 public:
  // Opens the graph of the first `rowCount` rows of the comparison result held by the first
  // of `pages` (the compared pages' stores, as the comparison ran), at the top-left corner of
  // `mainFrame`, sized to its content within the main frame's size. `owner` gets the
  // messages; the window's parent is `mainFrame`.
  static CWndHikakuGraphSplit* Open(wxWindow* owner, wxWindow* mainFrame,
                                    const std::vector<CVelmoraData*>& pages, int rowCount);

  // A new number of rows shown: the graph is laid out again and the window sized to it.
  void SetDisplayCount(int rowCount);
  // The print request of the graph, for the main frame's preview.
  void GetPrintInfo(COutputSettings& settings) const { m_model.GetPrintInfo(settings); }

  CWndHikakuGraph* GetGraphWindow() const { return m_pGraph; }
  // The store of the page that holds the comparison result.
  const CVelmoraData& GetStore() const { return *m_pStore; }

  void PrintGraph() override;
  void OutputGraphFiles() override;

 protected:
  std::string GetTitle1() const override;
  std::string GetTitle2() const override;

 private:
  explicit CWndHikakuGraphSplit(wxWindow* mainFrame);
  void Setup(wxWindow* owner, const std::vector<CVelmoraData*>& pages, int rowCount);
  CTotalDataHikaku& Result() const;

  CHikakuGraphModel m_model;
  CWndHikakuGraph* m_pGraph = nullptr;
  CVelmoraData* m_pStore = nullptr;
};
