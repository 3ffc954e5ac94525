#include "platform/wx_late_map_filter.h"

#include <gtk/gtk.h>
#include <wx/event.h>
#include <wx/toplevel.h>

namespace platform {

LateMapFilter::LateMapFilter() { wxEvtHandler::AddFilter(this); }

LateMapFilter::~LateMapFilter() { wxEvtHandler::RemoveFilter(this); }

int LateMapFilter::FilterEvent(wxEvent& event) {
  if (event.GetEventType() != wxEVT_SHOW || !static_cast<const wxShowEvent&>(event).IsShown()) {
    return Event_Skip;
  }
  auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
  GtkWidget* widget = window != nullptr ? window->GetHandle() : nullptr;
  // The toolkit shows a window before it tells of the show; a window it keeps hidden was
  // mapped late.
  if (widget == nullptr || gtk_widget_get_visible(widget)) return Event_Skip;
  window->wxWindowBase::Show(false);  // the flag alone: the window is hidden already
  return Event_Processed;
}

}  // namespace platform
