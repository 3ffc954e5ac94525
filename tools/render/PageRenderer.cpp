/*
 * Sizes a 24-bit bitmap to the print kind's logical page times pixelsPerUnit and clears it white.
 * It scales the DC so that drawing stays in logical units, lets the routine table draw the page
 * and saves the bitmap as a PNG.
 */
#include "tools/render/PageRenderer.h"

#include <cmath>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "output/printing/print_page_setup.h"

bool RenderPageToPng(const PrintRoutineTable& routines, ViewPrintState& view, CVelmoraData& store,
                     double pixelsPerUnit, const std::filesystem::path& file) {
  const int kind = view.m_printSettings.m_nKind;
  const platform::Size page = PrintPageSetupFor(kind).logicalPage;
  wxBitmap bitmap(static_cast<int>(std::lround(page.width * pixelsPerUnit)),
                  static_cast<int>(std::lround(page.height * pixelsPerUnit)), 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetUserScale(pixelsPerUnit, pixelsPerUnit);
    platform::WxDrawingContext context(dc, true);
    routines.DrawPage(kind, view, store, context);
  }
  // Converted after the scope closes, so the memory DC has released the bitmap first.
  return bitmap.ConvertToImage().SaveFile(platform::WxFromPath(file), wxBITMAP_TYPE_PNG);
}
