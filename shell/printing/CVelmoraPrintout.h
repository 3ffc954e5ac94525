#pragma once
// One print job of the view for the print framework (print or preview): it asks the view for
// the page count, renews the print date at the start, lets the view draw each page and ends
// the job. Pages are counted in 32 bits.
#include <wx/print.h>

class CVelmoraView;

class CVelmoraPrintout : public wxPrintout {
 public:
  explicit CVelmoraPrintout(CVelmoraView& view);

  void OnPreparePrinting() override;
  void OnBeginPrinting() override;
  bool OnPrintPage(int page) override;
  void OnEndPrinting() override;
  bool HasPage(int page) override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

  // The 1-based page being drawn.
  int GetCurrentPage() const { return m_nPage; }
  // The last page of the job.
  int GetMaxPage() const { return m_nMaxPage; }

 private:
  CVelmoraView& m_view;
  int m_nMaxPage = 0;
  int m_nPage = 0;
};
