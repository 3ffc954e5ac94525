/*
 * Builds the view's window from a tab control and a no-data picture. It keeps m_arrPages in step
 * with the tabs and m_pCurrentPage with the selection. Tab changes the view makes itself set
 * m_bChangingTabs, so the changing handler never vetoes them. Both the view's own selections and
 * the control's page-changed event end in OnTabSelChange, which notifies the main window. For
 * printing, PrintDataForCurrentPrint sets up the data; then OnPreparePrinting, OnBeginPrinting,
 * OnPrint per page and OnEndPrinting run, and the kind's routine in m_printRoutines draws each
 * mapped page.
 */
#include "shell/app/CVelmoraView.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <wx/cmndata.h>
#include <wx/print.h>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/EJobState.h"
#include "output/printing/print_page_setup.h"
#include "platform/clock.h"
#include "platform/message_service.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_drawn_bitmap.h"
#include "platform/wx_page_setup.h"
#include "platform/wx_text.h"
#include "resources/menus.h"
#include "resources/no_data_picture.h"
#include "resources/string_table.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CVelmoraApp.h"
#include "shell/printing/CPreviewFrame.h"
#include "shell/printing/CPreviewViewCustom.h"
#include "shell/printing/CVelmoraPrintout.h"
#include "shell/pages/CViewTabCtrl.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/command_ids.h"
#include "shell/app/menu_building.h"
#include "shell/printing/report_print_routines.h"
#include "shell/app/window_messages.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVelmoraView, wxView);

namespace {

// Ids of the view's controls, as the view's layout numbers them.
constexpr int kTabCtrlId = 900;
constexpr int kNoDataPictureId = 911;
// The longest tab caption, and the width it is padded to.
constexpr std::size_t kMaxCaption = 31;
constexpr std::size_t kCaptionWidth = 15;

// The sheet name of a page: "sheet%04d_%s" of `number` and the data year, cut to 31 characters
// and padded with blanks to 15.
std::string SheetName(int number, const std::string& year) {
  // Example: number 1 and a four-character year give "sheet0001_" and the year, 14 characters in
  // all, so one blank is appended. A year longer than 21 characters is cut so the whole stays at
  // 31.
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "sheet%04d_", number);
  std::string caption = std::string(prefix) + year;
  if (caption.size() > kMaxCaption) caption.resize(kMaxCaption);
  if (caption.size() < kCaptionWidth) caption.append(kCaptionWidth - caption.size(), ' ');
  return caption;
}

}  // namespace

CVelmoraView::CVelmoraView() {
  // The table is filled before any print, so OnPrint finds each kind's routine. The three print
  // commands are bound on the view, which the frame passes them to.
  RegisterReportPrintRoutines(m_printRoutines);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Print(true); }, ID_FILE_PRINT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Print(false); }, ID_FILE_PRINT_DIRECT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowPrintPreview(); }, ID_FILE_PRINT_PREVIEW);
}

// The pages go with the view's window; the arrays only point at them.
CVelmoraView::~CVelmoraView() = default;

bool CVelmoraView::OnCreate(wxDocument* doc, long flags) {
  // The frame is made only after the base call has linked view and document, because building the
  // frame calls back into CreateViewWindow.
  if (!wxView::OnCreate(doc, flags)) return false;
  SetFrame(new CMainFrame(doc, this));
  return true;
}

void CVelmoraView::OnDraw(wxDC*) {}

wxWindow* CVelmoraView::CreateViewWindow(wxWindow* frame) {
  m_pViewWindow = new wxPanel(frame, wxID_ANY);
  m_tabCtrl = new CViewTabCtrl(m_pViewWindow, kTabCtrlId);
  const wxBitmap picture = platform::DrawnBitmap(kNoDataPictureSize, DrawNoDataPicture);
  m_staticNoData = new wxStaticBitmap(m_pViewWindow, kNoDataPictureId, picture);
  // Raise keeps the picture above the tab control, which shares its parent and covers the same
  // area.
  m_staticNoData->Raise();

  m_pViewWindow->Bind(wxEVT_SIZE, &CVelmoraView::OnSize, this);
  m_tabCtrl->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
    // Only changes the user starts can be vetoed; the view's own selections set m_bChangingTabs
    // first.
    if (!m_bChangingTabs && IsTabChangeRefused()) event.Veto();
  });
  m_tabCtrl->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent&) { OnTabSelChange(); });
  m_tabCtrl->Bind(wxEVT_RIGHT_UP,
                  [this](wxMouseEvent& event) { OnTabRightClick(event.GetPosition()); });
  return m_pViewWindow;
}

wxWindow* CVelmoraView::MainWindow() const {
  // Returns nullptr until CreateViewWindow has run.
  return m_pViewWindow != nullptr ? wxGetTopLevelParent(m_pViewWindow) : nullptr;
}

void CVelmoraView::OnSize(wxSizeEvent& event) {
  const wxSize client = m_pViewWindow->GetClientSize();
  // The tab control sizes its pages to the area above its tabs.
  m_tabCtrl->SetSize(0, 0, client.GetWidth(), client.GetHeight());
  const wxSize picture = m_staticNoData->GetSize();
  // Centres the picture: a client area of 800 x 600 and a picture of 200 x 100 place it at 300,
  // 250.
  m_staticNoData->Move(client.GetWidth() / 2 - picture.GetWidth() / 2,
                       client.GetHeight() / 2 - picture.GetHeight() / 2);
  // Skip lets the panel's own size handling run as well.
  event.Skip();
}

// ---- pages ---------------------------------------------------------------------------------

bool CVelmoraView::OpenDataInNewTab(const std::filesystem::path& plantFile,
                                    const std::filesystem::path& matterFile,
                                    const std::filesystem::path& industryFile,
                                    CJobError* openError) {
  auto* page = new CDlgInnerTab(m_tabCtrl);
  // A page that cannot be created is deleted here, before any array or tab refers to it.
  if (!page->CreatePage()) {
    delete page;
    return false;
  }
  m_arrPages.push_back(page);
  // AddPage is told not to select, and the flag keeps the veto handler out of this insertion;
  // SelectTab then selects the page, so OnTabSelChange runs once.
  m_bChangingTabs = true;
  m_tabCtrl->AddPage(page, wxString(), false);
  m_bChangingTabs = false;
  SelectTab(static_cast<int>(m_arrPages.size()) - 1);
  // The picture lies above the tab control and would show through the new page's list while
  // a message is up; a load that fails closes the page and shows it again.
  m_staticNoData->Hide();

  const std::string notice = page->m_data.CheckMasterYear(plantFile);
  if (!notice.empty()) {
    platform::Messages().Show("VIZI ぽるもん", notice, platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
  }
  if (page->m_data.StartLoad(plantFile, matterFile, industryFile)) return true;
  // The failed page is still the selected one, so CloseCurrentTab closes exactly that page and
  // selects the tab before it, or shows the picture when no page is left.
  if (openError != nullptr) page->m_data.GetJobError(*openError);
  CloseCurrentTab();
  return false;
}

void CVelmoraView::SelectTab(int index) {
  m_bChangingTabs = true;
  // ChangeSelection, unlike SetSelection, sends no changing or changed event, so OnTabSelChange is
  // called here by hand.
  m_tabCtrl->ChangeSelection(static_cast<std::size_t>(index));
  m_bChangingTabs = false;
  OnTabSelChange();
}

void CVelmoraView::CloseCurrentTab() {
  const int selected = m_tabCtrl != nullptr ? m_tabCtrl->GetSelection() : wxNOT_FOUND;
  // With no selection (wxNOT_FOUND, or no tab control yet) or an index past the arrays, nothing
  // changes.
  if (selected < 0 || selected >= static_cast<int>(m_arrPages.size())) return;
  CDlgInnerTab* page = m_arrPages[static_cast<std::size_t>(selected)];
  // Both arrays drop the page before the tab goes, so any selection event DeletePage raises maps
  // tab indices onto the pages that remain.
  m_arrPages.erase(m_arrPages.begin() + selected);
  std::erase(m_arrComparePages, page);
  m_pCurrentPage = nullptr;
  // Destroys the page; its store ends a job that still runs before it goes.
  m_bChangingTabs = true;
  m_tabCtrl->DeletePage(static_cast<std::size_t>(selected));
  m_bChangingTabs = false;
  if (!m_arrPages.empty()) {
    // Closing tab 2 selects tab 1; closing tab 0 selects the new tab 0.
    SelectTab(selected > 0 ? selected - 1 : 0);
  } else {
    m_staticNoData->Show();
    // With no page left, OnTabSelChange does not run, so the notice for the status bar is sent
    // here.
    SendWindowMessage(MainWindow(), WM_INNERTAB_NOTIFY, 0, 0);
  }
}

void CVelmoraView::CloseAllTabs() {
  // Counts down from the tab count taken at the start. Each pass closes the tab selected at that
  // moment, and a pass with no selection closes nothing.
  for (int count = GetTabCount(); count > 0; --count) CloseCurrentTab();
}

int CVelmoraView::GetTabCount() const {
  return m_tabCtrl != nullptr ? static_cast<int>(m_tabCtrl->GetPageCount()) : 0;
}

void CVelmoraView::SetTabSheetName() {
  if (m_pCurrentPage == nullptr) return;
  const std::string year = m_pCurrentPage->m_data.GetSearchItem().m_strYear;
  // Gathers the sheet numbers of every page with the current page's year, the current page
  // included.
  std::vector<int> numbers;
  for (CDlgInnerTab* page : m_arrPages) {
    if (page->m_data.GetSearchItem().m_strYear == year) numbers.push_back(page->m_nSheetNo);
  }
  std::string name;
  // A new number is given only when two or more pages share the year. It is the lowest positive
  // number no gathered page holds, shown one higher. With gathered numbers 1 and 0, 1 is taken, so
  // m_nSheetNo becomes 2 and the caption starts "sheet0003_"; a lone page keeps its number and is
  // named "sheet0001_".
  if (numbers.size() >= 2) {
    int number = 1;
    while (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) ++number;
    m_pCurrentPage->m_nSheetNo = number;
    name = SheetName(number + 1, year);
  } else {
    name = SheetName(1, year);
  }
  m_pCurrentPage->m_strSheetName = name;
  m_tabCtrl->SetPageText(static_cast<std::size_t>(m_tabCtrl->GetSelection()), platform::ToWx(name));
}

void CVelmoraView::OnTabSelChange() {
  const int selected = m_tabCtrl->GetSelection();
  // An index outside m_arrPages, such as wxNOT_FOUND, leaves no current page.
  m_pCurrentPage = selected >= 0 && selected < static_cast<int>(m_arrPages.size())
                       ? m_arrPages[static_cast<std::size_t>(selected)]
                       : nullptr;
  // The status bar's counters follow the page on screen.
  SendWindowMessage(MainWindow(), WM_INNERTAB_NOTIFY, 0, 0);
}

bool CVelmoraView::IsTabChangeRefused() const {
  // A locked tab control refuses every change, whether or not a job runs.
  if (m_tabCtrl != nullptr && m_tabCtrl->IsLocked()) return true;
  return m_pCurrentPage != nullptr && m_pCurrentPage->m_data.GetJobState() == JOB_RUNNING;
}

void CVelmoraView::OnTabRightClick(const wxPoint& point) {
  const int tab = m_tabCtrl->HitTest(point);
  if (tab == wxNOT_FOUND || IsTabChangeRefused()) return;
  if (tab != m_tabCtrl->GetSelection()) SelectTab(tab);
  wxWindow* owner = MainWindow();
  const std::unique_ptr<wxMenu> menu = BuildPopupMenu(MENU_TAB);
  // The point passes through screen coordinates into the main window's client coordinates, where
  // the menu opens. PopupMenu returns only after the menu closes, so the menu can be freed at the
  // end of the scope.
  owner->PopupMenu(menu.get(), owner->ScreenToClient(m_tabCtrl->ClientToScreen(point)));
}

// ---- printing ------------------------------------------------------------------------------

wxPrintData CVelmoraView::PrintDataForCurrentPrint() const {
  wxPrintData data;
  // Starts from the user's printer set-up when the application object is a CVelmoraApp, otherwise
  // from default print data; paper and orientation are always set afterwards.
  if (auto* app = dynamic_cast<CVelmoraApp*>(wxTheApp)) data = app->GetPrintData();
  data.SetPaperId(wxPAPER_A4);
  data.SetOrientation(PrintPageSetupFor(m_printSettings.m_nKind).portrait ? wxPORTRAIT
                                                                           : wxLANDSCAPE);
  return data;
}

wxPrintout* CVelmoraView::OnCreatePrintout() { return new CVelmoraPrintout(*this); }

CPreviewFrame* CVelmoraView::ShowPrintPreview() {
  // Stored so that OnBeginPrinting reads the same data this preview starts from.
  m_printData = PrintDataForCurrentPrint();
  wxPrintDialogData dialogData(m_printData);
  // The preview takes two printouts, one drawn in the preview window and one used when printing
  // from it; on failure both go with the preview.
  auto* preview = new CPreviewViewCustom(OnCreatePrintout(), OnCreatePrintout(), &dialogData);
  if (!preview->IsOk()) {
    delete preview;
    platform::Messages().Show("velmora", LoadResourceString(IDS_COMMAND_FAILED),
                              platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return nullptr;
  }
  auto* frame = new CPreviewFrame(preview, MainWindow(),
                                  dynamic_cast<PreviewModeListener*>(MainWindow()));
  frame->Initialize();
  frame->Show();
  return frame;
}

void CVelmoraView::Print(bool prompt) {
  m_printData = PrintDataForCurrentPrint();
  wxPrintDialogData dialogData(m_printData);
  wxPrinter printer(&dialogData);
  const std::unique_ptr<wxPrintout> printout(OnCreatePrintout());
  // Only wxPRINTER_ERROR is reported; a cancel by the user sets a different last error and stays
  // silent.
  if (!printer.Print(MainWindow(), printout.get(), prompt) &&
      wxPrinter::GetLastError() == wxPRINTER_ERROR) {
    platform::Messages().Show("velmora", LoadResourceString(IDS_COMMAND_FAILED),
                              platform::MessageIcon::Warning, platform::MessageButtons::Ok);
  }
}

int CVelmoraView::OnPreparePrinting() {
  // Kept so that OnPrint can report the page count with every page.
  m_nPrintMaxPage = m_printSettings.m_nPageCount;
  return m_nPrintMaxPage;
}

void CVelmoraView::OnBeginPrinting() {
  // A preview shows the page setup the print dialog opens with.
  const std::optional<platform::PageSetup> job = platform::TakePrintJobPageSetup(m_printData);
  const bool landscape = !PrintPageSetupFor(m_printSettings.m_nKind).portrait;
  // A setup taken from the print job wins; otherwise A4 in the kind's orientation is used.
  m_pageSetup = job ? *job : platform::A4PageSetup(landscape);
  const platform::LocalTime now = platform::Now();
  char date[40];
  // Year, month and day are written without zero padding: month 3 prints as 3, not 03.
  std::snprintf(date, sizeof date, "%d/%d/%d", now.year, now.month, now.day);
  m_strPrintDate = date;
}

void CVelmoraView::OnPrint(wxDC* dc, wxObject* info) {
  const auto* printout = dynamic_cast<const CVelmoraPrintout*>(info);
  // Page 1 when info is not a CVelmoraPrintout.
  const int page = printout != nullptr ? printout->GetCurrentPage() : 1;
  const int kind = m_printSettings.m_nKind;
  const wxSize paper = dc->GetSize();
  const PageMapping mapping =
      MapLogicalPage(PrintPageSetupFor(kind).logicalPage,
                     PrintableArea(m_pageSetup, {paper.GetWidth(), paper.GetHeight()}));
  dc->SetMapMode(wxMM_TEXT);
  dc->SetUserScale(mapping.scale, mapping.scale);
  dc->SetDeviceOrigin(mapping.origin.x, mapping.origin.y);
  dc->SetLogicalOrigin(0, 0);
  // Set before drawing, so the routine, which receives the view, can read the page it draws.
  m_nCurrentPrintPage = page;
  // Without a current page, or with a scale of zero or less, nothing is drawn, yet the page
  // messages still go out.
  if (m_pCurrentPage != nullptr && mapping.scale > 0) {
    platform::WxDrawingContext context(*dc, true);
    m_printRoutines.DrawPage(kind, *this, m_pCurrentPage->m_data, context);
  }
  SendWindowMessage(MainWindow(), WM_PRINT_PAGE_CHANGED, page, m_nPrintMaxPage);
  SendWindowMessage(MainWindow(), WM_PREVIEW_REFRESH);
}

void CVelmoraView::OnEndPrinting() { m_nCurrentPrintPage = -1; }
