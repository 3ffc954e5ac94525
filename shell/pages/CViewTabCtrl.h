#pragma once
// The view's tab control: one tab per data page, the tabs along the bottom edge. Disabling it
// (Enable(false), as the main frame does while a job runs) refuses every change of the
// selected tab by the user and the tab menu, but leaves the control and its pages enabled, so
// the pages and their lists stay usable; Enable(true) allows changes again.
#include <wx/notebook.h>

class CViewTabCtrl : public wxNotebook {
 public:
  CViewTabCtrl(wxWindow* parent, wxWindowID id);

  bool Enable(bool enable = true) override;
  // True between Enable(false) and Enable(true).
  bool IsLocked() const { return m_bLocked; }

 private:
  bool m_bLocked = false;
};
