/*
 * Writes the heading shared by printed aggregation pages, switching the alignment for each text.
 */
#include "aggregation/printing/syukei_page_heading.h"

#include <cstdio>

#include "aggregation/CTotalDataSyukei.h"
#include "output/printing/ViewPrintState.h"

void DrawSyukeiPageHeading(const ViewPrintState& view, const CTotalDataSyukei& result, int right,
                           int pageNumberY, platform::DrawingContext& dc) {
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  dc.TextOut(45, 75, result.m_strTitle1);
  dc.TextOut(45, 110, result.m_strTitle2);
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  dc.TextOut(right, 75, view.m_strPrintDate);
  char page[64];
  // Example: page 2 of 5 prints "2/5ページ" right-aligned at `right`.
  std::snprintf(page, sizeof page, "%d/%dページ", view.m_nCurrentPrintPage,
                view.m_printSettings.m_nPageCount);
  dc.TextOut(right, pageNumberY, page);
  // Reset so callers drawing after the heading start from left and top alignment.
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
}
