#pragma once
// The print of the year-trend graph of a facility multi-year comparison (PRINT_HIKAKU_GRAPH):
// the result's titles above the graph's slice of bar lines of the page, drawn by the graph
// itself in its printer sizes on a white ground. Toolkit-free.
#include "output/printing/ViewPrintState.h"
#include "platform/drawing.h"

class CVelmoraData;

void PrintHikakuGraph(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc);
