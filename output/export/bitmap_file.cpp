/*
 * Encodes an RGB image as a 24-bit BMP in memory: a 54-byte header, then rows bottom-up with each
 * pixel's bytes reordered. The whole buffer is written at once through a LineWriter.
 */
#include "output/export/bitmap_file.h"

#include <cstdint>
#include <string>

#include "platform/text_lines.h"

namespace {

// Stores the low `length` bytes of value into the already sized buffer, least significant byte
// first.
void PutLittleEndian(std::string& bytes, std::size_t offset, std::uint32_t value, int length) {
  for (int index = 0; index < length; ++index) {
    bytes[offset + static_cast<std::size_t>(index)] = static_cast<char>((value >> (8 * index)) & 0xFF);
  }
}

}  // namespace

bool WriteBitmapFile(const platform::RgbImage& image, const std::filesystem::path& path) {
  constexpr std::size_t kHeaderSize = 54;
  const std::size_t width = static_cast<std::size_t>(image.width);
  const std::size_t height = static_cast<std::size_t>(image.height);
  // A row takes 3*width bytes rounded up to a multiple of four; for example, width 5 gives 15
  // bytes, rounded to 16.
  const std::size_t stride = (3 * width + 3) / 4 * 4;
  // The buffer is zero-filled, so padding bytes and the header fields not set below, compression
  // included, stay 0.
  std::string bytes(kHeaderSize + stride * height, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLittleEndian(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
  PutLittleEndian(bytes, 10, kHeaderSize, 4);
  PutLittleEndian(bytes, 14, 40, 4);  // size of the information header
  PutLittleEndian(bytes, 18, static_cast<std::uint32_t>(image.width), 4);
  PutLittleEndian(bytes, 22, static_cast<std::uint32_t>(image.height), 4);  // bottom-up
  PutLittleEndian(bytes, 26, 1, 2);   // planes
  PutLittleEndian(bytes, 28, 24, 2);  // bits per pixel
  for (std::size_t y = 0; y < height; ++y) {
    // Target row y takes source row height-1-y; for height 3, y 0 reads row 2.
    const unsigned char* source = image.Row(image.height - 1 - static_cast<int>(y));
    char* target = bytes.data() + kHeaderSize + y * stride;
    for (std::size_t x = 0; x < width; ++x) {
      // BMP stores each pixel as blue, green, red, so the first and third source bytes trade
      // places.
      target[3 * x] = static_cast<char>(source[3 * x + 2]);
      target[3 * x + 1] = static_cast<char>(source[3 * x + 1]);
      target[3 * x + 2] = static_cast<char>(source[3 * x]);
    }
  }
  platform::LineWriter writer;
  if (!writer.Open(path)) {
    return false;
  }
  if (!writer.Write(bytes) || !writer.Close()) {
    writer.Discard();
    return false;
  }
  return true;
}
