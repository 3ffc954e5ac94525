#pragma once
// Driving a main frame in tests: its commands as the menu sends them, and letting its job
// timers run until a job has been handled.
#include <memory>

#include <wx/app.h>
#include <wx/weakref.h>

#include "event_waiting.h"
#include "innertab_fixture.h"
#include "modal_script.h"
#include "platform/wx_late_map_filter.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CVelmoraView.h"
#include "shell/app/JobPolling.h"
#include "shell/app/command_ids.h"
#include "shell/app/menu_building.h"
#include "shell/dialogs/CDlgFileRead.h"

// The program's view and main frame, shown, for the life of the object, with the shows the
// application drops dropped.
class RunningFrame {
 public:
  RunningFrame() : view_(std::make_unique<CVelmoraView>()) {
    frame_ = new CMainFrame(nullptr, view_.get());
    view_->SetFrame(frame_.get());
    frame_->Show();
  }
  ~RunningFrame() {
    if (frame_) frame_->Destroy();
    wxTheApp->ProcessIdle();
    view_.reset();
  }
  RunningFrame(const RunningFrame&) = delete;
  RunningFrame& operator=(const RunningFrame&) = delete;

  CVelmoraView& View() const { return *view_; }
  // Null once the frame has closed itself.
  const wxWeakRef<CMainFrame>& Frame() const { return frame_; }

 private:
  platform::LateMapFilter lateMaps_;
  std::unique_ptr<CVelmoraView> view_;
  wxWeakRef<CMainFrame> frame_;
};

// A menu command as the menu item sends it.
inline void SendMenuCommand(CMainFrame& frame, int commandId) {
  wxCommandEvent event(wxEVT_MENU, MenuItemIdOf(commandId));
  event.SetEventObject(&frame);
  frame.GetEventHandler()->ProcessEvent(event);
}

// Lets the frame's timers and posted events run until job `timer` is no longer polled.
inline bool WaitUntilPolled(const wxWeakRef<CMainFrame>& frame, int timer) {
  WaitUntil([&frame, timer] { return !frame || !frame->IsPolling(timer); }, 30000);
  return frame && !frame->IsPolling(timer);
}

// Imports the demo data set of `year` as the user does, through the import command and its
// dialog; true once the frame has handled the finished load.
inline bool ImportDemoDataSet(const wxWeakRef<CMainFrame>& frame, int year) {
  ModalScript script;
  script.Then<CDlgFileRead>([year](CDlgFileRead& dialog) {
    const innertab_fixture::DataSetFiles files = innertab_fixture::DemoFiles(year);
    dialog.SetFiles({files.plant, files.matter, files.industry});
    dialog.EndModal(wxID_OK);
  });
  SendMenuCommand(*frame, ID_FILE_IMPORT);
  return WaitUntilPolled(frame, TIMER_JOB_IMPORT);
}
