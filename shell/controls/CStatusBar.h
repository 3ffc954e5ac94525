#pragma once
// The main window's status bar. A pane's new text is redrawn only where the pane has room: a
// bar not yet laid out (a pixel high) or a pane of no width would have the toolkit refresh a
// rectangle of negative size, which it rejects with a warning. The text is kept and shows
// when the bar is next painted with room for it.
#include <wx/statusbr.h>

class CStatusBar : public wxStatusBar {
 public:
  using wxStatusBar::wxStatusBar;

 protected:
  void DoUpdateStatusText(int number) override;
};
