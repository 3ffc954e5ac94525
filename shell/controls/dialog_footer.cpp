/*
 * Paints the dialogs' footer onto a platform::DrawingContext. DrawDialogFooter puts the emblem at
 * the left edge and lays three one-pixel rules under it. DrawEmblem fills a coloured ground, draws
 * a light rule inside it and centres the name over the rest. Both wrap their pen, font and mode
 * changes in SaveState and RestoreState, so the caller's context comes back unchanged.
 */
#include "shell/controls/dialog_footer.h"

namespace {

constexpr platform::Color kRuleColor = 0xAB8E01;
constexpr platform::Color kGreyRuleColor = 0xA0A0A0;
// The dialogs' caption colour of their buttons, the emblem's ground.
constexpr platform::Color kEmblemColor = 0x8B7301;
constexpr platform::Color kEmblemTextColor = 0xFFFFFF;
const platform::FontSpec kEmblemFont{"ＭＳ ゴシック", 18, 700};

void Rule(platform::DrawingContext& dc, platform::Color color, int left, int right, int y) {
  dc.SetPen(color, 1);
  dc.MoveTo(left, y);
  dc.LineTo(right, y);
}

}  // namespace

void DrawEmblem(platform::DrawingContext& dc, platform::Point topLeft) {
  const platform::Rect box{topLeft.x, topLeft.y, topLeft.x + kEmblemSize.width,
                           topLeft.y + kEmblemSize.height};
  dc.SaveState();
  dc.FillSolidRect(box, kEmblemColor);
  // A light rule under the name, inside the ground.
  Rule(dc, kRuleColor, box.left + 6, box.right - 6, box.bottom - 5);
  dc.SetFont(kEmblemFont);
  dc.SetTextColor(kEmblemTextColor);
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  // The text rectangle stops 4 pixels short of the ground's bottom, so the centred name sits above
  // the rule drawn 5 pixels up.
  dc.DrawText({box.left, box.top, box.right, box.bottom - 4}, "VIZI",
              platform::FORMAT_CENTER | platform::FORMAT_VCENTER);
  dc.RestoreState();
}

void DrawDialogFooter(platform::DrawingContext& dc, platform::Size client) {
  const int bottom = client.height;
  const int width = client.width;
  // In a client area 300 pixels high, the emblem spans y 262 to 291, just above the rules at 292
  // and 293 and the grey line at 294.
  DrawEmblem(dc, {0, bottom - kEmblemTopAboveBottom});
  dc.SaveState();
  Rule(dc, kRuleColor, 5, width - 5, bottom - 8);
  Rule(dc, kRuleColor, 5, width - 5, bottom - 7);
  Rule(dc, kGreyRuleColor, 6, width - 4, bottom - 6);
  dc.RestoreState();
}
