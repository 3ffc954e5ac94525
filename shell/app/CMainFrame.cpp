// The main frame: creation, closing, the command table and the command mask, the status bar,
// and the commands that act on the pages without a job.
#include "shell/app/CMainFrame.h"

#include <algorithm>
#include <string>

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "datastore/store/EViewMode.h"
#include "platform/wx_text.h"
#include "resources/menus.h"
#include "resources/program_icons.h"
#include "resources/string_table.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/controls/CDlgProgress.h"
#include "shell/controls/CStatusBar.h"
#include "shell/controls/program_icon.h"
#include "shell/app/CDlgbarMain.h"
#include "shell/app/CVelmoraView.h"
#include "shell/pages/CViewTabCtrl.h"
#include "shell/app/DialogbarMainButtons.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/JobPolling.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/command_ids.h"
#include "shell/app/control_ids.h"
#include "datastore/masters/facility_register.h"
#include "datastore/store/list_check_marks.h"
#include "shell/app/menu_building.h"

namespace {

// A status pane is as wide as its text in bytes times this many pixels, and never narrower
// than the text as the desktop's status font draws it, with room for the pane's margins (and,
// in the last pane, for the size grip, about as wide as the bar is high).
constexpr int kPanePixelsPerByte = 7;
constexpr int kPaneMargins = 12;
constexpr int kInitialPaneWidth = 10;

constexpr std::string_view kConfirmCaption = "VIZI ぽるもん 確認";

}  // namespace

CMainFrame::CMainFrame(wxDocument*, CVelmoraView* view)
    : wxFrame(nullptr, wxID_ANY, platform::ToWx(LoadResourceString(IDS_MAIN_TITLE)),
              wxDefaultPosition, wxSize(1024, 720)),
      m_pView(view) {
  SetIcon(ProgramIcon(ICON_MAIN));  // the about box shows it too
  SetMenuBar(BuildMenuBar(MENU_MAIN));
  CreateStatusPanes();
  // The main dialog bar docks at the top, above the view.
  m_sizer = new wxBoxSizer(wxVERTICAL);
  m_pDialogBar = new CDlgbarMain;
  m_pDialogBar->Create(this);
  m_sizer->Add(m_pDialogBar, 0, wxEXPAND);
  // The frame opens wide enough for the bar's notes, as far as the screen allows.
  const int wanted =
      m_pDialogBar->GetContentWidth() + GetSize().GetWidth() - GetClientSize().GetWidth();
  SetSize(std::min(std::max(GetSize().GetWidth(), wanted), wxGetClientDisplayRect().GetWidth()),
          GetSize().GetHeight());
  m_sizer->Add(m_pView->CreateViewWindow(this), 1, wxEXPAND);
  SetSizer(m_sizer);

  m_pDlgProgress = new CDlgProgress(this);
  m_pDlgProgress->Create();
  m_pDlgProgress->Hide();

  for (std::size_t kind = 0; kind < m_jobTimers.size(); ++kind) {
    m_jobTimers[kind].SetOwner(this, static_cast<int>(kind) + TIMER_JOB_IMPORT);
  }
  Bind(wxEVT_TIMER, &CMainFrame::OnTimer, this);
  Bind(wxEVT_MENU, &CMainFrame::OnMenuCommand, this);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
  Bind(wxEVT_BUTTON, &CMainFrame::OnBarButton, this);
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnWindowMessage, this);

  SetCommandMask(CMD_MASK_NODATA);
  CheckMasters();
}

CMainFrame::~CMainFrame() {
  for (wxTimer& timer : m_jobTimers) timer.Stop();
  // A preview still open goes with the frame's windows, after the frame: it must not call it.
  if (m_pPreviewFrame != nullptr) m_pPreviewFrame->ForgetListener();
}

wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id,
                                           const wxString& name) {
  auto* statusBar = new CStatusBar(this, id, style, name);
  statusBar->SetFieldsCount(number);
  return statusBar;
}

void CMainFrame::CreateStatusPanes() {
  CreateStatusBar(3);
  const int widths[] = {-1, kInitialPaneWidth, kInitialPaneWidth};
  SetStatusWidths(3, widths);
  const int styles[] = {wxSB_NORMAL, wxSB_FLAT, wxSB_FLAT};
  GetStatusBar()->SetStatusStyles(3, styles);
}

void CMainFrame::CheckMasters() {
  if (LoadFacilityRegister(m_mstRegister)) return;
  platform::Messages().Show("VIZI ぽるもん エラー", "マスターファイルが存在しません。\r\n終了します。",
                            platform::MessageIcon::Warning, platform::MessageButtons::Ok);
  m_bConfirmOnClose = 0;
  CallAfter([this] { Close(); });
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  if (event.CanVeto() && m_bConfirmOnClose != 0 &&
      platform::Messages().Show("VIZI ぽるもん 終了確認", "プログラムを終了します。よろしいですか？",
                                platform::MessageIcon::Question,
                                platform::MessageButtons::YesNo) == platform::MessageResult::No) {
    event.Veto();
    return;
  }
  for (wxTimer& timer : m_jobTimers) timer.Stop();
  // Owned windows go with the frame, then the view's window with the pages, whose stores end
  // a job that still runs.
  Destroy();
}

// ---- command mask ----------------------------------------------------------------------------

CDlgInnerTab* CMainFrame::CurrentPage() const {
  return m_pView != nullptr ? m_pView->m_pCurrentPage : nullptr;
}

CommandState CMainFrame::GetCommandState() const {
  CommandState state;
  state.mask = m_nCommandMask;
  const CDlgInnerTab* page = CurrentPage();
  state.hasCurrentPage = page != nullptr;
  state.tabCount = m_pView->GetTabCount();
  state.hasSelection = page != nullptr && page->HasSelection();
  state.viewMode = page != nullptr ? page->m_nViewMode : VIEWMODE_JIGYOSYO;
  state.resultWindowOpen = m_pSyukeiWindow != nullptr || m_pHikakuWindow != nullptr;
  state.statusBarShown = GetStatusBar() != nullptr && GetStatusBar()->IsShown();
  state.dialogBarShown = m_pDialogBar->IsShown();
  return state;
}

CommandUi CMainFrame::GetCommandUi(int commandId) const {
  return CommandEnabling::Evaluate(commandId, GetCommandState());
}

bool CMainFrame::IsBarButtonEnabled(int buttonId) const {
  return CommandEnabling::IsBarButtonEnabled(buttonId, m_nCommandMask, m_pView->GetTabCount());
}

void CMainFrame::SetCommandMask(int mask) {
  m_nCommandMask = CommandEnabling::StoredMask(mask, CurrentPage() != nullptr);
  for (const int button : DialogbarMainButtons::kButtonIds) {
    m_pDialogBar->SetButtonEnable(button, IsBarButtonEnabled(button));
  }
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
  // Only the frame's own menus, bars and controls show its commands' states. A control of
  // another window whose update reaches the frame keeps its own (the print preview's 印刷 has
  // the id the menus give ファイル出力 and was greyed whenever that command was).
  auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (window != nullptr && wxGetTopLevelParent(window) != this) {
    event.Skip();
    return;
  }
  const int id = CommandIdOfMenuItem(event.GetId());
  if (CommandEnabling::IsServed(id)) {
    const CommandUi ui = GetCommandUi(id);
    event.Enable(ui.enabled);
    if (ui.checked) event.Check(*ui.checked);
    return;
  }
  event.Skip();
}

// ---- command table ---------------------------------------------------------------------------

void CMainFrame::OnMenuCommand(wxCommandEvent& event) {
  const int id = CommandIdOfMenuItem(event.GetId());
  // Passed on with the command's own id, which the application object's handlers know.
  event.SetId(id);
  // A posted command may arrive after the state changed: it runs only while it is enabled.
  if (CommandEnabling::IsServed(id) && !GetCommandUi(id).enabled) return;
  switch (id) {
    case ID_FILE_IMPORT: OnFileImport(); break;
    case ID_FILE_EXPORT: OnFileExport(); break;
    case ID_CLOSE_TAB:
    case ID_TABMENU_CLOSE: OnCloseTab(); break;
    case ID_CLOSE_ALL_TABS:
    case ID_TABMENU_CLOSE_ALL: OnCloseAllTabs(); break;
    case ID_APP_EXIT: Close(); break;
    case ID_EDIT_COPY: OnEditCopy(); break;
    case ID_LISTMENU_COPY: PostCommand(ID_EDIT_COPY); break;
    case ID_VIEW_PLANT_LIST:
    case ID_BARMENU_PLANT_LIST: OnViewPlantList(); break;
    case ID_VIEW_MATTER_LIST:
    case ID_BARMENU_MATTER_LIST: OnViewMatterList(); break;
    case ID_VIEW_STATUS_BAR: OnViewStatusBar(); break;
    case ID_VIEW_TOOLBAR: OnViewToolbar(); break;
    case ID_SEARCH: OnSearch(); break;
    case ID_CHECK_SELECTED: OnCheckSelected(1); break;
    case ID_UNCHECK_SELECTED: OnCheckSelected(0); break;
    case ID_SHOW_SELECTED_JIGYOSYO: OnShowSelectedJigyosyo(); break;
    case ID_SORT_ASCENDING: OnSort(+1); break;
    case ID_SORT_DESCENDING: OnSort(-1); break;
    case ID_PRINT_FORMS: OnPrintForms(); break;
    case ID_PRINT_LIST: OnPrintList(); break;
    case ID_SYUKEI: OnSyukei(); break;
    case ID_HIKAKU_AWAY: OnHikakuAway(); break;
    case ID_HIKAKU_INCS: OnHikakuIncs(); break;
    case ID_MENU_PRINT_FORMS: PostCommand(ID_PRINT_FORMS); break;
    case ID_MENU_PRINT_LIST: PostCommand(ID_PRINT_LIST); break;
    case ID_MENU_HIKAKU_AWAY: PostCommand(ID_HIKAKU_AWAY); break;
    case ID_MENU_HIKAKU_INCS: PostCommand(ID_HIKAKU_INCS); break;
    default:
      // Help, about and the printer set-up belong to the application object.
      event.Skip();
      break;
  }
}

void CMainFrame::OnBarButton(wxCommandEvent& event) {
  const int id = event.GetId();
  const auto& buttons = DialogbarMainButtons::kButtonIds;
  if (std::find(buttons.begin(), buttons.end(), id) == buttons.end()) {
    event.Skip();
    return;
  }
  if (!IsBarButtonEnabled(id)) return;
  switch (id) {
    case IDC_BAR_IMPORT: PostCommand(ID_FILE_IMPORT); break;
    case IDC_BAR_EXPORT: PostCommand(ID_FILE_EXPORT); break;
    case IDC_BAR_SEARCH: PostCommand(ID_SEARCH); break;
    case IDC_BAR_SYUKEI: PostCommand(ID_SYUKEI); break;
    case IDC_BAR_PREVIEW: ShowPopupMenu(MENU_PRINT, wxGetMousePosition()); break;
    case IDC_BAR_HIKAKU: ShowPopupMenu(MENU_HIKAKU, wxGetMousePosition()); break;
    case IDC_BAR_VIEW_SELECT: ShowPopupMenu(MENU_VIEW_SELECT, wxGetMousePosition()); break;
    default: break;
  }
}

void CMainFrame::PostCommand(int commandId) {
  GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, commandId));
}

void CMainFrame::ShowPopupMenu(int menuId, const wxPoint& screen, int greyedItem) {
  const std::unique_ptr<wxMenu> menu = BuildPopupMenu(menuId);
  // The frame's update handler does not serve this item, so the grey stays while it is shown.
  if (greyedItem != 0) menu->Enable(MenuItemIdOf(greyedItem), false);
  PopupMenu(menu.get(), ScreenToClient(screen));
}

std::vector<int> CMainFrame::SelectedLines() const {
  std::vector<int> lines;
  if (const CDlgInnerTab* page = CurrentPage()) {
    for (int line = page->m_list->GetNextSelected(-1); line >= 0;
         line = page->m_list->GetNextSelected(line)) {
      lines.push_back(line);
    }
  }
  return lines;
}

// ---- status bar --------------------------------------------------------------------------------

void CMainFrame::UpdateRecordCount() {
  std::string first = " ";
  std::string count = " ";
  if (const CDlgInnerTab* page = CurrentPage()) {
    if (const int line = page->m_list->GetNextSelected(-1); line >= 0) {
      first = std::to_string(line + 1);
    }
    if (const int lines = page->GetShownCount(); lines > 0) {
      count = "/ " + std::to_string(lines) + " レコード";
    }
  }
  ShowCountPanes(first, count);
}

void CMainFrame::DoGiveHelp(const wxString& text, bool show) {
  // Nothing is saved to be put back: the toolkit's own saving, shared by the menus and the bar,
  // put a button's prompt back after its command had run.
  SetStatusText(show ? text : wxString(), GetStatusBarPane());
}

bool CMainFrame::Enable(bool enable) {
  // Under the preview the disabled bar hears of no leaving of the pointer.
  m_pDialogBar->SuspendPrompts(!enable);
  return wxFrame::Enable(enable);
}

void CMainFrame::ShowCountPanes(const std::string& first, const std::string& second) {
  wxStatusBar* statusBar = GetStatusBar();
  const auto paneWidth = [statusBar](const std::string& text, int room) {
    const int extent = statusBar->GetTextExtent(platform::ToWx(text)).GetWidth();
    return std::max(static_cast<int>(text.size()) * kPanePixelsPerByte,
                    extent + kPaneMargins + room);
  };
  const int gripRoom =
      statusBar->HasFlag(wxSTB_SIZEGRIP) ? statusBar->GetClientSize().GetHeight() : 0;
  SetStatusText(platform::ToWx(first), 1);
  SetStatusText(platform::ToWx(second), 2);
  const int widths[] = {-1, paneWidth(first, 0), paneWidth(second, gripRoom)};
  SetStatusWidths(3, widths);
}

// ---- pages -------------------------------------------------------------------------------------

void CMainFrame::OnCloseTab() {
  const int selected = m_pView->m_tabCtrl->GetSelection();
  if (selected < 0) return;
  const std::string caption =
      platform::FromWx(m_pView->m_tabCtrl->GetPageText(static_cast<std::size_t>(selected)));
  if (platform::Messages().Show(kConfirmCaption, caption + " タブを閉じます。よろしいですか？",
                                platform::MessageIcon::Question,
                                platform::MessageButtons::OkCancel) ==
      platform::MessageResult::Cancel) {
    return;
  }
  m_pView->CloseCurrentTab();
  SetCommandMask(CMD_MASK_NODATA);
}

void CMainFrame::OnCloseAllTabs() {
  if (platform::Messages().Show(kConfirmCaption, "すべてのタブを閉じます。よろしいですか？",
                                platform::MessageIcon::Question,
                                platform::MessageButtons::OkCancel) ==
      platform::MessageResult::Cancel) {
    return;
  }
  m_pView->CloseAllTabs();
  SetCommandMask(CMD_MASK_NODATA);
}

void CMainFrame::OnViewMatterList() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  page->m_nViewMode = VIEWMODE_MATTER;
  page->RebuildColumns();
  ShowNotesOfListMode();
  UpdateRecordCount();
}

void CMainFrame::OnViewPlantList() {
  CDlgInnerTab* page = CurrentPage();
  if (page == nullptr) return;
  page->m_nViewMode = VIEWMODE_JIGYOSYO;
  page->RebuildColumns();
  ShowNotesOfListMode();
  UpdateRecordCount();
}

void CMainFrame::ShowNotesOfListMode() {
  if (const CDlgInnerTab* page = CurrentPage()) {
    m_pDialogBar->ShowMatterNotes(page->m_nViewMode == VIEWMODE_MATTER);
  }
}

void CMainFrame::OnViewToolbar() {
  m_pDialogBar->Show(!m_pDialogBar->IsShown());
  Layout();
}

void CMainFrame::OnViewStatusBar() {
  wxStatusBar* statusBar = GetStatusBar();
  statusBar->Show(!statusBar->IsShown());
  SendSizeEvent();
}

void CMainFrame::OnCheckSelected(int checked) {
  CDlgInnerTab* page = CurrentPage();
  // No input touches the lists while a job rebuilds them.
  if (page == nullptr || page->IsListLocked()) return;
  SetChecksOfSelection(page->m_data, page->m_nViewMode, SelectedLines(), checked);
  page->UpdateCheckAllImage();
  page->m_list->Refresh();
  Refresh();
}
