#pragma once
// A drawn wx bitmap as the image file writers take it.
#include <wx/bitmap.h>

#include "platform/rgb_image.h"

namespace platform {

// The bitmap's pixels, top row first, red, green, blue; an empty image for a bitmap that is
// not valid.
RgbImage RgbImageOf(const wxBitmap& bitmap);

}  // namespace platform
