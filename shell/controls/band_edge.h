#pragma once
// The sunken edge the result windows draw between their band of controls and the table below:
// five lines, white, two of the button face, the button shadow and black.
#include <wx/dc.h>

inline constexpr int kBandEdgeLines = 5;

// The edge across `width` pixels, its last line at y `bottom` - 1.
void DrawBandEdge(wxDC& dc, int width, int bottom);
