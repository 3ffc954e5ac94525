// The program's entry: for now a main window with the program's title and the message boxes
// of the desktop; the main frame takes its place as the shell grows.
#include <wx/app.h>
#include <wx/frame.h>

#include "platform/message_service.h"
#include "platform/wx_MessageService.h"
#include "platform/wx_text.h"

class VelmoraApp : public wxApp {
 public:
  bool OnInit() override {
    platform::InstallMessageService(&messages_);
    auto* frame = new wxFrame(nullptr, wxID_ANY, platform::ToWx("VIZIぽるもん"),
                              wxDefaultPosition, wxSize(1024, 720));
    frame->Show();
    return true;
  }

  int OnExit() override {
    platform::InstallMessageService(nullptr);
    return wxApp::OnExit();
  }

 private:
  platform::WxMessageService messages_;
};

wxIMPLEMENT_APP(VelmoraApp);
