#include "output/export/graph_image_file.h"

#include <string>
#include <system_error>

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

std::filesystem::path FreeImagePath(const std::filesystem::path& path) {
  const auto taken = [](const std::filesystem::path& candidate) {
    std::error_code error;
    // Only an image saved before takes its name; anything else in its place, or a name that
    // cannot be looked at, is left to the write, which says what is wrong.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(candidate, error));
  };
  std::filesystem::path candidate = path;
  for (int number = 2; taken(candidate); ++number) {
    candidate = path;
    candidate.replace_filename(path.stem().native() + "_" + std::to_string(number) +
                               path.extension().native());
  }
  return candidate;
}
