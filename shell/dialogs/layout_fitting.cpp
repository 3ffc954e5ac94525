/*
 * Widens a control into free room using only plain rectangles: neighbours that share its rows
 * narrow the band between the bounds, then it grows right first and takes any shortfall on the
 * left.
 */
#include "shell/dialogs/layout_fitting.h"

#include <algorithm>

platform::Rect WidenIntoRoom(const platform::Rect& control, int width,
                             std::span<const platform::Rect> others, const platform::Rect& bounds,
                             int gap) {
  if (control.Width() >= width) return control;
  int rightLimit = bounds.right - gap;
  int leftLimit = bounds.left + gap;
  for (const platform::Rect& other : others) {
    if (other.bottom <= control.top || other.top >= control.bottom) continue;
    if (other.left >= control.right) {
      rightLimit = std::min(rightLimit, other.left - gap);
    } else if (other.right <= control.left) {
      leftLimit = std::max(leftLimit, other.right + gap);
    }
  }
  platform::Rect widened = control;
  // E.g. left 10, right 50, width 60, right limit 65: right becomes 65, then left becomes 5 if the
  // left limit allows, else stops at that limit.
  widened.right = std::max(control.right, std::min(control.left + width, rightLimit));
  widened.left = std::min(control.left, std::max(widened.right - width, leftLimit));
  return widened;
}
