#pragma once
// The edge around the plot area of a bar graph, of the aggregation's and of the comparison's.
#include "platform/drawing.h"

// A sunken edge on the screen. On paper a grey frame, as the printed cells have: the print
// paints the button face white, and the light lines of an edge would vanish into it.
void FramePlot(platform::DrawingContext& dc, const platform::Rect& plot);
