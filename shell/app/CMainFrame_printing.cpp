// The main frame's print requests of a data page: the notification forms and the list shown.
#include "datastore/store/EViewMode.h"
#include "output/printing/print_preparation.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CVelmoraView.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/printing/CDlgPrintSelect.h"

void CMainFrame::OnPrintForms() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr || !HasCheckedRows(*page)) return;
  CDlgPrintSelect dialog(nullptr);
  m_nPreviewKind = PRINT_FORM_JIGYOSYO;
  dialog.m_settings.m_nKind = PRINT_FORM_JIGYOSYO;
  if (dialog.ShowModal() != wxID_OK) return;
  CVelmoraData& store = page->m_data;
  PreparePlantPrint(store, dialog.m_settings);
  store.GetOutputSettings(m_pView->m_printSettings);
  OpenPreview(PRINT_FORM_JIGYOSYO);
}

void CMainFrame::OnPrintList() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  CVelmoraData& store = page->m_data;
  if (store.GetRowListCount() == 0) {
    CJobError warning;
    warning.m_nCode = JOBERR_NO_LIST;
    ShowJobError(warning);
    return;
  }
  COutputSettings request;
  if (page->m_nViewMode == VIEWMODE_MATTER) {
    request.m_nKind = PRINT_LIST_MATTER;
    PrepareRowListPrint(store, request);
  } else {
    request.m_nKind = PRINT_LIST_JIGYOSYO;
    PreparePlantListPrint(store, request);
  }
  store.GetOutputSettings(m_pView->m_printSettings);
  OpenPreview(request.m_nKind);
}

void CMainFrame::OpenPreview(int previewKind) {
  m_nPreviewKind = previewKind;
  m_pView->ShowPrintPreview();
}
