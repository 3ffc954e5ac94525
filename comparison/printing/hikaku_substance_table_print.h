#pragma once
// The prints of the three facility tables of one chosen substance, where every facility is a
// block of three text lines: the multi-year table of one medium (PRINT_HIKAKU_TABLE_AWAY_EXHAUST),
// the multi-year table of the six media (PRINT_HIKAKU_TABLE_AWAY_MATTER) and the
// increase/decrease table (PRINT_HIKAKU_TABLE_INCS_MATTER). Toolkit-free.
#include "output/printing/ViewPrintState.h"
#include "platform/drawing.h"

class CVelmoraData;

void PrintHikakuTableAwayExhaust(ViewPrintState& view, CVelmoraData& store,
                                 platform::DrawingContext& dc);
void PrintHikakuTableAwayMatter(ViewPrintState& view, CVelmoraData& store,
                                platform::DrawingContext& dc);
void PrintHikakuTableIncsMatter(ViewPrintState& view, CVelmoraData& store,
                                platform::DrawingContext& dc);
