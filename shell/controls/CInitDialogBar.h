#pragma once
// A dialog bar: a strip docked in the main frame whose controls are placed from a layout
// (resources/DialogLayout.h) in dialog units of the layout's font, as a dialog's are, and
// which gets a dialog's initialisation step once its controls exist. The base of the main
// tool bar (CDlgbarMain) and of the print preview's navigation bar.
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

  wxSize layoutSize_;  // the layout's size in pixels
};
