#pragma once
// Graph images as baseline JPEG files through libjpeg-turbo.
#include <filesystem>

#include "platform/rgb_image.h"

// Writes `image` to `path` at `quality` (1 to 100; the graphs use 100). False when the
// library fails or the file cannot be created, written or closed; a partly written file is
// removed then. A library error ends only this write, never the program.
bool WriteJpegFile(const platform::RgbImage& image, const std::filesystem::path& path,
                   int quality);
