/*
 * Scrolls a canvas down one window height per paint and records the draw calls of its visible 1600
 * x 1000 part.
 */
#include "bench/CanvasPaint.h"

#include "platform/RecordingDrawingContext.h"

namespace {

constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;

}  // namespace

void SetPaintWindow(platform::ScrolledCanvas& canvas) {
  canvas.SetVisibleSize(kWindowWidth, kWindowHeight);
}

bool PaintNextScreen(platform::ScrolledCanvas& canvas, std::string& error) {
  int y = canvas.GetScrollY() + kWindowHeight;
  // Wraps to the top when the next screen would start within one window of the end. On a
  // 3500-pixel canvas scrolled to 2000, the next y is 3000, which is at least 2500, so y becomes
  // 0.
  if (y >= canvas.GetCanvasHeight() - kWindowHeight) {
    y = 0;
  }
  canvas.ScrollTo(0, y);
  platform::RecordingDrawingContext dc;
  canvas.Draw(dc);
  // A paint that records no call counts as a failure.
  if (dc.Calls().empty()) {
    error = "the paint drew nothing";
    return false;
  }
  return true;
}
