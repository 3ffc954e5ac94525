#pragma once
// The heading every printed aggregation page shares: the result's two title lines at the top
// left, the print date at the top right and "page/pages" right-aligned at the right edge
// further down. Toolkit-free.
#include "platform/drawing.h"

class CTotalDataSyukei;
struct ViewPrintState;

// Draws the heading in the context's font; `right` is the page's right margin, `pageNumberY`
// the top of the page number. Leaves the alignment left and top.
void DrawSyukeiPageHeading(const ViewPrintState& view, const CTotalDataSyukei& result, int right,
                           int pageNumberY, platform::DrawingContext& dc);
