/*
 * Frames a graph's plot area for the screen or the printer and gives the bars' full-scale width.
 */
#include "aggregation/graph_plot_frame.h"

#include <algorithm>

namespace {

constexpr platform::Color kGrey = 0x808080;

}  // namespace

void FramePlot(platform::DrawingContext& dc, const platform::Rect& plot) {
  if (!dc.IsPrinter()) {
    dc.DrawEdge(plot, platform::Edge::Sunken);
    return;
  }
  dc.SaveState();
  dc.SetPen(kGrey, 0);
  dc.SetNullBrush();
  dc.Rectangle(plot);
  dc.RestoreState();
}

int PlotBarSpan(const platform::Rect& plot) {
  // Example: a plot from 10 to 110 gives 96; plots narrower than 4 give 0.
  return std::max(plot.right - plot.left - 2 * kPlotBarInset, 0);
}
