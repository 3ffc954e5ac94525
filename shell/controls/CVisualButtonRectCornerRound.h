#pragma once
// The owner-drawn push button of every dialog and bar of the program: a rounded face with a
// bevelled, focused or pressed frame and one caption line in its own colours. It takes the
// focus, answers the mouse and the keyboard (Space, Enter) like a push button and sends
// wxEVT_BUTTON with its id when it is clicked. The drawing is RoundButtonPainter's.
#include <string_view>

#include <wx/control.h>

#include "platform/drawing.h"
#include "shell/controls/RoundButtonPainter.h"

class CVisualButtonRectCornerRound : public wxControl {
 public:
  CVisualButtonRectCornerRound() = default;
  CVisualButtonRectCornerRound(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxPoint& position = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize);
  bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  // Rounded corners of radius `radius` (limited to what the button's height allows).
  void SetCornerRadius(int radius);
  // The caption becomes one line (cp932) at `offset` from the button's top-left corner.
  void SetTextAt(std::string_view text, platform::Point offset);
  // The caption colour (the dialogs use 0x8B7301).
  void SetTextColor(platform::Color color);
  // The look of the buttons of the dialogs and result-window panels: corner radius 20 and
  // caption colour 0x8B7301.
  void UseDialogLook();

  // The label becomes the caption, one centred line.
  void SetLabel(const wxString& label) override;
  bool Enable(bool enable = true) override;
  bool AcceptsFocusFromKeyboard() const override { return IsEnabled(); }

  const RoundButtonPainter& Painter() const { return painter_; }
  // The state the button is drawn in now.
  RoundButtonPainter::State DrawState() const;

 protected:
  wxSize DoGetBestClientSize() const override;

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
  void SetPressed(bool pressed);
  void Click();

  RoundButtonPainter painter_;
  bool pressed_ = false;        // drawn pressed
  bool mouseTracking_ = false;  // the left button went down on the button and is still down
  bool spaceDown_ = false;      // Space went down while the button had the focus
};
