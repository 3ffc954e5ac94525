#pragma once
// The paint a user scrolling a result table waits for: the visible part of a 1600 x 1000 window
// over a scrolled canvas, drawn on the recording context, a screen further down each time.
#include <string>

#include "platform/ScrolledCanvas.h"

// Gives `canvas` the window's visible size.
void SetPaintWindow(platform::ScrolledCanvas& canvas);

// Scrolls `canvas` a screen down (back to the top past its end) and paints the visible part;
// false with `error` when the paint drew nothing.
bool PaintNextScreen(platform::ScrolledCanvas& canvas, std::string& error);
