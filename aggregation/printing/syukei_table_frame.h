#pragma once
// What every page of a printed aggregation table shares: the two titles, the print date, the
// page number, the unit label, the header band of the printed columns, the column lines of
// the body and the cells of one line of values. Drawn on the 2860 x 1990 landscape page in
// Gothic 24 with a thin (width 0) and a thick (width 4) black pen. Toolkit-free.
#include <functional>
#include <string>

#include "aggregation/printing/syukei_print_columns.h"
#include "platform/drawing.h"

class CTotalDataSyukei;
struct ViewPrintState;

// The header band lies from y 150 to 222; body lines start below it.
inline constexpr int kSyukeiBodyTop = 222;

void SelectSyukeiThinPen(platform::DrawingContext& dc);
void SelectSyukeiThickPen(platform::DrawingContext& dc);

// Titles, print date, "page/pages" at `pageNumberY`, the unit label at the table's right
// edge and the header band with the captions of the printed columns (the label column's
// header is the kind's own).
void DrawSyukeiTableFrame(const ViewPrintState& view, const CTotalDataSyukei& result,
                          const SyukeiPrintColumns& columns, int pageNumberY,
                          platform::DrawingContext& dc);

// The column lines of the body from `top` to `bottom`: thin at 520, 670 and the right edge
// of every amount column, thick at the outer edges 40 and R.
void DrawSyukeiBodyColumnLines(const SyukeiPrintColumns& columns, int top, int bottom,
                               platform::DrawingContext& dc);

// One line of cells with its text top at `y`: each printed amount column's text (from
// `textOf`, by SyukeiColumn) right-aligned in its cell, the total columns filled with their
// colours from y - 6 to y + 30 and the text written on the fill.
void DrawSyukeiAmountCells(const SyukeiPrintColumns& columns, int y,
                           const std::function<std::string(int column)>& textOf,
                           platform::DrawingContext& dc);

// 届出数 as printed: "%d" with thousands separators.
std::string FormatSyukeiCount(long long count);
