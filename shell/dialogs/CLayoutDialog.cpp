/*
 * Builds a modal dialog from a DialogLayout. The constructor sets the font, then the client size,
 * then the controls, because the dialog-unit conversions depend on the font. Rounded buttons get
 * the dialog look, and the one flagged CONTROL_DEFAULT becomes the default item. The cancel
 * button, the close box and Esc all go through the virtual OnCancel. The char hook gives a
 * subclass's OnDialogKey the first look at every key. ShowModal places the window from the virtual
 * OpeningLayout before running.
 */
#include "shell/dialogs/CLayoutDialog.h"

#include <algorithm>

#include <wx/dcclient.h>

#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/controls/dialog_footer.h"
#include "shell/dialogs/dialog_units.h"
#include "shell/dialogs/layout_controls.h"

namespace {

// Pixels between the lowest control beside the footer's emblem and the emblem.
constexpr int kFooterGap = 4;

}  // namespace

CLayoutDialog::CLayoutDialog(wxWindow* parent, const DialogLayout& layout)
    : wxDialog(parent, wxID_ANY, platform::ToWx(layout.caption)) {
  // Set before any conversion: ConvertDialogToPixels measures this font, so a later font change
  // would leave sizes computed for the old one.
  SetFont(DialogFont(layout.fontFace, layout.fontPoints));
  SetClientSize(ConvertDialogToPixels(wxSize(layout.width, layout.height)));
  CreateControls(layout);
  Bind(wxEVT_BUTTON, &CLayoutDialog::OnCancelButton, this, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, &CLayoutDialog::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &CLayoutDialog::OnCharHook, this);
}

int CLayoutDialog::ShowModal() {
  // Placement waits for ShowModal because the constructor cannot reach a subclass's override of
  // OpeningLayout.
  PlaceWindow(*this, GetParentForModalDialog(), OpeningLayout());
  return wxDialog::ShowModal();
}

WindowLayout CLayoutDialog::OpeningLayout() { return CentredOver(GetParentForModalDialog()); }

int CLayoutDialog::WindowId(int controlId) { return LayoutWindowId(controlId); }

void CLayoutDialog::CreateControls(const DialogLayout& layout) {
  const std::vector<LayoutControl> controls = CreateLayoutControls(this, layout.controls);
  for (const LayoutControl& control : controls) {
    auto* button = dynamic_cast<CVisualButtonRectCornerRound*>(control.window);
    if (button == nullptr) continue;
    button->UseDialogLook();
    // SetDefaultItem replaces the previous default, so with several flagged buttons the last one
    // wins. Fitting comes after, once every rectangle exists.
    if ((control.layout->style & CONTROL_DEFAULT) != 0) {
      SetDefaultItem(button);
    }
  }
  FitRoundButtonsToCaptions(this, controls);
}

void CLayoutDialog::OnCancel() { EndModal(wxID_CANCEL); }

void CLayoutDialog::OnCancelButton(wxCommandEvent&) { OnCancel(); }

// The close event is not skipped, so wx's default close never runs and a subclass's OnCancel
// decides.
void CLayoutDialog::OnClose(wxCloseEvent&) { OnCancel(); }

bool CLayoutDialog::OnDialogKey(const wxKeyEvent&) { return false; }

bool CLayoutDialog::PressFocusedButtonOnEnter(const wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Any other key goes back to the caller unhandled.
  if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER) return false;
  // The key event's object is the window with the focus.
  auto* button = dynamic_cast<CVisualButtonRectCornerRound*>(event.GetEventObject());
  if (button != nullptr && button->GetParent() == this && button->IsEnabled()) button->Click();
  // Enter is swallowed even when no button was pressed, so it never reaches the focused control.
  return true;
}

bool CLayoutDialog::PressFocusedButtonOrOkOnEnter(const wxKeyEvent& event,
                                                  const std::function<void()>& ok) {
  const int key = event.GetKeyCode();
  if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER) return false;
  // With the focus on a rounded button, that button is pressed. With the focus anywhere else, for
  // example in a text field, `ok` runs.
  if (dynamic_cast<CVisualButtonRectCornerRound*>(event.GetEventObject()) != nullptr) {
    return PressFocusedButtonOnEnter(event);
  }
  ok();
  return true;
}

void CLayoutDialog::OnCharHook(wxKeyEvent& event) {
  // The subclass goes first, then Esc cancels, and any other key is skipped on to the focused
  // control.
  if (OnDialogKey(event)) {
    return;
  }
  if (event.GetKeyCode() == WXK_ESCAPE) {
    OnCancel();
    return;
  }
  event.Skip();
}

void CLayoutDialog::ShowFooter() {
  // The emblem stands in the bottom-left corner. Where a control above it reaches into it in
  // our font, the dialog grows downwards until the emblem clears it.
  int lowest = 0;
  for (const wxWindow* child : GetChildren()) {
    const wxRect rect = child->GetRect();
    // GetBottom is inclusive, hence +1. For example, a control at y 80 with height 20 gives lowest
    // 100. Only controls starting left of the emblem's width count.
    if (rect.GetLeft() < kEmblemSize.width) lowest = std::max(lowest, rect.GetBottom() + 1);
  }
  const wxSize client = GetClientSize();
  const int height = lowest + kFooterGap + kEmblemTopAboveBottom;
  // The dialog only grows, never shrinks below its layout height.
  if (height > client.GetHeight()) SetClientSize(client.GetWidth(), height);
  Bind(wxEVT_PAINT, &CLayoutDialog::OnPaintFooter, this);
}

void CLayoutDialog::OnPaintFooter(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  platform::WxDrawingContext dc(paintDc);
  const wxSize client = GetClientSize();
  // Drawn at the current client size on each paint, so it follows any later resize.
  DrawDialogFooter(dc, {client.GetWidth(), client.GetHeight()});
}
