#pragma once
// A window message of the program (shell/window_messages.h) as a wx event, handled at once by
// the window it is sent to: the sender waits for the handler and gets its result back.
#include <cstdint>

#include <wx/event.h>
#include <wx/window.h>

class WindowMessageEvent : public wxEvent {
 public:
  WindowMessageEvent(int message = 0, std::intptr_t wParam = 0, std::intptr_t lParam = 0);

  int GetMessage() const { return message_; }
  std::intptr_t GetWParam() const { return wParam_; }
  std::intptr_t GetLParam() const { return lParam_; }
  long GetResult() const { return result_; }
  void SetResult(long result) { result_ = result; }

  wxEvent* Clone() const override { return new WindowMessageEvent(*this); }

 private:
  int message_;
  std::intptr_t wParam_;
  std::intptr_t lParam_;
  long result_ = 0;
};

wxDECLARE_EVENT(EVT_WINDOW_MESSAGE, WindowMessageEvent);

// Sends `message` to `target` and returns the handler's result (0 when nobody handled it or
// there is no target). Handlers bind EVT_WINDOW_MESSAGE, look at GetMessage() and call
// Skip() for messages that are not theirs.
long SendWindowMessage(wxWindow* target, int message, std::intptr_t wParam = 0,
                       std::intptr_t lParam = 0);
