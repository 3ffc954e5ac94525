#include "shell/dialogs/CLayoutDialog.h"

#include <wx/dcclient.h>

#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/controls/dialog_footer.h"
#include "shell/dialogs/dialog_units.h"
#include "shell/dialogs/layout_controls.h"

namespace {

constexpr int kButtonCornerRadius = 20;
constexpr platform::Color kButtonTextColor = 0x8B7301;

}  // namespace

CLayoutDialog::CLayoutDialog(wxWindow* parent, const DialogLayout& layout)
    : wxDialog(parent, wxID_ANY, platform::ToWx(layout.caption)) {
  SetFont(DialogFont(layout.fontFace, layout.fontPoints));
  SetClientSize(ConvertDialogToPixels(wxSize(layout.width, layout.height)));
  CreateControls(layout);
  Bind(wxEVT_BUTTON, &CLayoutDialog::OnCancelButton, this, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, &CLayoutDialog::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &CLayoutDialog::OnCharHook, this);
}

int CLayoutDialog::WindowId(int controlId) { return LayoutWindowId(controlId); }

void CLayoutDialog::CreateControls(const DialogLayout& layout) {
  for (const LayoutControl& control : CreateLayoutControls(this, layout.controls)) {
    auto* button = dynamic_cast<CVisualButtonRectCornerRound*>(control.window);
    if (button == nullptr) continue;
    button->SetCornerRadius(kButtonCornerRadius);
    button->SetTextColor(kButtonTextColor);
    if ((control.layout->style & CONTROL_DEFAULT) != 0) {
      SetDefaultItem(button);
    }
  }
}

void CLayoutDialog::OnCancel() { EndModal(wxID_CANCEL); }

void CLayoutDialog::OnCancelButton(wxCommandEvent&) { OnCancel(); }

void CLayoutDialog::OnClose(wxCloseEvent&) { OnCancel(); }

bool CLayoutDialog::OnDialogKey(const wxKeyEvent&) { return false; }

bool CLayoutDialog::PressFocusedButtonOnEnter(const wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER) return false;
  // The key event's object is the window with the focus.
  auto* button = dynamic_cast<CVisualButtonRectCornerRound*>(event.GetEventObject());
  if (button != nullptr && button->GetParent() == this && button->IsEnabled()) {
    wxCommandEvent command(wxEVT_BUTTON, button->GetId());
    command.SetEventObject(button);
    button->ProcessWindowEvent(command);
  }
  return true;
}

void CLayoutDialog::OnCharHook(wxKeyEvent& event) {
  if (OnDialogKey(event)) {
    return;
  }
  if (event.GetKeyCode() == WXK_ESCAPE) {
    OnCancel();
    return;
  }
  event.Skip();
}

void CLayoutDialog::ShowFooter() { Bind(wxEVT_PAINT, &CLayoutDialog::OnPaintFooter, this); }

void CLayoutDialog::OnPaintFooter(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  platform::WxDrawingContext dc(paintDc);
  const wxSize client = GetClientSize();
  DrawDialogFooter(dc, {client.GetWidth(), client.GetHeight()});
}
