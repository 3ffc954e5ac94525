/*
 * Adapts the view's print steps to the print framework. The page count from OnPreparePrinting
 * bounds HasPage and GetPageInfo, and each printed page records its number before the view draws
 * it.
 */
#include "shell/printing/CVelmoraPrintout.h"

#include "platform/wx_text.h"
#include "shell/app/CVelmoraView.h"

CVelmoraPrintout::CVelmoraPrintout(CVelmoraView& view) : wxPrintout(platform::ToWx("VIZIぽるもん")), m_view(view) {}

void CVelmoraPrintout::OnPreparePrinting() { m_nMaxPage = m_view.OnPreparePrinting(); }

void CVelmoraPrintout::OnBeginPrinting() { m_view.OnBeginPrinting(); }

bool CVelmoraPrintout::OnPrintPage(int page) {
  // Stored first so the view can read it through GetCurrentPage while it draws.
  m_nPage = page;
  m_view.OnPrint(GetDC(), this);
  return true;
}

void CVelmoraPrintout::OnEndPrinting() { m_view.OnEndPrinting(); }

bool CVelmoraPrintout::HasPage(int page) { return page >= 1 && page <= m_nMaxPage; }

void CVelmoraPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = 1;
  *maxPage = m_nMaxPage;
  *pageFrom = 1;
  *pageTo = m_nMaxPage;
}
