// The window messages that reach the main frame from the data pages and the progress dialog,
// the list and column menus of the pages, and the facility details window.
#include <algorithm>

#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/EViewMode.h"
#include "resources/menus.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CVelmoraView.h"
#include "shell/details/CWndJigyosyoSyosai.h"
#include "shell/printing/CPreviewViewCustom.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/command_ids.h"
#include "shell/app/window_messages.h"

namespace {

wxPoint ScreenPoint(const WindowMessageEvent& event) {
  return wxPoint(static_cast<int>(event.GetWParam()), static_cast<int>(event.GetLParam()));
}

}  // namespace

void CMainFrame::OnWindowMessage(WindowMessageEvent& event) {
  switch (event.GetMessage()) {
    case WM_JOB_CANCEL:
      OnJobCancel();
      break;
    case WM_SHOW_JIGYOSYO:
      OnShowJigyosyo(event.GetWParam(), reinterpret_cast<const CVelmoraData*>(event.GetLParam()));
      break;
    case WM_INNERTAB_NOTIFY:
      // Also sent when another tab comes to the front: the bar follows its list.
      ShowNotesOfListMode();
      UpdateRecordCount();
      break;
    case WM_PRINT_PAGE_CHANGED:
      UpdatePageCount(static_cast<int>(event.GetWParam()), static_cast<int>(event.GetLParam()));
      break;
    case WM_PREVIEW_REFRESH:
      if (m_bPreviewMode && m_pPreviewFrame != nullptr) {
        m_pPreviewFrame->GetPreview()->SyncFromCurrentPage();
      }
      break;
    case WM_INNERTAB_CONTEXTMENU:
      OnInnerTabContextMenu(ScreenPoint(event));
      break;
    case WM_INNERTAB_HEADERMENU:
      OnInnerTabHeaderMenu(ScreenPoint(event));
      break;
    case WM_INNERTAB_SELECTION:
      break;
    case WM_PRINT_SYUKEI_TABLE:
      OnPrintSyukeiTable();
      break;
    case WM_PRINT_SYUKEI_GRAPH:
      OnPrintSyukeiGraph();
      break;
    case WM_SYUKEI_TABLE_DESTROYED:
      OnSyukeiTableDestroyed();
      break;
    case WM_PRINT_HIKAKU_TABLE:
      OnPrintHikakuTable();
      break;
    case WM_HIKAKU_TABLE_DESTROYED:
      OnHikakuTableDestroyed();
      break;
    case WM_HIKAKU_TABLE_CLOSED:
      OnHikakuTableClosed();
      break;
    case WM_SYUKEI_TABLE_CLOSED:
      // After the window's own handlers have returned: the set-up dialog again, with the
      // remembered choices.
      PostCommand(ID_SYUKEI);
      break;
    case WM_PRINT_HIKAKU_GRAPH:
      OnPrintHikakuGraph(reinterpret_cast<CWndHikakuGraphSplit*>(event.GetWParam()));
      break;
    default:
      event.Skip();
      return;
  }
  event.SetResult(1);
}

void CMainFrame::OnInnerTabContextMenu(const wxPoint& screen) {
  // The details are those of one facility: with more or fewer lines selected the item is grey.
  const bool oneLine = SelectedLines().size() == 1;
  ShowPopupMenu(MENU_LIST, screen, oneLine ? 0 : ID_SHOW_SELECTED_JIGYOSYO);
}

void CMainFrame::OnInnerTabHeaderMenu(const wxPoint& screen) { ShowPopupMenu(MENU_COLUMN, screen); }

void CMainFrame::OnShowSelectedJigyosyo() {
  const CDlgInnerTab* page = CurrentPage();
  const std::vector<int> lines = SelectedLines();
  if (page == nullptr || lines.empty()) return;
  const CVelmoraData& store = page->m_data;
  const int row = page->m_nViewMode == VIEWMODE_MATTER
                      ? store.GetRowListValue(LIST_ROW, lines.front())
                      : store.GetPlantListValue(LIST_ROW, lines.front());
  SendWindowMessage(this, WM_SHOW_JIGYOSYO, store.GetRowValue(ROW_PLANT_REC, row),
                    reinterpret_cast<std::intptr_t>(&store));
}

void CMainFrame::OnShowJigyosyo(std::intptr_t plantRecord, const CVelmoraData* store) {
  // The record is one of the sender's store, which need not be the current page's (a
  // comparison window stays open while the tabs change); a store no page holds any more
  // opens nothing.
  const std::vector<CDlgInnerTab*>& pages = m_pView->m_arrPages;
  const auto page = std::find_if(pages.begin(), pages.end(), [store](const CDlgInnerTab* open) {
    return &open->m_data == store;
  });
  if (page == pages.end()) return;
  // A record the store does not have opens nothing; the window needs no reference here, it
  // deletes itself when it is closed.
  ShowJigyosyoWindow(this, (*page)->m_data, static_cast<int>(plantRecord));
}
