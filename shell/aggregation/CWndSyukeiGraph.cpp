/*
 * A scrolled canvas that shows the aggregation graph blocks of CSyukeiGraphModel. A right click on
 * a block remembers that block and opens the graph pop-up menu. The menu's copy command draws the
 * remembered block at clipboard size into a bitmap and puts it on the clipboard. SaveAllGraphs
 * draws every block at image size and writes each one to the path the model gives for it, stopping
 * at the first write that fails.
 */
#include "shell/aggregation/CWndSyukeiGraph.h"

#include <memory>

#include <wx/menu.h>

#include "aggregation/CSyukeiGraphModel.h"
#include "output/export/graph_image_file.h"
#include "platform/wx_clipboard.h"
#include "platform/wx_drawn_bitmap.h"
#include "platform/wx_rgb_image.h"
#include "resources/menus.h"
#include "shell/app/command_ids.h"
#include "shell/app/menu_building.h"

CWndSyukeiGraph::CWndSyukeiGraph(wxWindow* host, CSyukeiGraphModel& model,
                                 const wxPoint& position, const wxSize& size)
    : CScrolledCanvasWindow(host, model, position, size), m_model(model) {
  Bind(wxEVT_RIGHT_DOWN, &CWndSyukeiGraph::OnRightDown, this);
  Bind(wxEVT_MENU, &CWndSyukeiGraph::OnCopyCommand, this, MenuItemIdOf(ID_GRAPH_COPY));
}

void CWndSyukeiGraph::OnRightDown(wxMouseEvent& event) {
  const wxPoint point = event.GetPosition();
  // The model answers with a negative number for a point outside every block.
  const int area = m_model.HitTestBlock({point.x, point.y});
  // Beside every block (a margin) there is nothing to copy.
  if (area < 0) return;
  // Kept for the copy command, which arrives after the pop-up menu has closed.
  m_nSelected = area;
  const std::unique_ptr<wxMenu> menu = BuildPopupMenu(MENU_GRAPH);
  PopupMenu(menu.get(), point);
}

void CWndSyukeiGraph::OnCopyCommand(wxCommandEvent&) {
  CopyGraphToClipboard();
  Refresh();
}

bool CWndSyukeiGraph::CopyGraphToClipboard() {
  // A selection outside the model's range copies nothing and returns false.
  if (m_nSelected < 0 || m_nSelected >= m_model.GetAreaCount()) return false;
  const int area = m_nSelected;
  const wxBitmap bitmap = platform::DrawnBitmap(
      m_model.GetClipboardSize(),
      [&](platform::DrawingContext& dc) { m_model.DrawClipboardBlock(dc, area); });
  return platform::PutBitmapOnClipboard(bitmap);
}

bool CWndSyukeiGraph::SaveAllGraphs(const std::filesystem::path& folder,
                                    const std::string& timeStamp,
                                    std::filesystem::path& failedFile) {
  for (int area = 0; area < m_model.GetAreaCount(); ++area) {
    const wxBitmap bitmap = platform::DrawnBitmap(
        m_model.GetImageSize(),
        [&](platform::DrawingContext& dc) { m_model.DrawImageBlock(dc, area); });
    const std::filesystem::path path = m_model.GetImagePath(folder, timeStamp, area);
    // Blocks written before a failure stay on disk. failedFile receives the path that could not be
    // written.
    if (!WriteGraphImageFile(platform::RgbImageOf(bitmap), path)) {
      failedFile = path;
      return false;
    }
  }
  return true;
}
