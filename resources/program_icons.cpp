#include "resources/program_icons.h"

namespace {

constexpr platform::Color kBack = 0xFAF6F0;
constexpr platform::Color kBand = 0x8B7301;  // the program's colour, as in its no-data picture
constexpr platform::Color kLight = 0xD8C8A0;
constexpr platform::Color kWhite = 0xFFFFFF;
constexpr platform::Color kAccent = 0x2060D0;

void DrawTile(platform::DrawingContext& dc, platform::Color fill) {
  dc.FillSolidRect({0, 0, kProgramIconSize.width, kProgramIconSize.height}, fill);
  dc.SetPen(kBand, 2);
  dc.SetNullBrush();
  dc.Rectangle({1, 1, kProgramIconSize.width - 1, kProgramIconSize.height - 1});
}

// Bars standing on the line y = 27, from x = `left`, 5 pixels wide with 2 between.
void DrawBars(platform::DrawingContext& dc, int left, const int (&heights)[3],
              platform::Color color) {
  for (const int height : heights) {
    dc.FillSolidRect({left, 27 - height, left + 5, 27}, color);
    left += 7;
  }
}

void DrawMain(platform::DrawingContext& dc) {
  DrawTile(dc, kBand);
  // A chimney's plume over a bar graph: releases, counted.
  dc.SetPen(kLight, 2);
  dc.SetBrush(kLight);
  dc.Ellipse({17, 4, 27, 11});
  dc.Ellipse({22, 8, 29, 14});
  DrawBars(dc, 6, {8, 14, 20}, kWhite);
}

void DrawSyukei(platform::DrawingContext& dc) {
  DrawTile(dc, kBack);
  DrawBars(dc, 7, {10, 18, 6}, kBand);
  dc.SetPen(kBand, 1);
  dc.MoveTo(5, 27);
  dc.LineTo(28, 27);
}

void DrawHikaku(platform::DrawingContext& dc) {
  DrawTile(dc, kBack);
  DrawBars(dc, 5, {8, 12, 16}, kLight);
  // The change between the years as a rising line.
  dc.SetPen(kAccent, 2);
  dc.MoveTo(6, 20);
  dc.LineTo(14, 15);
  dc.LineTo(26, 6);
}

void DrawJigyosyo(platform::DrawingContext& dc) {
  DrawTile(dc, kBack);
  // A works building with its chimney.
  dc.FillSolidRect({6, 16, 26, 27}, kBand);
  dc.FillSolidRect({20, 6, 24, 16}, kBand);
  for (int window = 0; window < 3; ++window) {
    dc.FillSolidRect({8 + window * 6, 19, 11 + window * 6, 22}, kWhite);
  }
  dc.SetPen(kLight, 1);
  dc.SetBrush(kLight);
  dc.Ellipse({21, 2, 28, 7});
}

}  // namespace

bool DrawProgramIcon(int icon, platform::DrawingContext& dc) {
  switch (icon) {
    case ICON_MAIN: DrawMain(dc); return true;
    case ICON_SYUKEI: DrawSyukei(dc); return true;
    case ICON_HIKAKU: DrawHikaku(dc); return true;
    case ICON_JIGYOSYO: DrawJigyosyo(dc); return true;
    default: return false;
  }
}
