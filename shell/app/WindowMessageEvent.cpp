#include "shell/app/WindowMessageEvent.h"

wxDEFINE_EVENT(EVT_WINDOW_MESSAGE, WindowMessageEvent);

WindowMessageEvent::WindowMessageEvent(int message, std::intptr_t wParam, std::intptr_t lParam)
    : wxEvent(wxID_ANY, EVT_WINDOW_MESSAGE), message_(message), wParam_(wParam), lParam_(lParam) {}

long SendWindowMessage(wxWindow* target, int message, std::intptr_t wParam,
                       std::intptr_t lParam) {
  if (target == nullptr) return 0;
  WindowMessageEvent event(message, wParam, lParam);
  event.SetEventObject(target);
  // Only the addressee answers: a message is not passed on to its parents.
  target->GetEventHandler()->ProcessEvent(event);
  return event.GetResult();
}
