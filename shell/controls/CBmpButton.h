#pragma once
// The icon buttons of the print preview's navigation bar: an owner-drawn push button
// (COwnerDrawnButton, so a double click acts as two clicks) drawn by BmpButtonPainter in the
// desktop's button colours of the moment it is made.
#include "shell/controls/BmpButtonPainter.h"
#include "shell/controls/COwnerDrawnButton.h"

class CBmpButton : public COwnerDrawnButton {
 public:
  CBmpButton(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size);

  // The program's icon `icon` at width x height, drawn at x, y inside the button.
  void SetIcon(int icon, int width, int height, int x, int y);

  const BmpButtonPainter& Painter() const { return m_painter; }

 protected:
  void DrawButton(platform::DrawingContext& dc, platform::Size client) override;

 private:
  BmpButtonPainter m_painter;
};
