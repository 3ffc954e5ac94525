#pragma once
// What an icon button of the print preview's navigation bar (CBmpButton) looks like: a square
// face with the desktop's raised frame, the black frame and focus rectangle of the focused
// button, the sunken frame of the pressed one, and its icon, shifted by a pixel while pressed
// and embossed in grey while disabled. Toolkit-free; the button window tells it its size and
// state.
#include "platform/drawing.h"
#include "shell/controls/ButtonDrawState.h"

class BmpButtonPainter {
 public:
  explicit BmpButtonPainter(const RoundButtonColors& colors = RoundButtonColors());

  // Takes the program's icon `icon` at `size`, drawn at `position` inside the button. An icon
  // the program does not have leaves the button without one and keeps the size and position.
  void SetIcon(int icon, platform::Size size, platform::Point position);

  // Draws the button filling `client`.
  void Draw(platform::DrawingContext& dc, platform::Size client, const ButtonDrawState& state) const;

  int GetIcon() const { return m_nIcon; }
  platform::Size GetIconSize() const { return m_iconSize; }
  platform::Point GetIconPosition() const { return m_iconPosition; }

 private:
  platform::Color m_crFace;
  platform::Color m_crHighlight;
  platform::Color m_crShadow;
  platform::Color m_crDarkShadow;
  int m_nIcon = 0;  // 0: none
  platform::Size m_iconSize;
  platform::Point m_iconPosition;
};
