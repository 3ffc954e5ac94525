#pragma once
// Where a text of a measured size goes: the top-left corner of its box for TextOut alignment
// flags and for DrawText formats. Shared by every drawing context so that they agree.
#include "platform/drawing.h"

namespace platform {

// Box of a text `extent` big drawn by TextOut at (x, y) with TextAlign flags `align`;
// `descent` is the part of the height below the baseline.
Rect TextOutBox(int x, int y, unsigned align, Size extent, int descent);

// Box of a text `extent` big placed in `rect` by TextFormat flags `format`. Centring halves
// the spare room with integer division; a text larger than the rectangle overflows it.
Rect DrawTextBox(const Rect& rect, unsigned format, Size extent);

}  // namespace platform
