#pragma once
// Graph images as Windows BMP files: 24 bits per pixel, uncompressed, rows bottom-up, each
// row padded to a multiple of four bytes.
#include <filesystem>

#include "platform/rgb_image.h"

// Writes `image` to `path`. False when the file cannot be created, written or closed; a
// partly written file is removed then.
bool WriteBitmapFile(const platform::RgbImage& image, const std::filesystem::path& path);
