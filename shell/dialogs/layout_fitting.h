#pragma once
// Widening a control of a placed layout into the free room beside it, for captions that the
// layout's font held and ours does not. Toolkit-free.
#include <span>

#include "platform/drawing.h"

// `control` widened to `width` where the layout leaves room: first to the right, then to the
// left, keeping `gap` pixels from each of `others` that shares rows with it and staying inside
// `bounds`. As wide as the room allows when it cannot have all; unchanged when it is as wide
// already.
platform::Rect WidenIntoRoom(const platform::Rect& control, int width,
                             std::span<const platform::Rect> others, const platform::Rect& bounds,
                             int gap);
