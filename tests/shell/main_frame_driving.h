#pragma once
// Driving a main frame in tests: its commands as the menu sends them, and letting its job
// timers run until a job has been handled.
#include <wx/app.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "shell/app/CMainFrame.h"
#include "shell/app/menu_building.h"

// A menu command as the menu item sends it.
inline void SendMenuCommand(CMainFrame& frame, int commandId) {
  wxCommandEvent event(wxEVT_MENU, MenuItemIdOf(commandId));
  event.SetEventObject(&frame);
  frame.GetEventHandler()->ProcessEvent(event);
}

// Lets the frame's timers and posted events run until job `timer` is no longer polled.
inline bool WaitUntilPolled(const wxWeakRef<CMainFrame>& frame, int timer) {
  for (int round = 0; round < 5000 && frame && frame->IsPolling(timer); ++round) {
    wxMilliSleep(2);
    wxTheApp->Yield();
  }
  return frame && !frame->IsPolling(timer);
}
