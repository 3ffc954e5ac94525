/*
 * Paints the placeholder from fills and lines alone: a background, a two-pixel unfilled frame, a
 * dark band with bold white centred title text, then three graph bars.
 */
#include "resources/no_data_picture.h"

namespace {

constexpr platform::Color kBack = 0xFAF6F0;
constexpr platform::Color kFrame = 0xAB8E01;
constexpr platform::Color kBand = 0x8B7301;
constexpr platform::Color kTitle = 0xFFFFFF;
constexpr platform::Color kMark = 0xD8C8A0;

}  // namespace

void DrawNoDataPicture(platform::DrawingContext& dc) {
  const int width = kNoDataPictureSize.width;
  const int height = kNoDataPictureSize.height;
  dc.FillSolidRect({0, 0, width, height}, kBack);
  dc.SetPen(kFrame, 2);
  dc.SetNullBrush();
  dc.Rectangle({1, 1, width - 1, height - 1});
  // A band with the program's name.
  const platform::Rect band{8, 52, width - 8, 102};
  dc.FillSolidRect(band, kBand);
  dc.SetFont({"ＭＳ ゴシック", 28, 700});
  dc.SetTextColor(kTitle);
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  dc.DrawText(band, "VIZIぽるもん", platform::FORMAT_CENTER | platform::FORMAT_VCENTER);
  // Three bars of a small graph below it.
  constexpr int kBars[] = {24, 40, 16};
  // With width 250, the first bar starts at 80 and each step adds 35, so the bars span 80–100,
  // 115–135 and 150–170, each ending 16 pixels above the bottom.
  int left = width / 2 - 45;
  for (const int barHeight : kBars) {
    dc.FillSolidRect({left, height - 16 - barHeight, left + 20, height - 16}, kMark);
    left += 35;
  }
}
