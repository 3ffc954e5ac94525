#pragma once
// The four header images of the data pages' lists (bitmaps 147 to 150), drawn by the program:
// the sort marks of the sorted column and the check-all mark of the check-box column.
// Toolkit-free: the list window renders them into its image list.
#include "platform/drawing.h"

// Index of an image in the header's image list.
enum EListHeaderImage {
  HEADER_IMAGE_ASCENDING = 0,       // bitmap 147: sorted ascending
  HEADER_IMAGE_DESCENDING = 1,      // bitmap 148: sorted descending
  HEADER_IMAGE_ALL_CHECKED = 2,     // bitmap 149: every line checked
  HEADER_IMAGE_NOT_ALL_CHECKED = 3,  // bitmap 150: some line unchecked
  HEADER_IMAGE_COUNT = 4
};

constexpr int kHeaderImageSize = 16;
// The colour that stands for "transparent" in the images (COLORREF 0x010000).
constexpr platform::Color kHeaderImageMask = 0x010000;

// Draws image `image` into the square (0, 0) to (16, 16), the background in the mask colour.
void DrawListHeaderImage(platform::DrawingContext& dc, int image);
