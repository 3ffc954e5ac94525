#pragma once
// The application object: the root of the program. At start it reads the desktop's button
// face into g_colorBtnFace (the other shared fonts, colours and the pen are fixed, see
// platform/shared_resources.h), sets the companion program's path, registers the single-document
// template, checks that the help file exists and shows the main window. It answers the help,
// about and printer set-up commands.
//
// The template ties the document CVelmoraDoc to the view class registered with wx's run-time
// classes under the name "CVelmoraView"; the view, made for the new document, makes the main
// frame its window lives in.
#include <filesystem>

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/docview.h>

#include "platform/wx_MessageService.h"
#include "platform/wx_activation_history.h"
#include "platform/wx_late_map_filter.h"

class CVelmoraApp : public wxApp {
 public:
  CVelmoraApp();

  // The start routine; false ends the program.
  bool OnInit() override;
  int OnExit() override;

  // The help file beside the program: its path with the extension chm.
  const std::filesystem::path& GetHelpFilePath() const { return helpFile_; }
  // The printer and paper the user chose in the printer set-up; every print starts from them.
  wxPrintData& GetPrintData() { return printData_; }

 private:
  void OnAppAbout(wxCommandEvent& event);
  void OnHelpContents(wxCommandEvent& event);
  void OnHelpSimple(wxCommandEvent& event);
  void OnFilePrintSetup(wxCommandEvent& event);

  // The windows in the order they were activated, which the message boxes go to; and the
  // shows of windows hidden before the window manager mapped them, dropped.
  platform::ActivationHistory activations_;
  platform::LateMapFilter lateMaps_;
  platform::WxMessageService messages_{activations_};
  wxDocManager* docManager_ = nullptr;
  std::filesystem::path helpFile_;
  wxPrintData printData_;
};

wxDECLARE_APP(CVelmoraApp);
