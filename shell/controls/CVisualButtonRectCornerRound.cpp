#include "shell/controls/CVisualButtonRectCornerRound.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "shell/controls/control_font.h"

namespace {

constexpr int kDialogCornerRadius = 20;
constexpr platform::Color kDialogTextColor = 0x8B7301;

platform::Color ToColor(const wxColour& colour) {
  return platform::MakeColor(colour.Red(), colour.Green(), colour.Blue());
}

platform::Color SystemColor(wxSystemColour index) {
  return ToColor(wxSystemSettings::GetColour(index));
}

// The desktop's colours when the button is made; behind its rounded corners the button shows
// its parent's background, as the button face of the desktop's dialogs is.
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

}  // namespace

CVisualButtonRectCornerRound::CVisualButtonRectCornerRound(wxWindow* parent, wxWindowID id,
                                                           const wxString& label,
                                                           const wxPoint& position,
                                                           const wxSize& size) {
  Create(parent, id, label, position, size);
}

bool CVisualButtonRectCornerRound::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                                          const wxPoint& position, const wxSize& size) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (!wxControl::Create(parent, id, position, size, wxBORDER_NONE)) return false;
  painter_ = RoundButtonPainter(SystemButtonColors(*parent));
  SetLabel(label);
  const wxSize client = GetClientSize();
  painter_.SetClientRect({0, 0, client.GetWidth(), client.GetHeight()});
  SetInitialSize(size);

  Bind(wxEVT_PAINT, &CVisualButtonRectCornerRound::OnPaint, this);
  Bind(wxEVT_SIZE, &CVisualButtonRectCornerRound::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &CVisualButtonRectCornerRound::OnLeftDown, this);
  // A double click acts as two clicks.
  Bind(wxEVT_LEFT_DCLICK, &CVisualButtonRectCornerRound::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CVisualButtonRectCornerRound::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CVisualButtonRectCornerRound::OnMotion, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CVisualButtonRectCornerRound::OnCaptureLost, this);
  Bind(wxEVT_KEY_DOWN, &CVisualButtonRectCornerRound::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &CVisualButtonRectCornerRound::OnKeyUp, this);
  Bind(wxEVT_SET_FOCUS, &CVisualButtonRectCornerRound::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &CVisualButtonRectCornerRound::OnFocus, this);
  return true;
}

void CVisualButtonRectCornerRound::SetCornerRadius(int radius) {
  painter_.SetCornerRadius(radius);
  Refresh();
}

void CVisualButtonRectCornerRound::SetTextAt(std::string_view text, platform::Point offset) {
  painter_.SetTextAt(text, offset);
  Refresh();
}

void CVisualButtonRectCornerRound::UseDialogLook() {
  SetCornerRadius(kDialogCornerRadius);
  SetTextColor(kDialogTextColor);
}

void CVisualButtonRectCornerRound::SetTextColor(platform::Color color) {
  painter_.SetTextColor(color);
  Refresh();
}

void CVisualButtonRectCornerRound::SetLabel(const wxString& label) {
  wxControl::SetLabel(label);
  // The mnemonic marker is not drawn.
  painter_.SetCaption(platform::FromWx(RemoveMnemonics(label)));
  Refresh();
}

bool CVisualButtonRectCornerRound::Enable(bool enable) {
  if (!wxControl::Enable(enable)) return false;
  if (!enable) {
    if (HasCapture()) ReleaseMouse();
    mouseTracking_ = false;
    spaceDown_ = false;
    pressed_ = false;
  }
  Refresh();
  return true;
}

RoundButtonPainter::State CVisualButtonRectCornerRound::DrawState() const {
  RoundButtonPainter::State state;
  state.enabled = IsEnabled();
  state.focused = HasFocus();
  state.pressed = pressed_;
  return state;
}

wxSize CVisualButtonRectCornerRound::DoGetBestClientSize() const {
  const wxSize text = GetTextExtent(RemoveMnemonics(GetLabel()));
  return wxSize(text.GetWidth() + 24, text.GetHeight() + 14);
}

void CVisualButtonRectCornerRound::OnPaint(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  platform::WxDrawingContext dc(paintDc);
  painter_.Draw(dc, DrawState(), FontSpecOf(GetFont()));
}

void CVisualButtonRectCornerRound::OnSize(wxSizeEvent& event) {
  const wxSize client = GetClientSize();
  painter_.SetClientRect({0, 0, client.GetWidth(), client.GetHeight()});
  Refresh();
  event.Skip();
}

void CVisualButtonRectCornerRound::OnLeftDown(wxMouseEvent&) {
  if (!IsEnabled()) return;
  SetFocus();
  if (!HasCapture()) CaptureMouse();
  mouseTracking_ = true;
  SetPressed(true);
}

void CVisualButtonRectCornerRound::OnMotion(wxMouseEvent& event) {
  // While the button is held, it looks pressed only with the pointer over it.
  if (mouseTracking_) SetPressed(GetClientRect().Contains(event.GetPosition()));
}

void CVisualButtonRectCornerRound::OnLeftUp(wxMouseEvent& event) {
  if (!mouseTracking_) return;
  mouseTracking_ = false;
  if (HasCapture()) ReleaseMouse();
  const bool released = GetClientRect().Contains(event.GetPosition());
  SetPressed(false);
  if (released) Click();
}

void CVisualButtonRectCornerRound::OnCaptureLost(wxMouseCaptureLostEvent&) {
  mouseTracking_ = false;
  SetPressed(false);
}

void CVisualButtonRectCornerRound::OnKeyDown(wxKeyEvent& event) {
  if (!IsEnabled()) return;
  switch (event.GetKeyCode()) {
    case WXK_SPACE:
      spaceDown_ = true;
      SetPressed(true);
      break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      Click();
      break;
    default:
      event.Skip();
  }
}

void CVisualButtonRectCornerRound::OnKeyUp(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_SPACE || !spaceDown_) {
    event.Skip();
    return;
  }
  spaceDown_ = false;
  SetPressed(false);
  if (IsEnabled()) Click();
}

void CVisualButtonRectCornerRound::OnFocus(wxFocusEvent& event) {
  if (event.GetEventType() == wxEVT_KILL_FOCUS && spaceDown_) {
    // Space released elsewhere no longer clicks this button.
    spaceDown_ = false;
    SetPressed(mouseTracking_);
  }
  Refresh();
  event.Skip();
}

void CVisualButtonRectCornerRound::SetPressed(bool pressed) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  Refresh();
}

void CVisualButtonRectCornerRound::Click() {
  wxCommandEvent event(wxEVT_BUTTON, GetId());
  event.SetEventObject(this);
  ProcessWindowEvent(event);
}
