/*
 * Gives owner-drawn buttons push-button behaviour. Mouse, Space, Enter and mnemonic keys all end
 * in Click, which sends wxEVT_BUTTON through the button's own handlers. Three flags share the
 * pressed look: pressed_ drives the drawing, mouseTracking_ marks a held left button under mouse
 * capture, and spaceDown_ a held Space. SetPressed repaints only on a change. Painting and
 * resizing pass the client size to the subclass's DrawButton and ClientSizeChanged. Disabling
 * clears all three flags and releases the capture, so a disabled button never stays pressed.
 */
#include "shell/controls/COwnerDrawnButton.h"

#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/settings.h>

#include "platform/wx_DrawingContext.h"
#include "platform/wx_mnemonics.h"

namespace {

platform::Color ToColor(const wxColour& colour) {
  return platform::MakeColor(colour.Red(), colour.Green(), colour.Blue());
}

platform::Color SystemColor(wxSystemColour index) {
  return ToColor(wxSystemSettings::GetColour(index));
}

// A button takes no typed text, so a letter typed on it may be a mnemonic.
bool IsButton(const wxObject* focused) {
  // Any of these button kinds holding the focus lets a bare letter count as a mnemonic.
  return dynamic_cast<const COwnerDrawnButton*>(focused) != nullptr ||
         dynamic_cast<const wxAnyButton*>(focused) != nullptr ||
         dynamic_cast<const wxCheckBox*>(focused) != nullptr ||
         dynamic_cast<const wxRadioButton*>(focused) != nullptr;
}

}  // namespace

// Reads the colours at the time of the call; back comes from the parent, so it follows the
// parent's colour then.
RoundButtonColors SystemButtonColors(const wxWindow& parent) {
  RoundButtonColors colors;
  colors.face = SystemColor(wxSYS_COLOUR_BTNFACE);
  colors.back = ToColor(parent.GetBackgroundColour());
  colors.text = SystemColor(wxSYS_COLOUR_BTNTEXT);
  colors.textDisabled = SystemColor(wxSYS_COLOUR_GRAYTEXT);
  colors.highlight = SystemColor(wxSYS_COLOUR_BTNHIGHLIGHT);
  colors.darkShadow = SystemColor(wxSYS_COLOUR_3DDKSHADOW);
  colors.shadow = SystemColor(wxSYS_COLOUR_BTNSHADOW);
  return colors;
}

bool COwnerDrawnButton::Create(wxWindow* parent, wxWindowID id, const wxPoint& position,
                               const wxSize& size) {
  // Set before the window is created, as wxWidgets asks; DrawButton covers the whole client area
  // on each paint.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (!wxControl::Create(parent, id, position, size, wxBORDER_NONE)) return false;
  Bind(wxEVT_PAINT, &COwnerDrawnButton::OnPaint, this);
  Bind(wxEVT_SIZE, &COwnerDrawnButton::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &COwnerDrawnButton::OnLeftDown, this);
  // A double click acts as two clicks.
  Bind(wxEVT_LEFT_DCLICK, &COwnerDrawnButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &COwnerDrawnButton::OnLeftUp, this);
  Bind(wxEVT_MOTION, &COwnerDrawnButton::OnMotion, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &COwnerDrawnButton::OnCaptureLost, this);
  Bind(wxEVT_KEY_DOWN, &COwnerDrawnButton::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &COwnerDrawnButton::OnKeyUp, this);
  Bind(wxEVT_SET_FOCUS, &COwnerDrawnButton::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &COwnerDrawnButton::OnFocus, this);
  // The window's keys reach the button wherever the focus is; the binding ends with the
  // button.
  wxGetTopLevelParent(parent)->Bind(wxEVT_CHAR_HOOK, &COwnerDrawnButton::OnWindowKey, this);
  platform::RepaintWhenMnemonicsShow(*this);
  return true;
}

bool COwnerDrawnButton::Enable(bool enable) {
  // When the state does not change, wxControl::Enable returns false and the button neither resets
  // nor repaints.
  if (!wxControl::Enable(enable)) return false;
  if (!enable) {
    // A button disabled mid-press keeps no capture and no held state, so a later release cannot
    // click it.
    if (HasCapture()) ReleaseMouse();
    mouseTracking_ = false;
    spaceDown_ = false;
    pressed_ = false;
  }
  Refresh();
  return true;
}

ButtonDrawState COwnerDrawnButton::DrawState() const {
  ButtonDrawState state;
  state.enabled = IsEnabled();
  // The focus and the mnemonic underline are part of the drawing, hence the repaints on focus and
  // mnemonic changes.
  state.focused = HasFocus();
  state.pressed = pressed_;
  state.mnemonicShown = platform::MnemonicsShown(*this);
  return state;
}

void COwnerDrawnButton::OnPaint(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  platform::WxDrawingContext dc(paintDc);
  const wxSize client = GetClientSize();
  DrawButton(dc, {client.GetWidth(), client.GetHeight()});
}

void COwnerDrawnButton::OnSize(wxSizeEvent& event) {
  const wxSize client = GetClientSize();
  ClientSizeChanged({client.GetWidth(), client.GetHeight()});
  Refresh();
  event.Skip();
}

void COwnerDrawnButton::OnLeftDown(wxMouseEvent&) {
  if (!IsEnabled()) return;
  // Takes the focus so Space and Enter then act on this button.
  SetFocus();
  // Capture makes the release arrive here even when the pointer has left the button.
  if (!HasCapture()) CaptureMouse();
  mouseTracking_ = true;
  SetPressed(true);
}

void COwnerDrawnButton::OnMotion(wxMouseEvent& event) {
  // While the button is held, it looks pressed only with the pointer over it.
  if (mouseTracking_) SetPressed(GetClientRect().Contains(event.GetPosition()));
}

void COwnerDrawnButton::OnLeftUp(wxMouseEvent& event) {
  // A release that did not start with a press on this button does nothing.
  if (!mouseTracking_) return;
  mouseTracking_ = false;
  if (HasCapture()) ReleaseMouse();
  // Decided before the pressed look is cleared: pressed, dragged off and released outside gives no
  // click.
  const bool released = GetClientRect().Contains(event.GetPosition());
  SetPressed(false);
  // The button is drawn raised before the command runs, so a dialog opened by the click does not
  // leave it drawn pressed.
  if (released) Click();
}

void COwnerDrawnButton::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // Another window took the mouse: the press ends with no click.
  mouseTracking_ = false;
  SetPressed(false);
}

void COwnerDrawnButton::OnKeyDown(wxKeyEvent& event) {
  if (!IsEnabled()) return;
  switch (event.GetKeyCode()) {
    case WXK_SPACE:
      // Space clicks on release, as a push button does; until then it only looks pressed.
      spaceDown_ = true;
      SetPressed(true);
      break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      // Enter clicks at once, with no pressed look.
      Click();
      break;
    default:
      // Other keys, Tab among them, pass on to navigation.
      event.Skip();
  }
}

void COwnerDrawnButton::OnKeyUp(wxKeyEvent& event) {
  // A Space release whose press did not start on this button passes on.
  if (event.GetKeyCode() != WXK_SPACE || !spaceDown_) {
    event.Skip();
    return;
  }
  spaceDown_ = false;
  SetPressed(false);
  // The pressed look goes even when the button is disabled; the click needs the button enabled.
  if (IsEnabled()) Click();
}

void COwnerDrawnButton::OnFocus(wxFocusEvent& event) {
  if (event.GetEventType() == wxEVT_KILL_FOCUS && spaceDown_) {
    // Space released elsewhere no longer clicks this button.
    spaceDown_ = false;
    // Stays pressed only when the left button still holds it.
    SetPressed(mouseTracking_);
  }
  // Repaints for both focus gained and focus lost, since the focus is drawn.
  Refresh();
  event.Skip();
}

void COwnerDrawnButton::OnWindowKey(wxKeyEvent& event) {
  // A hidden or disabled button leaves the key to the rest of the window.
  if (!IsEnabled() || !IsShownOnScreen() || !IsMnemonicKey(event)) {
    event.Skip();
    return;
  }
  // Takes the focus before the click, as a push button's mnemonic does.
  SetFocus();
  Click();
}

bool COwnerDrawnButton::IsMnemonicKey(const wxKeyEvent& event) const {
  wxString caption;
  // FindAccelIndex strips the "&" and gives the index of the letter after it: "参照(&R)" gives
  // caption "参照(R)" and index 3, the letter R. Letter key codes are upper case, hence wxToupper.
  const int index = FindAccelIndex(GetLabel(), &caption);
  if (index == wxNOT_FOUND || event.GetKeyCode() != static_cast<int>(wxToupper(caption[index]))) {
    return false;
  }
  // Shift does not change the letter. The key event's object is the window with the focus.
  const int modifiers = event.GetModifiers() & ~wxMOD_SHIFT;
  // Alt+R and Shift+Alt+R press the button from any control; a bare R only while a button has the
  // focus; Ctrl or any other combination never.
  return modifiers == wxMOD_ALT || (modifiers == wxMOD_NONE && IsButton(event.GetEventObject()));
}

void COwnerDrawnButton::SetPressed(bool pressed) {
  // Skips the repaint when the look does not change, as on each motion event of a held button.
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  Refresh();
}

void COwnerDrawnButton::Click() {
  wxCommandEvent event(wxEVT_BUTTON, GetId());
  event.SetEventObject(this);
  // The command event goes through this button's handlers and then up to its parents.
  ProcessWindowEvent(event);
}
