#pragma once
// The four arrow icons of the print preview's navigation bar (icons 157 to 160), drawn by the
// program: to the first, the previous, the next and the last form or page. Toolkit-free.
#include "platform/drawing.h"

enum EPreviewBarIcon {
  ICON_PREVIEW_FIRST = 157,
  ICON_PREVIEW_PREVIOUS = 158,
  ICON_PREVIEW_NEXT = 159,
  ICON_PREVIEW_LAST = 160,
};

// The icons are drawn for this size.
constexpr platform::Size kPreviewBarIconSize{16, 16};

bool IsPreviewBarIcon(int icon);

// Draws icon `icon` with its top-left corner at `topLeft` in `color`; the background stays.
void DrawPreviewBarIcon(platform::DrawingContext& dc, int icon, platform::Point topLeft,
                        platform::Color color);
