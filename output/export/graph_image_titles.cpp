/*
 * Paints the title band of a graph image: the whole image is cleared to the button face, then the
 * two titles are drawn in the shared gothic font.
 */
#include "output/export/graph_image_titles.h"

#include "platform/shared_resources.h"

void DrawGraphImageTitles(platform::DrawingContext& dc, platform::Size size,
                          const std::string& title, const std::string& subTitle) {
  dc.FillSolidRect({0, 0, size.width, size.height}, g_colorBtnFace);
  dc.SaveState();
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundColor(g_colorBtnFace);
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  // The title goes at y 5 and the subtitle at y 20, both inside the 35-pixel band.
  dc.TextOut(5, 5, title);
  dc.TextOut(5, 20, subTitle);
  dc.RestoreState();
}
