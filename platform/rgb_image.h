#pragma once
// A picture as the image file writers take it: rows of pixels from the top row down, three
// bytes per pixel in the order red, green, blue, no padding between rows.
#include <cstddef>
#include <vector>

namespace platform {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // width * height * 3 bytes

  const unsigned char* Row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
  }
};

}  // namespace platform
