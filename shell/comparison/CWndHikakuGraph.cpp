/*
 * Draws the year-trend graph model in a scrolled canvas and turns that model into images. A right
 * click that hits the graph opens the graph menu, whose copy item renders a clipboard-sized bitmap
 * through the model. SaveGraphFile renders an image-sized bitmap, converts it to RGB and writes
 * it. Both stop early when the model says it cannot make an image.
 */
#include "shell/comparison/CWndHikakuGraph.h"

#include <memory>
#include <new>

#include <wx/menu.h>

#include "datastore/helpers/number_helpers.h"
#include "output/export/graph_image_file.h"
#include "platform/wx_clipboard.h"
#include "platform/wx_drawn_bitmap.h"
#include "platform/wx_rgb_image.h"
#include "resources/menus.h"
#include "shell/app/command_ids.h"
#include "shell/app/menu_building.h"

CWndHikakuGraph::CWndHikakuGraph(wxWindow* host, CHikakuGraphModel& model,
                                 const wxPoint& position, const wxSize& size)
    : CScrolledCanvasWindow(host, model, position, size), m_model(model) {
  Bind(wxEVT_RIGHT_DOWN, &CWndHikakuGraph::OnRightDown, this);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { CopyToClipboard(); },
      MenuItemIdOf(ID_GRAPH_COPY));
}

void CWndHikakuGraph::OnRightDown(wxMouseEvent& event) {
  const wxPoint point = event.GetPosition();
  // The hit test gets the scroll position and the client point, so the menu opens only over the
  // drawn graph.
  if (m_model.HitTest({m_model.GetScrollX(), m_model.GetScrollY()}, {point.x, point.y})) {
    const std::unique_ptr<wxMenu> menu = BuildPopupMenu(MENU_GRAPH);
    if (menu) PopupMenu(menu.get(), point);
  }
  // Skipped, so the canvas window's own handlers still see the click.
  event.Skip();
}

bool CWndHikakuGraph::CopyToClipboard() {
  if (!m_model.CanMakeImage()) return false;
  const wxBitmap bitmap = platform::DrawnBitmap(
      m_model.GetClipboardSize(), [this](platform::DrawingContext& dc) { m_model.DrawClipboard(dc); });
  const bool copied = platform::PutBitmapOnClipboard(bitmap);
  Refresh();
  return copied;
}

CWndHikakuGraph::ESaveResult CWndHikakuGraph::SaveGraphFile(const std::filesystem::path& folder,
                                                            std::filesystem::path& written) {
  // The path is set before any check, so the caller can name it on every result.
  written = m_model.GetImagePath(folder, GetTimeStamp());
  if (!m_model.CanMakeImage()) return SAVE_TOO_LARGE;
  platform::RgbImage image;
  try {
    image = platform::RgbImageOf(platform::DrawnBitmap(
        m_model.GetImageSize(), [this](platform::DrawingContext& dc) { m_model.DrawImage(dc); }));
  } catch (const std::bad_alloc&) {
    return SAVE_TOO_LARGE;
  }
  if (image.pixels.empty()) return SAVE_TOO_LARGE;
  return WriteGraphImageFile(image, written) ? SAVE_WRITTEN : SAVE_FAILED;
}
