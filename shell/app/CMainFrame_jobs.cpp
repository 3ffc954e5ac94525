// The main frame's jobs: the commands that start them, the busy state, the polling of the
// job's timer, the outcome of a job and the error messages.
#include <algorithm>
#include <string>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/gauge.h>

#include "datastore/store/CDataListEntry.h"
#include "datastore/store/EJobState.h"
#include "datastore/store/EViewMode.h"
#include "aggregation/aggregation_jobs.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "output/export/output_jobs.h"
#include "platform/wx_text.h"
#include "shell/aggregation/CDlgCfgSyukei.h"
#include "shell/aggregation/CWndSyukeiTableSplit.h"
#include "shell/dialogs/CDlgFileRead.h"
#include "shell/dialogs/CDlgFileWrite.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/controls/CDlgProgress.h"
#include "shell/dialogs/CDlgSearch.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CVelmoraView.h"
#include "shell/pages/CViewTabCtrl.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/ExportRowLimit.h"
#include "shell/app/JobErrorMessage.h"
#include "shell/app/JobPolling.h"
#include "datastore/store/list_check_marks.h"

// ---- busy state ------------------------------------------------------------------------------

void CMainFrame::ShowProgress(bool busy) {
  if (busy) {
    SetCommandMask(CMD_MASK_BUSY);
    m_pView->m_tabCtrl->Enable(false);
    m_pDlgProgress->ShowCentredOver(*this);
    m_pDlgProgress->Raise();
    return;
  }
  m_pDlgProgress->m_progress->SetValue(0);
  SetCommandMask(CMD_MASK_NODATA);
  m_pView->m_tabCtrl->Enable(true);
  m_pDlgProgress->Hide();
  Raise();
}

void CMainFrame::StartJobPolling(int timer, bool started) {
  // A starter that refused leaves no job to poll: no timer, no busy state.
  if (!started) return;
  m_jobTimers[static_cast<std::size_t>(timer - TIMER_JOB_IMPORT)].Start(kJobPollMilliseconds);
  // The dialog opens on this job's own caption at 0 %, not on what the last job left in it.
  m_pDlgProgress->m_progress->SetValue(0);
  m_pDlgProgress->SetTitle(platform::ToWx(JobPolling::ProgressCaption(timer, 0)));
  ShowProgress(true);
}

bool CMainFrame::IsPolling(int timer) const {
  if (timer < TIMER_JOB_IMPORT || timer > TIMER_JOB_HIKAKU) return false;
  return m_jobTimers[static_cast<std::size_t>(timer - TIMER_JOB_IMPORT)].IsRunning();
}

// ---- job commands ------------------------------------------------------------------------------

void CMainFrame::OnFileImport() {
  CDlgFileRead dialog(nullptr);
  dialog.SetFiles(m_lastImportFiles);
  if (dialog.ShowModal() != wxID_OK) return;
  m_lastImportFiles = dialog.GetFiles();
  CJobError openError;
  const bool started =
      m_pView->OpenDataInNewTab(m_lastImportFiles.m_strPlantPath, m_lastImportFiles.m_strMatterPath,
                                m_lastImportFiles.m_strIndustryPath, &openError);
  if (!started) {
    // The view has removed the new page again; the record names the file that failed.
    openError.m_nCode = JOBERR_FILE_OPEN;
    ShowJobError(openError);
    return;
  }
  StartJobPolling(TIMER_JOB_IMPORT, true);
}

bool CMainFrame::HasCheckedRows(CDlgInnerTab& page) {
  // Exports and forms take their records from the row list, whichever list is shown.
  CarryPlantChecksToRows(page.m_data, page.m_nViewMode);
  if (page.m_data.CountCheckedRows() != 0) return true;
  CJobError warning;
  warning.m_nCode = JOBERR_NO_CHECKED;
  ShowJobError(warning);
  return false;
}

void CMainFrame::OnFileExport() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  CVelmoraData& store = page->m_data;
  if (!HasCheckedRows(*page)) return;
  CDlgFileWrite dialog(nullptr);
  dialog.SetPlantView(page->m_nViewMode == VIEWMODE_JIGYOSYO);
  if (dialog.ShowModal() != wxID_OK) return;
  PrepareOutput(store, dialog.GetSettings());
  COutputSettings stored;
  store.GetOutputSettings(stored);
  const ExportRowLimit::EVerdict verdict = ExportRowLimit::Check(stored);
  switch (verdict) {
    case ExportRowLimit::ROWS_REFUSED:
    case ExportRowLimit::ROWS_PAST_SHEET: {
      const JobErrorMessage refusal = verdict == ExportRowLimit::ROWS_REFUSED
                                          ? ExportRowLimit::Refusal()
                                          : ExportRowLimit::SheetRefusal();
      platform::Messages().Show(refusal.caption, refusal.text, refusal.icon, refusal.buttons);
      return;
    }
    case ExportRowLimit::ROWS_ASK:
      if (ShowJobError(ExportRowLimit::Question(stored)) == platform::MessageResult::Cancel) {
        return;
      }
      break;
    case ExportRowLimit::ROWS_FIT:
      break;
  }
  StartJobPolling(TIMER_JOB_EXPORT, StartOutput(store));
}

void CMainFrame::OnEditCopy() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  CVelmoraData& store = page->m_data;
  const bool plantList = page->m_nViewMode == VIEWMODE_JIGYOSYO;
  const int count = plantList ? store.GetPlantListCount() : store.GetRowListCount();
  for (int line = 0; line < count; ++line) {
    if (plantList) {
      store.SetPlantListValue(LIST_SELECTED, line, 0);
    } else {
      store.SetRowListValue(LIST_SELECTED, line, 0);
    }
  }
  const std::vector<int> selected = SelectedLines();
  for (const int line : selected) {
    if (plantList) {
      store.SetPlantListValue(LIST_SELECTED, line, 1);
    } else {
      store.SetRowListValue(LIST_SELECTED, line, 1);
    }
  }
  const int selectedCount = static_cast<int>(selected.size());
  bool started;
  if (plantList) {
    store.SetSelectedPlantCount(selectedCount);
    started = store.StartCopyPlantList();
  } else {
    store.SetSelectedRowCount(selectedCount);
    started = store.StartCopyRowList();
  }
  StartJobPolling(TIMER_JOB_COPY, started);
}

void CMainFrame::OnSearch() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  CDlgSearch dialog(nullptr);
  dialog.m_strYear = page->m_data.GetSearchItem().m_strYear;
  dialog.m_pItem = &page->m_data.GetSearchItem();
  if (dialog.ShowModal() != wxID_OK) return;
  for (const int line : SelectedLines()) page->m_list->SetSelected(line, false);
  // The list shows nothing while the search rewrites the lists.
  page->m_bListBusy = 1;
  const bool started = page->m_data.StartSearch(dialog.m_nMode, page->m_nViewMode);
  if (!started) page->m_bListBusy = 0;
  StartJobPolling(TIMER_JOB_SEARCH, started);
}

void CMainFrame::OnSort(int direction) {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  StartJobPolling(TIMER_JOB_SORT, page->SortByColumn(direction) != 0);
}

void CMainFrame::OnSyukei() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  CDlgCfgSyukei dialog(nullptr);
  dialog.m_pItem = &page->m_data.GetSyukeiItem();
  dialog.m_nArea = m_nSyukeiArea;
  dialog.m_nKind = m_nSyukeiKind;
  // A cancel keeps the remembered choices as they were.
  if (dialog.ShowModal() != wxID_OK) return;
  m_nSyukeiArea = dialog.m_nArea;
  m_nSyukeiKind = dialog.m_nKind;
  // The window of the last result goes first (it frees that result).
  if (m_pSyukeiWindow != nullptr) m_pSyukeiWindow->Close(true);
  StartJobPolling(TIMER_JOB_SYUKEI, StartAggregate(page->m_data));
}

void CMainFrame::OpenSyukeiTableWindow() {
  CDlgInnerTab* page = CurrentPage();
  CTotalDataSyukei* result = page != nullptr ? GetAggregateResult(page->m_data) : nullptr;
  if (result == nullptr) {
    SetCommandMask(CMD_MASK_ALL);
    return;
  }
  // Every job waits until the window reports its destruction; the lists stay usable.
  SetCommandMask(CMD_MASK_BUSY);
  m_pSyukeiPage = page;
  m_pSyukeiWindow = new CWndSyukeiTableSplit(this);
  m_pSyukeiWindow->SetupResult(*result);
  m_pSyukeiWindow->SetSearchItem(&page->m_data.GetSearchItem());
}

void CMainFrame::OnSyukeiTableDestroyed() {
  m_pSyukeiWindow = nullptr;
  // The page may have been closed meanwhile: only a page still open has a result to free.
  const std::vector<CDlgInnerTab*>& pages = m_pView->m_arrPages;
  if (std::find(pages.begin(), pages.end(), m_pSyukeiPage) != pages.end()) {
    m_pSyukeiPage->m_data.SetSyukeiResult(nullptr);
  }
  m_pSyukeiPage = nullptr;
  Raise();
  Show();
  SetCommandMask(CMD_MASK_ALL);
}

void CMainFrame::OnJobCancel() {
  if (CDlgInnerTab* page = CurrentPage()) page->m_data.SetCancel(1);
}

// ---- polling -----------------------------------------------------------------------------------

void CMainFrame::OnTimer(wxTimerEvent& event) { PollJob(event.GetId()); }

void CMainFrame::PollJob(int timer) {
  wxTimer& jobTimer = m_jobTimers[static_cast<std::size_t>(timer - TIMER_JOB_IMPORT)];
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) {
    // Without a page there is no job left to poll.
    jobTimer.Stop();
    return;
  }
  if (page->m_data.GetJobState() == JOB_RUNNING) {
    const int progress = page->m_data.GetProgress();
    m_pDlgProgress->m_progress->SetValue(progress);
    m_pDlgProgress->SetTitle(platform::ToWx(JobPolling::ProgressCaption(timer, progress)));
    return;
  }
  // Stopped before the outcome is handled, so that each outcome is handled once.
  jobTimer.Stop();
  ShowProgress(false);
  UpdateRecordCount();
  HandleJobEnd(timer, *page);
}

void CMainFrame::HandleJobEnd(int timer, CDlgInnerTab& page) {
  const CTotalDataHikaku* comparison =
      timer == TIMER_JOB_HIKAKU ? GetCompareResult(page.m_data) : nullptr;
  const JobOutcome outcome = JobPolling::OutcomeOf(
      timer, page.m_data.GetJobState(), comparison != nullptr && comparison->GetRowCount() > 0);
  if (outcome.clearListBusy) page.m_bListBusy = 0;
  if (outcome.showJobError) {
    CJobError error;
    page.m_data.GetJobError(error);
    ShowJobError(error, JobPolling::JobName(timer));
  }
  if (outcome.closeNewPage) {
    // The page (and its store) is gone after this.
    m_pView->CloseCurrentTab();
  }
  if (outcome.finishImport) {
    m_pView->SetTabSheetName();
    page.UpdateItemCount();
    UpdateRecordCount();
    m_pView->m_staticNoData->Hide();
    // 法人番号 exists only in the data after 2022.
    if (page.IsNewFormatData() == 0) page.SetColumnWidth(5, 0);
  }
  if (outcome.updateItemCount) page.UpdateItemCount();
  if (outcome.updateHeader) page.UpdateHeader();
  if (outcome.putCopyOnClipboard && !PutCopyOnClipboard(page)) {
    CJobError error;
    error.m_nCode = JOBERR_CLIPBOARD;
    ShowJobError(error);
  }
  if (outcome.showNothingFound) {
    platform::Messages().Show("VIZI ぽるもん",
                              "集計の結果、条件に該当するデータが見付かりませんでした。",
                              platform::MessageIcon::Information, platform::MessageButtons::Ok);
  }
  SetCommandMask(outcome.mask);
  if (outcome.openResultWindow && timer == TIMER_JOB_SYUKEI) OpenSyukeiTableWindow();
  if (outcome.openResultWindow && timer == TIMER_JOB_HIKAKU) OpenHikakuTableWindow();
  if (outcome.redrawFrame) Refresh();
}

bool CMainFrame::PutCopyOnClipboard(CDlgInnerTab& page) {
  std::string text;
  // A cancelled copy leaves no text and puts nothing on the clipboard.
  if (!page.m_data.TakeCopyText(text)) return true;
  wxClipboardLocker locker;
  if (!locker) return false;
  return wxTheClipboard->SetData(new wxTextDataObject(platform::ToWx(text)));
}

// ---- error messages ----------------------------------------------------------------------------

platform::MessageResult CMainFrame::ShowJobError(const CJobError& error,
                                                 std::string_view jobName) {
  const JobErrorMessage message = JobErrorMessage::For(error, jobName);
  return platform::Messages().Show(message.caption, message.text, message.icon, message.buttons);
}
