#pragma once
// The band of two titles above a graph in its image file, of the aggregation's graphs and of
// the comparison's.
#include <string>

#include "platform/drawing.h"

// The height of the band; the graph is drawn below it.
inline constexpr int kGraphImageTitleBand = 35;

// Fills an image of `size` with the button face and writes `title` and `subTitle` on two
// lines in its band. Leaves the context's font, colours and alignment as they were.
void DrawGraphImageTitles(platform::DrawingContext& dc, platform::Size size,
                          const std::string& title, const std::string& subTitle);
