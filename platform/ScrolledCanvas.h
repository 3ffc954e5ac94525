#pragma once
// A canvas larger than the window that shows it, without the window: the size of the visible
// part and the scroll position, always kept inside the canvas, and the drawing of the visible
// part. The result windows' scrolled tables and graphs are such canvases.
#include "platform/drawing.h"

namespace platform {

class ScrolledCanvas {
 public:
  static constexpr int kLineStep = 10;  // pixels of one line scroll

  virtual ~ScrolledCanvas() = default;

  // The scroll ranges.
  virtual int GetCanvasWidth() const = 0;
  virtual int GetCanvasHeight() const = 0;
  // The visible part as the window shows it, with its top-left corner at (0, 0).
  virtual void Draw(DrawingContext& dc) const = 0;

  // The size of the visible part; the position stays inside the range.
  void SetVisibleSize(int width, int height);
  int GetVisibleWidth() const { return m_nVisibleWidth; }
  int GetVisibleHeight() const { return m_nVisibleHeight; }
  int GetScrollX() const { return m_nScrollX; }
  int GetScrollY() const { return m_nScrollY; }
  // Moves the visible part to (x, y), kept between 0 and the canvas less the visible size;
  // true when the horizontal position changed.
  bool ScrollTo(int x, int y);
  bool ScrollBy(int dx, int dy) { return ScrollTo(m_nScrollX + dx, m_nScrollY + dy); }

 private:
  int m_nVisibleWidth = 0;
  int m_nVisibleHeight = 0;
  int m_nScrollX = 0;
  int m_nScrollY = 0;
};

}  // namespace platform
