#pragma once
// The image file of a graph in the format its name asks for.
#include <filesystem>

#include "platform/rgb_image.h"

// A JPEG file at quality 100 when the file name ends in ".jpg", else a BMP file. False, with
// no file left behind, when it could not be written.
bool WriteGraphImageFile(const platform::RgbImage& image, const std::filesystem::path& path);
