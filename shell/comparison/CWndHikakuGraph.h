#pragma once
// The scrolled canvas of the comparison graph window "排出・移動量 グラフ": the year-trend graph
// (CHikakuGraphModel) in the shared scrolled canvas window. A right click on the graph offers
// "このグラフをクリップボードへコピー"; it writes the graph as an image file for its host.
#include <filesystem>

#include "comparison/CHikakuGraphModel.h"
#include "shell/controls/CScrolledCanvasWindow.h"

struct COutputSettings;

class CWndHikakuGraph : public CScrolledCanvasWindow {
 public:
  // How an image file came out.
  enum ESaveResult { SAVE_WRITTEN, SAVE_TOO_LARGE, SAVE_FAILED };

  // A child of `host` over `model` (owned by the host and bound to the result).
  CWndHikakuGraph(wxWindow* host, CHikakuGraphModel& model, const wxPoint& position,
                  const wxSize& size);

  // The graph as a bitmap on the clipboard. False when it could not be put there.
  bool CopyToClipboard();
  // The graph under the result's titles as "<time stamp>_<title>グラフ.bmp" (or ".jpg") in
  // `folder`; `written` gets the path.
  ESaveResult SaveGraphFile(const std::filesystem::path& folder, std::filesystem::path& written);
  // The print request of the graph (kind 17).
  void GetPrintInfo(COutputSettings& settings) const { m_model.GetPrintInfo(settings); }

  const CHikakuGraphModel& GetModel() const { return m_model; }
  wxPoint GetScrollPosition() const { return {m_model.GetScrollX(), m_model.GetScrollY()}; }

 private:
  void OnRightDown(wxMouseEvent& event);

  CHikakuGraphModel& m_model;
};
