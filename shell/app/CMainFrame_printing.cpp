// The main frame's print requests of a data page (the notification forms and the list shown),
// its side of the print preview and the status panes while pages are printed.
#include <algorithm>

#include <wx/toplevel.h>

#include "datastore/store/EViewMode.h"
#include "output/printing/print_preparation.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CVelmoraView.h"
#include "shell/aggregation/CWndSyukeiGraphSplit.h"
#include "shell/aggregation/CWndSyukeiTableSplit.h"
#include "shell/pages/CViewTabCtrl.h"
#include "shell/comparison/CWndHikakuGraphSplit.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/printing/CDlgPrintSelect.h"
#include "shell/printing/CPreviewViewCustom.h"

void CMainFrame::OnPrintForms() {
  CDlgInnerTab* page = CurrentPage();
  // HasCheckedRows also carries plant ticks into the row list and warns when no row is ticked.
  if (page == nullptr || !HasCheckedRows(*page)) return;
  CDlgPrintSelect dialog(nullptr);
  // The preview kind is set before the dialog, so it stays set even when the dialog is cancelled.
  m_nPreviewKind = PRINT_FORM_JIGYOSYO;
  dialog.m_settings.m_nKind = PRINT_FORM_JIGYOSYO;
  if (dialog.ShowModal() != wxID_OK) return;
  CVelmoraData& store = page->m_data;
  // The preparation writes the settings into the store; they are read back into m_printSettings
  // for the preview.
  PreparePlantPrint(store, dialog.m_settings);
  store.GetOutputSettings(m_pView->m_printSettings);
  OpenPreview(PRINT_FORM_JIGYOSYO);
}

void CMainFrame::OnPrintList() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  CVelmoraData& store = page->m_data;
  // The row list is checked even in plant view.
  if (store.GetRowListCount() == 0) {
    CJobError warning;
    warning.m_nCode = JOBERR_NO_LIST;
    ShowJobError(warning);
    return;
  }
  COutputSettings request;
  // Matter view prints the row list; any other view mode prints the plant list.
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

// Returns false when no open page holds the store. Otherwise it selects that page's tab and
// returns true only if that page is then current, so a tab change that did not take effect stops
// the print.
bool CMainFrame::BringPageForward(const CVelmoraData& store) {
  // The print reads the current page's result: the page the analysis ran on comes first.
  const std::vector<CDlgInnerTab*>& pages = m_pView->m_arrPages;
  const auto page = std::find_if(pages.begin(), pages.end(),
                                 [&](const CDlgInnerTab* tab) { return &tab->m_data == &store; });
  if (page == pages.end()) return false;
  if (m_pView->m_pCurrentPage != *page) {
    m_pView->m_tabCtrl->SetSelection(static_cast<std::size_t>(page - pages.begin()));
  }
  return m_pView->m_pCurrentPage == *page;
}

void CMainFrame::OnPrintSyukeiTable() {
  if (m_pSyukeiWindow == nullptr || m_pSyukeiPage == nullptr) return;
  if (!BringPageForward(m_pSyukeiPage->m_data)) return;
  const auto& columns = m_pSyukeiWindow->GetColumnChecks();
  // The layout must be at least as long as the window's column checks, which are copied to its
  // start.
  std::copy(columns.begin(), columns.end(), m_pView->m_syukeiPrintLayout.begin());
  m_pSyukeiWindow->GetPrintInfo(m_pView->m_printSettings);
  m_pSyukeiPage->m_data.SetOutputSettings(m_pView->m_printSettings);
  OpenPreview(PRINT_SYUKEI_TABLE);
}

void CMainFrame::OnPrintSyukeiGraph() {
  if (m_pSyukeiWindow == nullptr || m_pSyukeiPage == nullptr) return;
  // Without a graph host there is no graph to print.
  CWndSyukeiGraphSplit* graph = m_pSyukeiWindow->GetGraphHost();
  if (graph == nullptr || !BringPageForward(m_pSyukeiPage->m_data)) return;
  graph->GetPrintInfo(m_pView->m_printSettings);
  m_pSyukeiPage->m_data.SetOutputSettings(m_pView->m_printSettings);
  OpenPreview(PRINT_SYUKEI_GRAPH);
}

void CMainFrame::OnPrintHikakuGraph(CWndHikakuGraphSplit* graph) {
  if (graph == nullptr || !BringPageForward(graph->GetStore())) return;
  graph->GetPrintInfo(m_pView->m_printSettings);
  // After BringPageForward the current page is the one whose store the graph shows.
  m_pView->m_pCurrentPage->m_data.SetOutputSettings(m_pView->m_printSettings);
  // Set before the preview opens, since OnSetPreviewMode reads it to hide the graph for
  // PRINT_HIKAKU_GRAPH.
  m_pPreviewedGraph = graph;
  OpenPreview(PRINT_HIKAKU_GRAPH);
  // A preview that did not open hid nothing.
  if (!m_bPreviewMode) m_pPreviewedGraph = nullptr;
}

void CMainFrame::OpenPreview(int previewKind) {
  // Stored before the preview opens, since OnSetPreviewMode chooses which windows to hide from it.
  m_nPreviewKind = previewKind;
  m_pView->ShowPrintPreview();
  // A preview that could not be opened has said so and left no preview mode.
  if (!m_bPreviewMode || m_pPreviewFrame == nullptr) return;
  const CDlgInnerTab* page = CurrentPage();
  // The preview gets its bar, the current page's store (or null without a page) and the kind.
  m_pPreviewFrame->GetPreview()->SetPrintData(m_pPreviewFrame->GetPreviewBar(),
                                              page != nullptr ? &page->m_data : nullptr,
                                              previewKind);
}

// On entering, records every shown, non-iconized top-level child except the preview itself, then
// hides the windows that cover the frame for this kind. On leaving, it forgets the preview frame
// and restores those windows.
void CMainFrame::OnSetPreviewMode(bool entering, CPreviewFrame* preview) {
  m_bPreviewMode = entering;
  m_pPreviewFrame = entering ? preview : nullptr;
  if (!entering) {
    BringBackWindowsBeforePreview();
    // The status panes counted pages while the preview was shown.
    UpdateRecordCount();
    return;
  }
  m_windowsBeforePreview.clear();
  m_windowsHiddenByPreview.clear();
  for (wxWindow* child : GetChildren()) {
    auto* window = dynamic_cast<wxTopLevelWindow*>(child);
    if (window != nullptr && window != preview && window->IsShown() && !window->IsIconized()) {
      m_windowsBeforePreview.emplace_back(window);
    }
  }
  // The result window and its graphs cover the frame: they step aside while the print is shown.
  const auto stepAside = [this](wxWindow* window) {
    // Null and non-top-level windows are skipped, so a missing comparison window or graph host
    // hides nothing.
    auto* topLevel = dynamic_cast<wxTopLevelWindow*>(window);
    if (topLevel == nullptr) return;
    topLevel->Hide();
    m_windowsHiddenByPreview.emplace_back(topLevel);
  };
  // A form preview shows its bar, while the other kinds listed hide their result windows; any
  // other kind hides nothing.
  switch (m_nPreviewKind) {
    case PRINT_FORM_JIGYOSYO:
      preview->ShowPreviewBar(true);
      break;
    case PRINT_SYUKEI_TABLE:
    case PRINT_SYUKEI_GRAPH:
      if (m_pSyukeiWindow != nullptr) {
        stepAside(m_pSyukeiWindow);
        stepAside(m_pSyukeiWindow->GetGraphHost());
      }
      break;
    case PRINT_HIKAKU_TABLE:
      stepAside(m_pHikakuWindow);
      break;
    case PRINT_HIKAKU_GRAPH:
      stepAside(m_pHikakuWindow);
      stepAside(m_pPreviewedGraph);
      break;
    default:
      break;
  }
}

// Clears the previewed graph, then walks only the recorded windows. Those destroyed meanwhile have
// null weak references and are skipped. Each remaining one is restored from an icon, shown again
// only if the preview hid it, and redrawn; a hidden window that was not recorded stays hidden.
void CMainFrame::BringBackWindowsBeforePreview() {
  m_pPreviewedGraph = nullptr;
  const auto hiddenByPreview = [this](const wxTopLevelWindow* window) {
    return std::any_of(m_windowsHiddenByPreview.begin(), m_windowsHiddenByPreview.end(),
                       [window](const wxWeakRef<wxTopLevelWindow>& hidden) {
                         return hidden.get() == window;
                       });
  };
  for (const wxWeakRef<wxTopLevelWindow>& window : m_windowsBeforePreview) {
    if (!window) continue;
    if (window->IsIconized()) window->Iconize(false);
    if (hiddenByPreview(window.get())) window->Show();
    window->Refresh();
    window->Update();
  }
  m_windowsBeforePreview.clear();
  m_windowsHiddenByPreview.clear();
}

void CMainFrame::UpdatePageCount(int page, int pageCount) {
  // Page 2 of 5 shows "2" and "/ 5  ページ" in the two panes.
  ShowCountPanes(std::to_string(page), "/ " + std::to_string(pageCount) + "  ページ");
  // The preview covers the frame: its own status bar shows the count as well.
  if (m_pPreviewFrame != nullptr) m_pPreviewFrame->ShowPageCount(page, pageCount);
}
