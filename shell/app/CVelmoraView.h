#pragma once
// The view of the program's single document: the container of the data pages and the print
// engine of the whole program.
//
// Data pages. The view's window holds the tab control m_tabCtrl (tabs along the bottom, one
// per imported data set, in page order) and the picture m_staticNoData, shown while no page
// exists. Each tab shows one CDlgInnerTab, which embeds the data set's store. m_arrPages holds
// the pages in tab order (array index = tab index), m_pCurrentPage the page of the selected
// tab (nullptr without pages); every command of the main frame acts on the current page.
// While the tab control is disabled (m_tabCtrl->Enable(false), which the frame does while a
// job runs) or the current page's job runs, the user can neither switch nor close tabs; the
// pages and their lists stay usable.
//
// Printing. Every printed or previewed report goes through the view: the frame fills
// m_printSettings (and for aggregation tables m_syukeiPrintLayout) and calls ShowPrintPreview;
// the print framework then calls OnPreparePrinting, OnBeginPrinting, OnPrint once per page
// shown or printed, and OnEndPrinting. The paper is A4, portrait for the aggregation graphs
// (kinds 13 to 15) and landscape otherwise; each page maps the logical page (2860 x 1990, or
// 1990 x 2860 in portrait) isotropically onto the printable area, the paper less the margins
// of the page setup, origin at its top-left corner, and hands it to the drawing routine of
// the print kind (PrintRoutineTable; a kind without one prints an empty page).
// After each page the view sends WM_PRINT_PAGE_CHANGED (wParam the page, lParam the page
// count) and then WM_PREVIEW_REFRESH to the main window. The view also answers the print
// commands 57607 (print), 57608 (print without dialog) and 57609 (print preview), which the
// frame passes on to it.
//
// Calling order, as the frame uses it:
//   import   OpenDataInNewTab; when the load job ends, on success SetTabSheetName and then
//            the frame hides m_staticNoData; on error or cancel CloseCurrentTab;
//   closing  CloseCurrentTab or CloseAllTabs after the frame's question;
//   printing m_printSettings (and m_syukeiPrintLayout) filled, then ShowPrintPreview;
//   enabling GetTabCount (the comparison needs two pages) and m_pCurrentPage;
//   comparing the frame fills m_arrComparePages: the current page first, then the further
//            pages; the view only holds them.
#include <filesystem>
#include <vector>

#include <wx/cmndata.h>
#include <wx/docview.h>
#include <wx/panel.h>
#include <wx/statbmp.h>

#include "datastore/store/CJobError.h"
#include "output/printing/PrintRoutineTable.h"
#include "output/printing/ViewPrintState.h"
#include "platform/page_setup.h"

class CDlgInnerTab;
class CPreviewFrame;
class CViewTabCtrl;
class wxPrintData;

class CVelmoraView : public wxView, public ViewPrintState {
 public:
  CVelmoraView();
  ~CVelmoraView() override;

  // Made by the document template for the new document: makes the main frame
  // (new CMainFrame(doc, this)), which creates the view's window with CreateViewWindow while
  // it builds itself, and becomes the frame's view.
  bool OnCreate(wxDocument* doc, long flags) override;
  // The view draws nothing itself: its window is its tab control and picture.
  void OnDraw(wxDC* dc) override;
  // The main window keeps the program's title; the document has no file name to show.
  void OnChangeFilename() override {}

  // Creates the view's window, a child of `frame` filling its client area, with the tab
  // control and the no-data picture; returns it.
  wxWindow* CreateViewWindow(wxWindow* frame);
  wxWindow* GetViewWindow() const { return m_pViewWindow; }

  // ---- operations of the frame -----------------------------------------------------------
  // Opens the print preview of m_printSettings in a preview window owned by the main window
  // and returns it. When the preview cannot be started, says "コマンドの実行に失敗しました。",
  // changes nothing else and returns nullptr.
  CPreviewFrame* ShowPrintPreview();
  // Closes every page.
  void CloseAllTabs();
  // Closes the page of the selected tab; the tab before it (the first when it was the first)
  // is selected then. Without pages left, m_pCurrentPage is nullptr and the picture shows.
  void CloseCurrentTab();
  // Opens a new page for the data set of the three basic files (`industryFile` empty when it
  // has none), selects it, shows the master-year notice when older code tables are used, and
  // starts its load job. True when the load runs; false when the main sheet or the attachment
  // cannot be opened: the new page is closed again and, when `openError` is given, it receives
  // the error record naming the file (JOBERR_FILE_OPEN).
  bool OpenDataInNewTab(const std::filesystem::path& plantFile,
                        const std::filesystem::path& matterFile,
                        const std::filesystem::path& industryFile,
                        CJobError* openError = nullptr);
  // The number of tabs; 0 before the window exists.
  int GetTabCount() const;
  // Names the current page after its load: "sheet0001_" and the data year, padded with
  // blanks to 15 characters; a further page of the same year gets the lowest free sheet number
  // ("sheet0002_" for number 1). The name becomes the page's m_strSheetName and its tab caption.
  void SetTabSheetName();

  // ---- print framework (called by the print framework, CVelmoraPrintout) -------------------
  // The last page of the print job: m_printSettings.m_nPageCount.
  int OnPreparePrinting();
  // The date of the print job, and the page setup its pages are printed within: for a print
  // job the one its print dialog left, for a preview the one a print starts with (A4 in the
  // kind's orientation, GTK's default margins).
  void OnBeginPrinting();
  // Draws page `info` (the CVelmoraPrintout, whose current page is printed) on `dc`.
  void OnPrint(wxDC* dc, wxObject* info) override;
  void OnEndPrinting();
  // The printout of the current print; the caller owns it.
  wxPrintout* OnCreatePrintout() override;

  // ---- handlers of the tab control ---------------------------------------------------------
  // The selected tab's page is shown and becomes m_pCurrentPage.
  void OnTabSelChange();
  // Right click at `point` (tab-control coordinates): the tab under it is selected and the
  // tab menu (163) opens; nothing when no tab lies there or tab changes are refused.
  void OnTabRightClick(const wxPoint& point);
  // True while the user may not switch or close tabs.
  bool IsTabChangeRefused() const;

  CViewTabCtrl* m_tabCtrl = nullptr;
  wxStaticBitmap* m_staticNoData = nullptr;
  CDlgInnerTab* m_pCurrentPage = nullptr;
  std::vector<CDlgInnerTab*> m_arrPages;
  std::vector<CDlgInnerTab*> m_arrComparePages;
  // The print data of the last preview or print opened; it shares the toolkit's data with the
  // printer's copy, which holds the running print job.
  wxPrintData m_printData;

 private:
  void OnSize(wxSizeEvent& event);
  void SelectTab(int index);
  // The print data of the current print: the user's printer, A4, the kind's orientation.
  wxPrintData PrintDataForCurrentPrint() const;
  void Print(bool prompt);
  wxWindow* MainWindow() const;

  wxPanel* m_pViewWindow = nullptr;
  // The drawing routine of each print kind.
  PrintRoutineTable m_printRoutines;
  // The page count of the print job, set by OnPreparePrinting.
  int m_nPrintMaxPage = 0;
  // The page setup of the print job, set by OnBeginPrinting.
  platform::PageSetup m_pageSetup;
  // Set while the view itself changes the selected tab, which is never refused.
  bool m_bChangingTabs = false;

  wxDECLARE_DYNAMIC_CLASS(CVelmoraView);
};
