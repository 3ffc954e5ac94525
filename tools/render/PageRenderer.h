#pragma once
// Draws one page of a print into a PNG file through the program's real wx drawing context,
// as the printer would get it: the print kind's logical page (2860 x 1990 units, portrait
// 1990 x 2860) scaled isotropically onto a white bitmap. Needs an initialised wx.
#include <filesystem>

#include "output/printing/PrintRoutineTable.h"
#include "output/printing/ViewPrintState.h"

class CVelmoraData;

// Renders page view.m_nCurrentPrintPage of the view's request, `pixelsPerUnit` pixels per
// logical unit; false when the file could not be written.
bool RenderPageToPng(const PrintRoutineTable& routines, ViewPrintState& view, CVelmoraData& store,
                     double pixelsPerUnit, const std::filesystem::path& file);
