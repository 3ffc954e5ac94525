#pragma once
// The print preview of every print of the program. Beside the platform's preview it says how
// many pages a large print has before the print dialog opens, and it moves a preview of
// notification forms by form and by page within the form through the navigation bar
// (CPreviewDialogbar), keeping the bar's numbers in step with the page shown. The moves are
// PreviewNavigation's; this class turns the preview's pages and writes the bar.
//
// Calling order: the view makes it with its two printouts; the preview window (CPreviewFrame)
// shows it; the main frame calls SetPrintData, SyncFromCurrentPage after each drawn page
// (WM_PREVIEW_REFRESH), and the bar's buttons and fields reach OnNavigationCommand,
// ApplyFormEdit and ApplyPageEdit.
#include <wx/print.h>

#include "output/printing/PreviewNavigation.h"

class CPreviewDialogbar;
class CVelmoraData;

class CPreviewViewCustom : public wxPrintPreview {
 public:
  CPreviewViewCustom(wxPrintout* printout, wxPrintout* printoutForPrinting,
                     wxPrintDialogData* data);

  // The bar (not owned; may be null), the current data page's store (not owned) and the
  // frame's preview kind: form 1, page 1, and for notification forms the bar shows it.
  void SetPrintData(CPreviewDialogbar* bar, const CVelmoraData* store, int printKind);
  // Form and page follow the page shown, and the bar shows them.
  virtual void SyncFromCurrentPage();
  // The numbers typed into the bar's form or page field (on Enter or leaving the field).
  virtual void ApplyPageEdit();
  virtual void ApplyFormEdit();
  // A navigation button of the bar (ID_PREVIEW_FIRST_FORM ... ID_PREVIEW_FIRST_PAGE).
  void OnNavigationCommand(int commandId);
  // Writes form, form count, page and page count into the bar.
  void UpdatePreviewBar();

  // Announces a print of more than 100 pages, then the platform's print (with its dialog);
  // afterwards the status bar counts the page shown again and the preview has the focus.
  bool Print(bool interactive) override;
  // For a print of more than 100 pages: "印刷総ページ数は %dページになります。" with the page
  // count of the store's request.
  void AnnounceLargePrint() const;

  const PreviewNavigation& Navigation() const { return m_navigation; }
  int GetPrintKind() const { return m_nPrintKind; }

 private:
  // Shows overall page `page` (0: stays).
  void TurnTo(int page);

  PreviewNavigation m_navigation;
  int m_nPrintKind = -1;
  const CVelmoraData* m_pStore = nullptr;
  CPreviewDialogbar* m_pBar = nullptr;
};
