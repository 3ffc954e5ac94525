// The main frame's comparisons: the two set-up commands, the compared pages they hand to the
// job, and the result window after a comparison that found rows.
#include <algorithm>

#include "comparison/hikaku_jobs.h"
#include "comparison/hikaku_kinds.h"
#include "comparison/printing/hikaku_print_pages.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CVelmoraView.h"
#include "shell/app/command_ids.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/JobPolling.h"
#include "shell/comparison/CDlgCfgHikakuAway.h"
#include "shell/comparison/CDlgCfgHikakuIncs.h"
#include "shell/comparison/CWndHikakuTableSplit.h"
#include "shell/pages/CDlgInnerTab.h"

namespace {

// Gives the position of page in pages; a page not in the list yields pages.size(), for example 3
// with three open tabs.
int IndexOf(const std::vector<CDlgInnerTab*>& pages, const CDlgInnerTab* page) {
  return static_cast<int>(std::find(pages.begin(), pages.end(), page) - pages.begin());
}

}  // namespace

// Collects the store of each compared page in the order of m_arrComparePages, so the current
// page's store comes first as both callers put it there. It also points the current page's store
// at the frame's m_mstRegister before the job starts.
std::vector<CVelmoraData*> CMainFrame::PrepareComparison(CDlgInnerTab& page) {
  std::vector<CVelmoraData*> stores;
  for (CDlgInnerTab* compared : m_pView->m_arrComparePages) stores.push_back(&compared->m_data);
  page.m_data.SetRegister(&m_mstRegister);
  return stores;
}

// Seeds the dialog from the choices remembered for this condition. On OK it remembers and writes
// them into the condition, builds the compare list, then starts a pair or away job according to
// the chosen mode.
void CMainFrame::OnHikakuAway() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  CSyukeiItem& condition = page->m_data.GetHikakuItem();
  CDlgCfgHikakuAway dialog(nullptr);
  dialog.m_nBaseTab = IndexOf(m_pView->m_arrPages, page);
  dialog.m_pCondition = &condition;
  dialog.m_choices = m_hikakuAwayChoices.ForPage(condition);
  // The dialog ticks the other pages; the current one is never among them.
  page->m_bUseInCompare = 0;
  dialog.m_arrTabs = m_pView->m_arrPages;
  // A cancel leaves the remembered choices and the compare list as they were; only the current
  // page's tick has already been cleared.
  if (dialog.ShowModal() != wxID_OK) return;
  m_hikakuAwayChoices = dialog.m_choices.Remembered(condition);
  m_hikakuAwayChoices.WriteInto(condition);
  // The current page goes first and the ticked pages follow in tab order; with tabs A (current), B
  // and C and only B ticked, the list is {A, B}.
  m_pView->m_arrComparePages = {page};
  for (CDlgInnerTab* other : m_pView->m_arrPages) {
    if (other != page && other->m_bUseInCompare != 0) m_pView->m_arrComparePages.push_back(other);
  }
  const std::vector<CVelmoraData*> stores = PrepareComparison(*page);
  bool started;
  // Mode 0 starts a pair comparison and mode 1 an away comparison. Any other mode shows the
  // condition error and starts no polling, though the compare list has already been replaced.
  switch (m_hikakuAwayChoices.m_nMode) {
    case 0:
      condition.m_nCompareKind = HIKAKU_PAIR;
      started = StartComparePair(page->m_data, stores);
      break;
    case 1:
      condition.m_nCompareKind = HIKAKU_AWAY;
      started = StartCompareAway(page->m_data, stores);
      break;
    default: {
      CJobError error;
      error.m_nCode = JOBERR_HIKAKU_CONDITION;
      ShowJobError(error);
      return;
    }
  }
  // A starter that returned false leaves the frame without a timer or busy state.
  StartJobPolling(TIMER_JOB_HIKAKU, started);
}

void CMainFrame::OnHikakuIncs() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  CSyukeiItem& condition = page->m_data.GetHikakuItem();
  CDlgCfgHikakuIncs dialog(nullptr);
  // This dialog takes the current tab in m_nCurrentTab and returns the second page in m_nBaseTab.
  dialog.m_nCurrentTab = IndexOf(m_pView->m_arrPages, page);
  dialog.m_pCondition = &condition;
  dialog.m_choices = m_hikakuIncsChoices.ForPage(condition);
  dialog.m_arrTabs = m_pView->m_arrPages;
  if (dialog.ShowModal() != wxID_OK) return;
  m_hikakuIncsChoices = dialog.m_choices.Remembered(condition);
  m_hikakuIncsChoices.WriteInto(condition);
  condition.m_nCompareKind = HIKAKU_INCS;
  // The second compared page is the dialog's m_nBaseTab, used directly as an index into
  // m_arrPages, so it must name an open tab.
  m_pView->m_arrComparePages = {page,
                                m_pView->m_arrPages[static_cast<std::size_t>(dialog.m_nBaseTab)]};
  StartJobPolling(TIMER_JOB_HIKAKU, StartCompareIncs(page->m_data, PrepareComparison(*page)));
}

void CMainFrame::OpenHikakuTableWindow() {
  // Opens the window only when the first compared page holds a result; otherwise every command is
  // enabled again and nothing opens.
  CDlgInnerTab* page = m_pView->m_arrComparePages.empty() ? nullptr
                                                          : m_pView->m_arrComparePages.front();
  if (page == nullptr || GetCompareResult(page->m_data) == nullptr) {
    SetCommandMask(CMD_MASK_ALL);
    return;
  }
  // Every job waits until the window reports its destruction: the compared pages stay open.
  SetCommandMask(CMD_MASK_BUSY);
  // Same store list as PrepareComparison, but without touching the register.
  std::vector<CVelmoraData*> stores;
  for (CDlgInnerTab* compared : m_pView->m_arrComparePages) stores.push_back(&compared->m_data);
  // m_pHikakuWindow stays set until OnHikakuTableDestroyed clears it.
  auto* window = new CWndHikakuTableSplit(this);
  m_pHikakuWindow = window;
  window->SetupResult(stores);
}

void CMainFrame::OnHikakuTableClosed() {
  // The set-up of the comparison just shown, with the remembered choices.
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  // A comparison of kind HIKAKU_INCS reopens the incs set-up; any other kind reopens the away
  // set-up. The kind is read from the current page, not from the compared list.
  PostCommand(page->m_data.GetHikakuItem().m_nCompareKind == HIKAKU_INCS ? ID_HIKAKU_INCS
                                                                         : ID_HIKAKU_AWAY);
}

// Drops the result of each compared page, empties the compare list, brings the frame back and
// lifts the busy mask that OpenHikakuTableWindow set.
void CMainFrame::OnHikakuTableDestroyed() {
  m_pHikakuWindow = nullptr;
  for (CDlgInnerTab* compared : m_pView->m_arrComparePages) {
    compared->m_data.SetHikakuResult(nullptr);
  }
  m_pView->m_arrComparePages.clear();
  Raise();
  Show();
  SetCommandMask(CMD_MASK_ALL);
}

void CMainFrame::OnPrintHikakuTable() {
  auto* window = dynamic_cast<CWndHikakuTableSplit*>(m_pHikakuWindow);
  // Printing needs the open result window and at least one compared page; otherwise the request
  // does nothing.
  if (window == nullptr || m_pView->m_arrComparePages.empty()) return;
  CDlgInnerTab* first = m_pView->m_arrComparePages.front();
  // The preview reads the current page, so the first compared page is brought to the front; if
  // that fails, nothing is printed.
  if (!BringPageForward(first->m_data)) return;
  const HikakuTableSet& table = window->GetTable();
  // The settings filled from the table's print kind, result and displayed count are stored in the
  // first page's store before the preview opens.
  FillHikakuTablePrintInfo(table.GetPrintKind(), table.Result(), table.GetDisplayCount(),
                           m_pView->m_printSettings);
  first->m_data.SetOutputSettings(m_pView->m_printSettings);
  OpenPreview(PRINT_HIKAKU_TABLE);
}
