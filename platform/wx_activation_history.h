#pragma once
// The top-level windows in the order the desktop last activated them. A message box opened
// right after a dialog closed belongs to the window that opened the dialog, though the
// desktop has not activated that window again yet: it is the latest one still shown.
#include <vector>

#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace platform {

class ActivationHistory : public wxEventFilter {
 public:
  // Watches every activation from now on, until destroyed.
  ActivationHistory();
  ~ActivationHistory() override;
  ActivationHistory(const ActivationHistory&) = delete;
  ActivationHistory& operator=(const ActivationHistory&) = delete;

  int FilterEvent(wxEvent& event) override;

  // The window activated last among those still shown; nullptr when there is none.
  wxTopLevelWindow* Latest() const;

 private:
  std::vector<wxWeakRef<wxTopLevelWindow>> m_windows;  // the latest last
};

}  // namespace platform
