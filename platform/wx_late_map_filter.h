#pragma once
// The toolkit takes the window manager's map of a top-level window for a show even when the
// program hid the window again before the map arrived (a short job's progress dialog, a
// window a preview hid at once): it then believes the withdrawn window shown, its next Show
// does nothing, and a message box may take it for its owner. The filter drops such a show and
// puts the window's flag back.
#include <wx/eventfilter.h>

namespace platform {

class LateMapFilter : public wxEventFilter {
 public:
  // Watches every show from now on, until destroyed.
  LateMapFilter();
  ~LateMapFilter() override;
  LateMapFilter(const LateMapFilter&) = delete;
  LateMapFilter& operator=(const LateMapFilter&) = delete;

  int FilterEvent(wxEvent& event) override;
};

}  // namespace platform
