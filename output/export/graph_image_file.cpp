#include "output/export/graph_image_file.h"

#include "output/export/bitmap_file.h"
#include "output/export/jpeg_file.h"

namespace {

constexpr int kGraphJpegQuality = 100;

}  // namespace

bool WriteGraphImageFile(const platform::RgbImage& image, const std::filesystem::path& path) {
  // The name's own ending decides: a folder whose name holds ".jpg" changes nothing.
  if (path.extension() == ".jpg") {
    return WriteJpegFile(image, path, kGraphJpegQuality);
  }
  return WriteBitmapFile(image, path);
}
