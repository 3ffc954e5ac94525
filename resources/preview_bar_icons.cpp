#include "resources/preview_bar_icons.h"

namespace {

// A solid triangle pointing left (`left` true) or right, its tip at column `tipX`, centred on
// the icon's middle rows 7 and 8, six columns long.
void Triangle(platform::DrawingContext& dc, platform::Point origin, int tipX, bool left,
              platform::Color color) {
  for (int step = 0; step < 6; ++step) {
    const int x = origin.x + (left ? tipX + step : tipX - step);
    dc.FillSolidRect({x, origin.y + 7 - step, x + 1, origin.y + 9 + step}, color);
  }
}

// The bar that marks "first" and "last", two columns at `x`, as high as the triangles.
void Bar(platform::DrawingContext& dc, platform::Point origin, int x, platform::Color color) {
  dc.FillSolidRect({origin.x + x, origin.y + 2, origin.x + x + 2, origin.y + 14}, color);
}

}  // namespace

bool IsPreviewBarIcon(int icon) { return icon >= ICON_PREVIEW_FIRST && icon <= ICON_PREVIEW_LAST; }

void DrawPreviewBarIcon(platform::DrawingContext& dc, int icon, platform::Point topLeft,
                        platform::Color color) {
  switch (icon) {
    case ICON_PREVIEW_FIRST:
      Bar(dc, topLeft, 3, color);
      Triangle(dc, topLeft, 6, true, color);
      break;
    case ICON_PREVIEW_PREVIOUS:
      Triangle(dc, topLeft, 5, true, color);
      break;
    case ICON_PREVIEW_NEXT:
      Triangle(dc, topLeft, 10, false, color);
      break;
    case ICON_PREVIEW_LAST:
      Triangle(dc, topLeft, 9, false, color);
      Bar(dc, topLeft, 11, color);
      break;
    default:
      break;
  }
}
