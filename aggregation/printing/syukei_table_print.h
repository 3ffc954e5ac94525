#pragma once
// The printed aggregation tables (print kinds 3, 4 and 5): one page of the aggregation result
// of the printed data page, by destination (24 areas a page, an amount line and a 割合 line
// each), by industry (47 items a page) or by substance (48 items a page), each area of the
// latter two with its 合計 line after its last item. What a page holds is planned by
// PlanSyukeiTablePage; the columns are the ten output-column flags of the view. Toolkit-free.
#include "output/printing/ViewPrintState.h"
#include "platform/drawing.h"

class CSearchItem;
class CTotalDataSyukei;
class CVelmoraData;

// The drawing routine of the three kinds: a page of the store's aggregation result, nothing
// when the store has no result of the request's kind.
void PrintSyukeiTable(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc);

// One page of `result`, nothing when it is not of the request's kind; `search` formats the
// substance numbers of kind 5.
void DrawSyukeiTablePage(const ViewPrintState& view, const CTotalDataSyukei& result,
                         const CSearchItem& search, platform::DrawingContext& dc);
