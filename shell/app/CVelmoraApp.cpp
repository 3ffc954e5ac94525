#include "shell/app/CVelmoraApp.h"

#include <wx/log.h>
#include <wx/printdlg.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>

#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/shared_resources.h"
#include "platform/wx_text.h"
#include "shell/app/CAboutDlg.h"
#include "shell/app/CVelmoraDoc.h"
#include "shell/app/command_ids.h"
#include "shell/app/help_commands.h"

CVelmoraApp::CVelmoraApp() {
  g_strCompanionProgramPath = platform::ModuleFolder() / "orvexal.exe";
  Bind(wxEVT_MENU, &CVelmoraApp::OnAppAbout, this, ID_APP_ABOUT);
  Bind(wxEVT_MENU, &CVelmoraApp::OnHelpContents, this, ID_HELP_CONTENTS);
  Bind(wxEVT_MENU, &CVelmoraApp::OnHelpSimple, this, ID_HELP_SIMPLE);
  Bind(wxEVT_MENU, &CVelmoraApp::OnFilePrintSetup, this, ID_FILE_PRINT_SETUP);
}

bool CVelmoraApp::OnInit() {
  // Read once, before any window exists; later changes of the desktop colours do not count.
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  g_colorBtnFace = platform::MakeColor(face.Red(), face.Green(), face.Blue());
  platform::InstallMessageService(&messages_);
  // Made again here: the member was made with the application object, before the toolkit's
  // print module was loaded, and holds the wrong kind of printer settings for the print dialog.
  printData_ = wxPrintData();
  printData_.SetPaperId(wxPAPER_A4);

  // The single-document template: document CVelmoraDoc shown by the view CVelmoraView.
  wxClassInfo* viewClass = wxClassInfo::FindClass("CVelmoraView");
  if (viewClass == nullptr) {
    wxLogError("The program's view class is missing.");
    return false;
  }
  docManager_ = new wxDocManager;
  docManager_->SetMaxDocsOpen(1);
  new wxDocTemplate(docManager_, "Velmox", wxString(), wxString(), wxString(),
                    "Velmora.Document", "Velmox Document", wxCLASSINFO(CVelmoraDoc), viewClass);

  // The standard command line; the program has no options of its own.
  if (!wxApp::OnInit()) return false;

  helpFile_ = HelpFilePath(platform::PathFromWx(wxStandardPaths::Get().GetExecutablePath()));
  CheckHelpFileAtStart(helpFile_);

  // A new, empty document, its view and the main frame.
  if (docManager_->CreateNewDocument() == nullptr) return false;
  wxWindow* mainWindow = GetTopWindow();
  if (mainWindow == nullptr) return false;
  mainWindow->Show();
  mainWindow->Update();
  return true;
}

int CVelmoraApp::OnExit() {
  delete docManager_;
  docManager_ = nullptr;
  platform::InstallMessageService(nullptr);
  return wxApp::OnExit();
}

void CVelmoraApp::OnAppAbout(wxCommandEvent&) {
  CAboutDlg about(GetTopWindow());
  about.ShowModal();
}

void CVelmoraApp::OnHelpContents(wxCommandEvent&) { OpenHelpContents(helpFile_); }

void CVelmoraApp::OnHelpSimple(wxCommandEvent&) { OpenHelpSimple(); }

void CVelmoraApp::OnFilePrintSetup(wxCommandEvent&) {
  wxPageSetupDialogData data(printData_);
  wxPageSetupDialog dialog(GetTopWindow(), &data);
  if (dialog.ShowModal() == wxID_OK) printData_ = dialog.GetPageSetupDialogData().GetPrintData();
}
