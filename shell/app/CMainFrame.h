#pragma once
// The one main window of the program. It holds the menu bar (menu 128), the main dialog bar,
// the view's window (the tabs of the data pages), the status bar with the record counters and
// the hidden progress dialog, and it keeps the facility register. Every command of the menus,
// the dialog bar and the pop-up menus reaches the frame, which acts on the view, on the
// current data page and on the page's store.
//
// Which commands are available is decided by the command mask (ECommandMask, CommandEnabling)
// through wx's update-UI events for the menu items; SetCommandMask tells the main dialog bar
// which of its buttons (ids 904 to 909 and 1172) are enabled. A bar button's click reaches
// the frame as a wxEVT_BUTTON of its id; the frame posts the button's menu command, which is
// checked against the mask again before it runs, or opens the button's pop-up menu.
//
// Jobs: a command collects its choices, calls the store's starter and, when the job runs,
// starts the job's 100 ms timer and shows the busy state (CMD_MASK_BUSY, tab changes refused,
// the progress dialog). Each tick shows the progress in the dialog; once the job has left the
// running state the frame stops the timer, returns to the idle state and handles the outcome
// (JobPolling). A starter that refuses starts no timer and leaves the frame idle.
//
// Window messages from the data pages and the progress dialog arrive as WindowMessageEvents
// (shell/window_messages.h).
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "comparison/dialog_models/HikakuAwayChoices.h"
#include "comparison/dialog_models/HikakuIncsChoices.h"
#include "datastore/import/CImportFiles.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/store/CJobError.h"
#include "platform/message_service.h"
#include "shell/app/CommandEnabling.h"
#include "shell/printing/CPreviewFrame.h"

class CDlgInnerTab;
class CDlgProgress;
class CDlgbarMain;
class CVelmoraData;
class CVelmoraView;
class CVelmoraData;
class CWndSyukeiTableSplit;
class CWndHikakuGraphSplit;
class WindowMessageEvent;
class wxBoxSizer;
class wxDocument;

class CMainFrame : public wxFrame, public PreviewModeListener {
 public:
  // Made by the view for the new document (which holds no data). Builds the window in the
  // program's order: status bar, dialog bar, the view's window, the hidden progress dialog, the
  // command mask for no data, then the master check. Without "csvfiles" or its facility
  // register the frame says "マスターファイルが存在しません。\r\n終了します。" and closes itself
  // without asking.
  CMainFrame(wxDocument* document, CVelmoraView* view);
  ~CMainFrame() override;

  // Stores the mask (CMD_MASK_NODATA becomes CMD_MASK_ALL while the view has a current page).
  void SetCommandMask(int mask);
  int GetCommandMask() const { return m_nCommandMask; }
  // What the update handler decides for menu command `commandId`.
  CommandUi GetCommandUi(int commandId) const;

  // Status panes 1 and 2: the number of the first selected line and "/ %d レコード" of the
  // shown list (one blank each when there is nothing to count).
  void UpdateRecordCount();

  // Status panes 1 and 2 while printing: the page "%d" and "/ %d  ページ" of the page count.
  void UpdatePageCount(int page, int pageCount);

  // The preview window opened (`entering`) or closed: the navigation bar shows for
  // notification forms, and a result window whose table or graph is previewed is hidden
  // while the preview is open.
  void OnSetPreviewMode(bool entering, CPreviewFrame* preview) override;
  bool IsPreviewMode() const { return m_bPreviewMode; }
  // The open preview window; nullptr outside the preview.
  CPreviewFrame* GetPreviewFrame() const { return m_pPreviewFrame; }

  // The status bar's first pane shows `text` while a bar button or a menu item asks for it
  // (`show`), else its ready text, which is empty.
  void DoGiveHelp(const wxString& text, bool show) override;
  // A modal window (a dialog, the preview) disables the frame while it is open.
  bool Enable(bool enable = true) override;

  // The busy state while a job runs, or the idle state after it.
  virtual void ShowProgress(bool busy);

  // The message of a job's error record or of one of the frame's own warnings, owned by the
  // frame; returns the answer (OK or Cancel).
  // `jobName` names the job in the message of a failure without a code of its own.
  platform::MessageResult ShowJobError(const CJobError& error, std::string_view jobName = {});

  CDlgProgress* GetProgressDialog() const { return m_pDlgProgress; }
  CDlgbarMain* GetDialogBar() const { return m_pDialogBar; }
  // The facility register loaded by the master check; lent to every comparison.
  const CSearchTypeMaster& GetFacilityRegister() const { return m_mstRegister; }
  // The files of the last confirmed import dialog, handed to the next one.
  const CImportFiles& GetLastImportFiles() const { return m_lastImportFiles; }
  // True while the timer of job kind `timer` (EJobTimer) runs.
  bool IsPolling(int timer) const;

 protected:
  // The frame's status bar is the program's own (CStatusBar).
  wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id,
                                 const wxString& name) override;

 private:
  void CreateStatusPanes();
  // Panes 1 and 2 with these texts, each as wide as its text needs.
  void ShowCountPanes(const std::string& first, const std::string& second);
  void CheckMasters();

  // ---- commands ----------------------------------------------------------------------------
  void OnMenuCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void OnBarButton(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  CommandState GetCommandState() const;
  bool IsBarButtonEnabled(int buttonId) const;
  CDlgInnerTab* CurrentPage() const;
  // Sends menu command `commandId` to the frame after the current event.
  void PostCommand(int commandId);
  // Pop-up menu `menuId` at the mouse position; `greyedItem` (when not 0) stays disabled.
  void ShowPopupMenu(int menuId, const wxPoint& screen, int greyedItem = 0);
  // The lines of the current page's list that are selected, in order.
  std::vector<int> SelectedLines() const;

  void OnCloseTab();
  void OnCloseAllTabs();
  void OnViewMatterList();
  void OnViewPlantList();
  // The bar's notes on the substance numbering show with the row list of the page on screen
  // and hide with its facility list.
  void ShowNotesOfListMode();
  void OnViewToolbar();
  void OnViewStatusBar();
  void OnCheckSelected(int checked);
  void OnShowSelectedJigyosyo();

  // ---- jobs --------------------------------------------------------------------------------
  // Carries the page's facility checks to its rows; false, after the warning, when no row is
  // checked.
  bool HasCheckedRows(CDlgInnerTab& page);
  void OnFileImport();
  // Carries the facility checks to the rows, warns when nothing is checked, asks for the
  // export's choices and applies the row limit before the export job starts.
  void OnFileExport();
  void OnEditCopy();
  void OnSearch();
  void OnSort(int direction);
  // Asks for the aggregation's choices in the set-up dialog, remembers its range and item kind
  // for the next time and starts the aggregation job of the current page.
  void OnSyukei();
  // After a finished aggregation: the result window over the current page's result.
  void OpenSyukeiTableWindow();
  // The result window is gone: its page's result is freed and every command returns.
  void OnSyukeiTableDestroyed();
  // Ask for a comparison's choices in its set-up dialog, remember them for the next time,
  // fill the view's compared pages and start the comparison job of the current page
  // (CMainFrame_comparison.cpp).
  void OnHikakuAway();
  void OnHikakuIncs();
  // The compared pages' stores, the current page first, lent the facility register.
  std::vector<CVelmoraData*> PrepareComparison(CDlgInnerTab& page);
  // After a comparison that found rows: the result window over the compared pages.
  void OpenHikakuTableWindow();
  void OnHikakuTableClosed();
  void OnHikakuTableDestroyed();
  void OnPrintHikakuTable();
  // After a starter: when it started the job, the job's timer and the busy state.
  void StartJobPolling(int timer, bool started);
  void OnTimer(wxTimerEvent& event);
  // One tick of the job's timer: the progress while it runs, else its outcome.
  void PollJob(int timer);
  void HandleJobEnd(int timer, CDlgInnerTab& page);
  // The copied text of the current page's store on the clipboard; false when the clipboard
  // refused it.
  bool PutCopyOnClipboard(CDlgInnerTab& page);

  // ---- print requests ----------------------------------------------------------------------
  // The notification forms of the facilities with a checked row, after the record choice.
  void OnPrintForms();
  // The list the current page shows, every entry.
  void OnPrintList();
  // The aggregation result window's table: its output columns and print request into the
  // view, previewed on the page the aggregation ran on.
  void OnPrintSyukeiTable();
  void OnPrintSyukeiGraph();
  // The preview of the view's print request as preview kind `previewKind`; the preview gets
  // the current page's store and, for notification forms, shows its navigation bar.
  void OpenPreview(int previewKind);
  // Makes the data page of `store` the current one, as a result print needs; false when no
  // page holds it or it could not be shown.
  bool BringPageForward(const CVelmoraData& store);
  // The year-trend graph of the comparison graph window `graph` (WM_PRINT_HIKAKU_GRAPH).
  void OnPrintHikakuGraph(CWndHikakuGraphSplit* graph);
  // The preview closed: every window that was on screen when it opened is on screen again.
  void BringBackWindowsBeforePreview();

  // ---- window messages ---------------------------------------------------------------------
  void OnWindowMessage(WindowMessageEvent& event);
  void OnJobCancel();
  void OnShowJigyosyo(std::intptr_t plantRecord, const CVelmoraData* store);
  void OnInnerTabContextMenu(const wxPoint& screen);
  void OnInnerTabHeaderMenu(const wxPoint& screen);

  CVelmoraView* m_pView;
  wxBoxSizer* m_sizer = nullptr;
  // The main dialog bar, docked above the view.
  CDlgbarMain* m_pDialogBar = nullptr;
  CDlgProgress* m_pDlgProgress = nullptr;
  // The open aggregation and comparison result windows; nullptr when none.
  CWndSyukeiTableSplit* m_pSyukeiWindow = nullptr;
  // The page whose aggregation result the aggregation window shows.
  CDlgInnerTab* m_pSyukeiPage = nullptr;
  wxWindow* m_pHikakuWindow = nullptr;
  // The graph window whose print the preview shows; it steps aside while the preview is open.
  wxWindow* m_pPreviewedGraph = nullptr;
  // The frame's own windows on screen when the preview opened, and those of them it hid: each
  // is on screen again when the preview closes, whatever the window manager did to it meanwhile.
  std::vector<wxWeakRef<wxTopLevelWindow>> m_windowsBeforePreview;
  std::vector<wxWeakRef<wxTopLevelWindow>> m_windowsHiddenByPreview;
  // One timer per job kind, TIMER_JOB_IMPORT to TIMER_JOB_HIKAKU.
  std::array<wxTimer, 7> m_jobTimers;
  int m_nCommandMask = 0;
  // What the preview shows: 0 substance list, 1 notification forms, 16 facility list, 2, 6,
  // 12 and 17 the result windows' tables and graphs.
  int m_nPreviewKind = 0;
  // Set while the preview window is open, which is then m_pPreviewFrame.
  bool m_bPreviewMode = false;
  CPreviewFrame* m_pPreviewFrame = nullptr;
  CImportFiles m_lastImportFiles;
  // The range (SyukeiArea) and item kind (SyukeiKind) of the last confirmed aggregation set-up.
  int m_nSyukeiArea = 0;
  int m_nSyukeiKind = 0;
  // The choices of the last confirmed comparison set-ups, the substance by its number and year.
  HikakuAwayChoices m_hikakuAwayChoices;
  HikakuIncsChoices m_hikakuIncsChoices;
  // 0 once the master check failed: closing does not ask then.
  int m_bConfirmOnClose = 1;
  CSearchTypeMaster m_mstRegister;
};
