#pragma once
// The print of the regional multi-year table (PRINT_HIKAKU_TABLE_PAIR): every region of the
// result on its own pages, its substances one line each with the six media of every compared
// year side by side. Toolkit-free.
#include "output/printing/ViewPrintState.h"
#include "platform/drawing.h"

class CVelmoraData;

void PrintHikakuTablePair(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc);
