#pragma once
// The prints of the two facility tables whose facilities take a varying number of lines
// (one per substance, at least five): the multi-year table of every substance
// (PRINT_HIKAKU_TABLE_AWAY, up to five years side by side) and the increase/decrease table
// (PRINT_HIKAKU_TABLE_INCS, target year, base year and difference). A facility may run on
// over pages; its texts stand on the first three lines of its block. Toolkit-free.
#include "output/printing/ViewPrintState.h"
#include "platform/drawing.h"

class CVelmoraData;

void PrintHikakuTableAway(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc);
void PrintHikakuTableIncs(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc);
