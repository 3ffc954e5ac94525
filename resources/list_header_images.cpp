#include "resources/list_header_images.h"

namespace {

constexpr platform::Color kMarkColor = 0x404040;
constexpr platform::Color kBoxFrame = 0x808080;
constexpr platform::Color kBoxFill = 0xFFFFFF;
constexpr platform::Color kTickColor = 0x000000;

// A triangle of horizontal lines, its apex up (ascending) or down.
void DrawTriangle(platform::DrawingContext& dc, bool apexUp) {
  dc.SetPen(kMarkColor, 1);
  constexpr int kRows = 5;
  constexpr int kTop = 5;
  constexpr int kCentre = 8;
  for (int row = 0; row < kRows; ++row) {
    const int half = apexUp ? row : kRows - 1 - row;
    dc.MoveTo(kCentre - half, kTop + row);
    dc.LineTo(kCentre + half + 1, kTop + row);
  }
}

// A check box, ticked or empty.
void DrawBox(platform::DrawingContext& dc, bool ticked) {
  dc.SetPen(kBoxFrame, 1);
  dc.SetBrush(kBoxFill);
  dc.Rectangle({2, 2, 14, 14});
  if (!ticked) return;
  dc.SetPen(kTickColor, 1);
  // A tick two pixels thick: down to the bottom left, then up to the top right.
  for (int offset = 0; offset < 2; ++offset) {
    dc.MoveTo(4, 7 + offset);
    dc.LineTo(6, 9 + offset);
    dc.LineTo(11, 4 + offset);
  }
}

}  // namespace

void DrawListHeaderImage(platform::DrawingContext& dc, int image) {
  dc.FillSolidRect({0, 0, kHeaderImageSize, kHeaderImageSize}, kHeaderImageMask);
  switch (image) {
    case HEADER_IMAGE_ASCENDING:
      DrawTriangle(dc, true);
      break;
    case HEADER_IMAGE_DESCENDING:
      DrawTriangle(dc, false);
      break;
    case HEADER_IMAGE_ALL_CHECKED:
      DrawBox(dc, true);
      break;
    case HEADER_IMAGE_NOT_ALL_CHECKED:
      DrawBox(dc, false);
      break;
    default:
      break;
  }
}
