/*
 * Keeps the visible size non-negative and the scroll position within the canvas less the visible
 * size.
 */
#include "platform/ScrolledCanvas.h"

#include <algorithm>

namespace platform {

void ScrolledCanvas::SetVisibleSize(int width, int height) {
  m_nVisibleWidth = std::max(width, 0);
  m_nVisibleHeight = std::max(height, 0);
  ScrollTo(m_nScrollX, m_nScrollY);
}

bool ScrolledCanvas::ScrollTo(int x, int y) {
  const int oldX = m_nScrollX;
  // For a canvas 1000 wide shown 300 wide, x clamps to 0..700. A visible part wider than the
  // canvas pins x to 0.
  m_nScrollX = std::clamp(x, 0, std::max(0, GetCanvasWidth() - m_nVisibleWidth));
  m_nScrollY = std::clamp(y, 0, std::max(0, GetCanvasHeight() - m_nVisibleHeight));
  return m_nScrollX != oldX;
}

}  // namespace platform
