#pragma once
// The scrolled graphs of an aggregation result (the canvas of "排出・移動量 グラフ"): one block
// per area as CSyukeiGraphModel lays them out. A right click on a block offers "このグラフを
// クリップボードへコピー" (menu 167), which puts that block on the clipboard as a bitmap; the
// host writes every block as an image file through it.
#include <filesystem>
#include <string>

#include "shell/controls/CScrolledCanvasWindow.h"

class CSyukeiGraphModel;

class CWndSyukeiGraph : public CScrolledCanvasWindow {
 public:
  // A child of `host` over `model` (owned by the host and bound to the result).
  CWndSyukeiGraph(wxWindow* host, CSyukeiGraphModel& model, const wxPoint& position,
                  const wxSize& size);

  // The block chosen by the last right click (-1: none).
  int GetSelected() const { return m_nSelected; }
  void SetSelected(int area) { m_nSelected = area; }
  // The chosen block alone on the clipboard as a bitmap; false when the clipboard refused it.
  bool CopyGraphToClipboard();
  // Every block as an image file in `folder`, named with `timeStamp`. Stops at the first file
  // that cannot be written, names it in `failedFile` and returns false; the complete images
  // before it stay.
  bool SaveAllGraphs(const std::filesystem::path& folder, const std::string& timeStamp,
                     std::filesystem::path& failedFile);

 private:
  void OnRightDown(wxMouseEvent& event);
  void OnCopyCommand(wxCommandEvent& event);

  CSyukeiGraphModel& m_model;
  int m_nSelected = -1;
};
