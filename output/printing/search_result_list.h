#pragma once
// The list prints of a data page (print kinds PRINT_LIST_MATTER and PRINT_LIST_JIGYOSYO):
// every entry of the substance list or the facility list in list order, checked or not,
// 20 entries a page, each in a row of three text lines under a shaded head row. Drawn on the
// 2860 x 1990 logical page, titles in IPA Mincho 33, heads and rows in IPA Mincho 18.
// Toolkit-free.
#include "output/printing/ViewPrintState.h"
#include "platform/drawing.h"

class CVelmoraData;

// The drawing routines of the two kinds: the page frame (titles and head row), then the
// entries of the view's current page with the column lines.
void PrintListMatter(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc);
void PrintListJigyosyo(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc);

void PrintListFrameMatter(const ViewPrintState& view, CVelmoraData& store,
                          platform::DrawingContext& dc);
void PrintListRowsMatter(const ViewPrintState& view, CVelmoraData& store,
                         platform::DrawingContext& dc);
void PrintListFrameJigyosyo(const ViewPrintState& view, CVelmoraData& store,
                            platform::DrawingContext& dc);
void PrintListRowsJigyosyo(const ViewPrintState& view, CVelmoraData& store,
                           platform::DrawingContext& dc);
