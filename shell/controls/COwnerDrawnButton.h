#pragma once
// What every owner-drawn push button of the program does, whatever it looks like: it takes
// the focus, answers the mouse (a double click acts as two clicks) and the keyboard (Space,
// Enter) like a push button, looks pressed while it is held, and sends wxEVT_BUTTON with its
// id when it is clicked. The mnemonic of its label ("参照(&R)") presses it as a click does:
// Alt and the letter wherever the focus is in its top-level window, the letter alone while
// the focus is on a button there; the button is drawn anew whenever its window starts or stops
// showing mnemonics. A subclass draws it in the state DrawState() gives.
#include <wx/control.h>

#include "platform/drawing.h"
#include "shell/controls/ButtonDrawState.h"

// The desktop's button colours when a button is made on `parent`; behind rounded corners a
// button shows its parent's background.
RoundButtonColors SystemButtonColors(const wxWindow& parent);

class COwnerDrawnButton : public wxControl {
 public:
  bool Enable(bool enable = true) override;
  bool AcceptsFocusFromKeyboard() const override { return IsEnabled(); }

  // The state the button is drawn in now.
  ButtonDrawState DrawState() const;
  // Sends the button's wxEVT_BUTTON, as a click does.
  void Click();

 protected:
  COwnerDrawnButton() = default;
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size);

  // Draws the whole client area of `client` size.
  virtual void DrawButton(platform::DrawingContext& dc, platform::Size client) = 0;
  // The client area now has `client` size.
  virtual void ClientSizeChanged(platform::Size) {}

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnFocus(wxFocusEvent& event);
  // A key pressed anywhere in the button's top-level window, before the focused control sees
  // it.
  void OnWindowKey(wxKeyEvent& event);
  bool IsMnemonicKey(const wxKeyEvent& event) const;
  void SetPressed(bool pressed);

  bool pressed_ = false;        // drawn pressed
  bool mouseTracking_ = false;  // the left button went down on the button and is still down
  bool spaceDown_ = false;      // Space went down while the button had the focus
};
