#pragma once
// Bitmaps the program draws itself (its pictures and images are drawings, not files): the
// drawing code paints on the drawing interface and this turns it into a wx bitmap.
#include <functional>

#include <wx/bitmap.h>

#include "platform/drawing.h"

namespace platform {

// A `size` bitmap painted by `paint`.
wxBitmap DrawnBitmap(Size size, const std::function<void(DrawingContext&)>& paint);

}  // namespace platform
