#pragma once
// The operator's name (事業者の名称) and corporate number (法人番号) as the list prints and
// the comparison prints place them in one cell. Toolkit-free.
#include "platform/drawing.h"

class CVelmoraData;

// Draws main-sheet column 11 of `plantRecord` uncut at (x, y) in the current font when the
// data has the corporate number (`newFormat`) and a context is given; otherwise nothing.
void DrawCorporateNumber(const CVelmoraData& store, int plantRecord, platform::DrawingContext* dc,
                         int x, int y, bool newFormat);

// Draws the operator name of `plantRecord` in up to three lines of width `width`: at y, y + s
// and y + 2 s; with the corporate number above it (`newFormat`) the lines move down below
// the number and close up by `lift` for each further line that is not empty, so that three
// lines still fit the cell. Nothing without a context.
void DrawOperatorName(const CVelmoraData& store, int plantRecord, platform::DrawingContext* dc,
                      int x, int y, bool newFormat, int width, int step, int lift);
