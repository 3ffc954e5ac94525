#pragma once
// The desktop clipboard for what the program puts there besides text: a graph as a bitmap.
#include <wx/bitmap.h>

namespace platform {

// Replaces the clipboard's content by `bitmap`; false when the clipboard cannot be opened or
// refuses it.
bool PutBitmapOnClipboard(const wxBitmap& bitmap);

}  // namespace platform
