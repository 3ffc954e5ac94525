#pragma once
// The edge around the plot area of a bar graph, of the aggregation's and of the comparison's,
// and where the bars stand inside it.
#include "platform/drawing.h"

// A sunken edge on the screen. On paper a grey frame, as the printed cells have: the print
// paints the button face white, and the light lines of an edge would vanish into it.
void FramePlot(platform::DrawingContext& dc, const platform::Rect& plot);

// Bars start this far right of the plot's left edge, clear of its frame.
inline constexpr int kPlotBarInset = 2;

// The width of a bar of the whole scale: from kPlotBarInset inside the plot's left edge to as
// far inside its right edge, so the longest bar ends inside the frame, as the shortest starts.
int PlotBarSpan(const platform::Rect& plot);
