#include "shell/printing/CPreviewViewCustom.h"

#include <cstdio>

#include "datastore/store/CVelmoraData.h"
#include "platform/message_service.h"
#include "shell/app/command_ids.h"
#include "shell/printing/CPreviewDialogbar.h"

namespace {

// A print of more pages than this is announced before the print dialog.
constexpr int kLargePrintPages = 100;

bool NavigationOf(int commandId, PreviewNavigation::ECommand& command) {
  switch (commandId) {
    case ID_PREVIEW_FIRST_FORM: command = PreviewNavigation::FIRST_FORM; return true;
    case ID_PREVIEW_PREVIOUS_FORM: command = PreviewNavigation::PREVIOUS_FORM; return true;
    case ID_PREVIEW_NEXT_FORM: command = PreviewNavigation::NEXT_FORM; return true;
    case ID_PREVIEW_LAST_FORM: command = PreviewNavigation::LAST_FORM; return true;
    case ID_PREVIEW_FIRST_PAGE: command = PreviewNavigation::FIRST_PAGE; return true;
    case ID_PREVIEW_PREVIOUS_PAGE: command = PreviewNavigation::PREVIOUS_PAGE; return true;
    case ID_PREVIEW_NEXT_PAGE: command = PreviewNavigation::NEXT_PAGE; return true;
    case ID_PREVIEW_LAST_PAGE: command = PreviewNavigation::LAST_PAGE; return true;
    default: return false;
  }
}

}  // namespace

CPreviewViewCustom::CPreviewViewCustom(wxPrintout* printout, wxPrintout* printoutForPrinting,
                                       wxPrintDialogData* data)
    : wxPrintPreview(printout, printoutForPrinting, data) {}

void CPreviewViewCustom::SetPrintData(CPreviewDialogbar* bar, const CVelmoraData* store,
                                      int printKind) {
  m_pBar = bar;
  m_pStore = store;
  m_nPrintKind = printKind;
  m_navigation.SetPrintData(store, printKind);
  if (m_navigation.IsFormPrint()) UpdatePreviewBar();
}

void CPreviewViewCustom::SyncFromCurrentPage() {
  if (!m_navigation.IsFormPrint()) return;
  m_navigation.SyncFromCurrentPage(GetCurrentPage());
  UpdatePreviewBar();
}

void CPreviewViewCustom::TurnTo(int page) {
  if (page != 0) SetCurrentPage(page);
}

void CPreviewViewCustom::OnNavigationCommand(int commandId) {
  PreviewNavigation::ECommand command;
  if (!NavigationOf(commandId, command)) return;
  TurnTo(m_navigation.Command(command, GetCurrentPage()));
  UpdatePreviewBar();
}

void CPreviewViewCustom::ApplyFormEdit() {
  if (m_pBar == nullptr) return;
  const int page = m_navigation.ApplyFormEdit(m_pBar->GetFormText());
  // A number no form has stays in the field as typed until the next refresh.
  if (page == 0) return;
  TurnTo(page);
  UpdatePreviewBar();
}

void CPreviewViewCustom::ApplyPageEdit() {
  if (m_pBar == nullptr) return;
  TurnTo(m_navigation.ApplyPageEdit(m_pBar->GetPageText()));
  // An invalid number gives way to the page shown.
  UpdatePreviewBar();
}

void CPreviewViewCustom::UpdatePreviewBar() {
  if (m_pBar != nullptr && m_navigation.IsFormPrint()) m_pBar->ShowTexts(m_navigation.GetBarTexts());
}

bool CPreviewViewCustom::Print(bool interactive) {
  AnnounceLargePrint();
  const bool printed = wxPrintPreview::Print(interactive);
  // The print counted its own pages in the status bar: the page shown is drawn again, which
  // counts it.
  RenderPage(GetCurrentPage());
  // GTK's print dialog is still modal when it goes, so the window manager passes the preview
  // over and gives the focus to the disabled main window: the preview asks for it back.
  if (wxFrame* frame = GetFrame()) frame->Raise();
  return printed;
}

void CPreviewViewCustom::AnnounceLargePrint() const {
  if (m_pStore != nullptr) {
    COutputSettings request;
    m_pStore->GetOutputSettings(request);
    const int pages = request.m_nPageCount;
    if (pages > kLargePrintPages) {
      char text[80];
      std::snprintf(text, sizeof text, "印刷総ページ数は %dページになります。", pages);
      platform::Messages().Show("VIZI ぽるもん 確認", text, platform::MessageIcon::Warning,
                                platform::MessageButtons::Ok);
    }
  }
}
