/*
 * Paints a drawing into a new 24-bit bitmap through a memory DC.
 */
#include "platform/wx_drawn_bitmap.h"

#include <wx/dcmemory.h>

#include "platform/wx_DrawingContext.h"

namespace platform {

wxBitmap DrawnBitmap(Size size, const std::function<void(DrawingContext&)>& paint) {
  wxBitmap bitmap(size.width, size.height, 24);
  {
    wxMemoryDC memory(bitmap);
    WxDrawingContext dc(memory);
    paint(dc);
  }
  return bitmap;
}

}  // namespace platform
