#include "platform/wx_rgb_image.h"

#include <wx/image.h>

namespace platform {

RgbImage RgbImageOf(const wxBitmap& bitmap) {
  RgbImage rgb;
  if (!bitmap.IsOk()) return rgb;
  const wxImage image = bitmap.ConvertToImage();
  if (!image.IsOk()) return rgb;
  rgb.width = image.GetWidth();
  rgb.height = image.GetHeight();
  const unsigned char* data = image.GetData();
  // wxImage keeps its pixels as RgbImage does: rows top down, RGB, no padding.
  rgb.pixels.assign(data, data + static_cast<std::size_t>(rgb.width) * rgb.height * 3);
  return rgb;
}

}  // namespace platform
