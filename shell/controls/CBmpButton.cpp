/*
 * Puts BmpButtonPainter into the owner-drawn button: its colours are read from the parent once
 * when the button is made, and each paint hands it the current state.
 */
#include "shell/controls/CBmpButton.h"

CBmpButton::CBmpButton(wxWindow* parent, wxWindowID id, const wxPoint& position,
                       const wxSize& size) {
  Create(parent, id, position, size);
  m_painter = BmpButtonPainter(SystemButtonColors(*parent));
  SetInitialSize(size);
}

void CBmpButton::SetIcon(int icon, int width, int height, int x, int y) {
  m_painter.SetIcon(icon, {width, height}, {x, y});
  // Repaints so the new icon shows at once.
  Refresh();
}

void CBmpButton::DrawButton(platform::DrawingContext& dc, platform::Size client) {
  m_painter.Draw(dc, client, DrawState());
}
