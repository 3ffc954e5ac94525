#pragma once
// A modal dialog of the program whose controls are placed from its layout table
// (resources/DialogLayout.h): the font, caption and client size of the layout, every control
// at its rectangle converted from dialog units, the rounded buttons in the dialogs' look
// (corner radius 20, caption colour 0x8B7301). The layout's ids 1 and 2 become wx's OK and
// Cancel ids. Esc, the close box and the cancel button all end in OnCancel(). The dialog
// opens in the middle of the window it stands over, wholly on the screen.
#include <functional>

#include <wx/dialog.h>

#include "resources/DialogLayout.h"
#include "shell/controls/window_placement.h"

class CLayoutDialog : public wxDialog {
 public:
  CLayoutDialog(wxWindow* parent, const DialogLayout& layout);

  int ShowModal() override;

  // The wx window id of a control id of the layout.
  static int WindowId(int controlId);

  // The control `controlId` of the layout; nullptr when it is missing.
  wxWindow* Item(int controlId) const { return FindWindow(WindowId(controlId)); }
  // The same as `T`; nullptr when it is missing or of another kind.
  template <typename T>
  T* Control(int controlId) const {
    return dynamic_cast<T*>(Item(controlId));
  }

 protected:
  // Where the dialog opens, for its size and its frame; the default is the middle of the
  // window it stands over, at its own size.
  virtual WindowLayout OpeningLayout();
  // Cancel of the dialog; the default closes it with wxID_CANCEL.
  virtual void OnCancel();
  // A key pressed anywhere in the dialog, before its controls see it; true when the dialog
  // handled it. The default handles none.
  virtual bool OnDialogKey(const wxKeyEvent& event);
  // For dialogs where Enter never acts as a default button: true for Enter, after pressing
  // the focused rounded button of the dialog, if any, once.
  bool PressFocusedButtonOnEnter(const wxKeyEvent& event);
  // For dialogs with the platform's default dialog keys, which the toolkit gives only to its
  // own buttons: true for Enter, after pressing the focused rounded button, or with the focus
  // elsewhere after `ok`.
  bool PressFocusedButtonOrOkOnEnter(const wxKeyEvent& event, const std::function<void()>& ok);
  // For dialogs with the footer of dialog_footer.h: paint it along the bottom of the client
  // area.
  void ShowFooter();

 private:
  void CreateControls(const DialogLayout& layout);
  void OnCancelButton(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnPaintFooter(wxPaintEvent& event);
};
