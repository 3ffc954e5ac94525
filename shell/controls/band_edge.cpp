/*
 * Draws the band's bottom edge as one horizontal line per colour, the last at bottom - 1, running
 * from white at the top through face and shadow to black.
 */
#include "shell/controls/band_edge.h"

#include <wx/settings.h>

void DrawBandEdge(wxDC& dc, int width, int bottom) {
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  const wxColour lines[kBandEdgeLines] = {
      *wxWHITE, face, face, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), *wxBLACK};
  for (int line = 0; line < kBandEdgeLines; ++line) {
    const int y = bottom - kBandEdgeLines + line;
    dc.SetPen(wxPen(lines[line]));
    dc.DrawLine(0, y, width, y);
  }
}
