#pragma once
// A dialog bar: a strip docked in the main frame whose controls are placed from a layout
// (resources/DialogLayout.h) in dialog units of the layout's font, as a dialog's are, and
// which gets a dialog's initialisation step once its controls exist. The base of the main
// tool bar (CDlgbarMain) and of the print preview's navigation bar.
#include <vector>

#include <wx/panel.h>

#include "resources/DialogLayout.h"

class CInitDialogBar : public wxPanel {
 public:
  CInitDialogBar() = default;

  // Creates the bar's window as a child of `parent` with the layout's font, size and
  // controls, then runs OnInitDialog; true only when both succeed. The bar's best size is
  // the layout's size.
  virtual bool Create(wxWindow* parent, const DialogLayout& layout, wxWindowID id);

  // The control `controlId` of the layout; nullptr when it is missing.
  wxWindow* Item(int controlId) const;

  // While suspended no prompt shows: the tool tip and the status text go at once, although the
  // pointer may still rest on a control. The bar suspends its prompts itself while its window
  // is not the active one; the window suspends them while it is disabled under a modal window,
  // which keeps the pointer's leaving from the bar.
  void SuspendPrompts(bool suspend);

 protected:
  // Runs once after the controls exist: moves the members' values into the controls.
  virtual bool OnInitDialog();

  wxSize DoGetBestClientSize() const override { return layoutSize_; }

  // The control `controlId` shows its prompt, string `controlId` of the string table
  // (status-bar text, "\n", tool tip): the tool tip, and the status text in the frame while
  // the pointer is over it.
  void ShowPrompt(int controlId);

 private:
  // A click takes the prompt away before the command runs: a dialog it opens keeps the
  // pointer's leaving from ever reaching the control.
  void OnPromptClick(wxCommandEvent& event);
  void OnWindowActivate(wxActivateEvent& event);
  // The status text of control `controlId` in the frame's prompt pane.
  void GivePrompt(int controlId);
  // The frame's prompt pane back to its ready text, when the bar's prompt is there.
  void TakePromptAway();

  wxSize layoutSize_;  // the layout's size in pixels
  std::vector<int> m_promptControls;  // the controls that show prompts
  bool m_bPromptShown = false;        // a control's status text is in the frame's prompt pane
};
