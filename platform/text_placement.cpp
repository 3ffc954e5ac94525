/*
 * Turns a measured text size into its box. TextOutBox shifts the anchor point left or up according
 * to the alignment flags, DrawTextBox places the text inside a rectangle according to the format
 * flags, and both build the box through BoxAt.
 */
#include "platform/text_placement.h"

namespace platform {

namespace {

Rect BoxAt(int left, int top, Size extent) {
  return Rect{left, top, left + extent.width, top + extent.height};
}

}  // namespace

Rect TextOutBox(int x, int y, unsigned align, Size extent, int descent) {
  int left = x;
  switch (align & ALIGN_CENTER) {
    case ALIGN_CENTER:
      left = x - extent.width / 2;
      break;
    case ALIGN_RIGHT:
      left = x - extent.width;
      break;
    default:
      break;
  }
  int top = y;
  switch (align & ALIGN_BASELINE) {
    case ALIGN_BASELINE:
      // Example: with y 100, height 20 and descent 4, top is 84, so the baseline falls 16 below
      // the top, at y.
      top = y - (extent.height - descent);
      break;
    case ALIGN_BOTTOM:
      top = y - extent.height;
      break;
    default:
      break;
  }
  return BoxAt(left, top, extent);
}

Rect DrawTextBox(const Rect& rect, unsigned format, Size extent) {
  int left = rect.left;
  if (format & FORMAT_CENTER) {
    left = rect.left + (rect.Width() - extent.width) / 2;
  } else if (format & FORMAT_RIGHT) {
    left = rect.right - extent.width;
  }
  int top = rect.top;
  if (format & FORMAT_VCENTER) {
    top = rect.top + (rect.Height() - extent.height) / 2;
  } else if (format & FORMAT_BOTTOM) {
    top = rect.bottom - extent.height;
  }
  return BoxAt(left, top, extent);
}

}  // namespace platform
