/*
 * Redraws a pane's text only when its rectangle exists and has no negative size.
 */
#include "shell/controls/CStatusBar.h"

void CStatusBar::DoUpdateStatusText(int number) {
  wxRect pane;
  if (!GetFieldRect(number, pane) || pane.GetWidth() < 0 || pane.GetHeight() < 0) return;
  wxStatusBar::DoUpdateStatusText(number);
}
