#pragma once
// The printed aggregation graphs (print kinds 13, 14 and 15) on the portrait page of 1990 x
// 2860 units: per page the pie of one area by destination, or up to 47 (industry) or 60
// (substance) stacked bars of one area, drawn by the graph models at their printer sizes
// under the two titles, with the print date and the page number. The graphs of the screen
// and the page share no drawing values: a page makes its own style, and the one shared
// colour the models paint their background with (the button face) is white for the time of
// the page only, whatever ends its drawing. Toolkit-free.
#include "aggregation/SyukeiGraphStyle.h"
#include "aggregation/printing/syukei_print_pages.h"
#include "output/printing/ViewPrintState.h"
#include "platform/drawing.h"

class CTotalDataSyukei;
class CVelmoraData;

// The drawing routine of the three kinds: a page of the store's aggregation result, nothing
// when the store has no result of the request's kind.
void PrintSyukeiGraph(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc);

// One page of `result`, nothing when it is not of the request's kind.
void DrawSyukeiGraphPage(const ViewPrintState& view, const CTotalDataSyukei& result,
                         platform::DrawingContext& dc);

// The drawing values of a printed graph page of `kind`: the pie of 1890 x 960 with radius 400
// centred at (900, 600); the bars of the page in a block 1800 wide (at least 960 high), on
// the scale of the whole result.
SyukeiGraphStyle PrintSyukeiGraphStyle(int kind, const CTotalDataSyukei& result,
                                       const SyukeiGraphPage& page);
