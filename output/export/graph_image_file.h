#pragma once
// The image file of a graph in the format its name asks for, and a name of its own for it.
#include <filesystem>

#include "platform/rgb_image.h"

// A JPEG file at quality 100 when the file name ends in ".jpg", else a BMP file. False, with
// no file left behind, when it could not be written.
bool WriteGraphImageFile(const platform::RgbImage& image, const std::filesystem::path& path);

// `path` when no file stands there yet, else the first free one of "<stem>_2<extension>",
// "<stem>_3<extension>" ... beside it: names carry the time stamp to the second, and a second
// image saved in the same second must not replace the first.
std::filesystem::path FreeImagePath(const std::filesystem::path& path);
