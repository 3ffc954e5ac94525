/*
 * Keeps, as an application-wide event filter, the order in which top-level windows were last
 * activated. Each activation moves its window to the end of the list, and Latest walks back from
 * the end to the newest window still on screen.
 */
#include "platform/wx_activation_history.h"

#include <algorithm>

#include <wx/event.h>

namespace platform {

ActivationHistory::ActivationHistory() { wxEvtHandler::AddFilter(this); }

ActivationHistory::~ActivationHistory() { wxEvtHandler::RemoveFilter(this); }

int ActivationHistory::FilterEvent(wxEvent& event) {
  // Deactivations pass by untouched; only a window gaining activation changes the order.
  if (event.GetEventType() != wxEVT_ACTIVATE ||
      !static_cast<const wxActivateEvent&>(event).GetActive()) {
    // Event_Skip lets every event go on to its usual handlers: the filter only watches.
    return Event_Skip;
  }
  auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
  if (window == nullptr) return Event_Skip;
  // Windows gone and the one activated again leave their places.
  std::erase_if(m_windows, [window](const wxWeakRef<wxTopLevelWindow>& entry) {
    return !entry || entry.get() == window;
  });
  m_windows.emplace_back(window);
  return Event_Skip;
}

wxTopLevelWindow* ActivationHistory::Latest() const {
  const auto shown = std::find_if(m_windows.rbegin(), m_windows.rend(),
                                  [](const wxWeakRef<wxTopLevelWindow>& entry) {
                                    // A window that is hidden or being deleted is passed over, so
                                    // the one activated before it answers instead.
                                    return entry && entry->IsShown() &&
                                           !entry->IsBeingDeleted();
                                  });
  return shown != m_windows.rend() ? shown->get() : nullptr;
}

}  // namespace platform
