/*
 * Builds a bar from a layout and gives chosen controls prompts: a tool tip, and status text in the
 * owning frame while the pointer is over the control. Create sets the font before converting
 * dialog units, so the size follows that font, then makes the controls and runs OnInitDialog.
 * ShowPrompt binds hover handlers to GivePrompt and TakePromptAway, which share m_bPromptShown so
 * the bar only clears status text it put there. The top-level window's activation suspends or
 * restores the tool tips of every control in m_promptControls.
 */
#include "shell/controls/CInitDialogBar.h"

#include <string_view>

#include <wx/frame.h>

#include "platform/wx_text.h"
#include "resources/string_table.h"
#include "shell/dialogs/dialog_units.h"
#include "shell/dialogs/layout_controls.h"

namespace {

// A control's prompt: the status-bar text before "\n", the tool tip after it.
std::string_view PromptPart(int controlId, bool toolTip) {
  const std::string_view prompt = LoadResourceString(controlId);
  const std::size_t newline = prompt.find('\n');
  // With no newline the whole string serves as both status text and tool tip; "Open\nOpen a file"
  // gives "Open" and "Open a file".
  if (newline == std::string_view::npos) return prompt;
  return toolTip ? prompt.substr(newline + 1) : prompt.substr(0, newline);
}

}  // namespace

bool CInitDialogBar::Create(wxWindow* parent, const DialogLayout& layout, wxWindowID id) {
  if (!wxPanel::Create(parent, id)) return false;
  // ConvertDialogToPixels measures in the window's font, so the font must be in place first.
  SetFont(DialogFont(layout.fontFace, layout.fontPoints));
  layoutSize_ = ConvertDialogToPixels(wxSize(layout.width, layout.height));
  SetClientSize(layoutSize_);
  CreateLayoutControls(this, layout.controls);
  return OnInitDialog();
}

// Runs the validators that copy member values into the controls.
bool CInitDialogBar::OnInitDialog() { return TransferDataToWindow(); }

wxWindow* CInitDialogBar::Item(int controlId) const {
  // Layout ids are mapped to window ids, so the child is found by the mapped id.
  return FindWindow(LayoutWindowId(controlId));
}

void CInitDialogBar::ShowPrompt(int controlId) {
  wxWindow* control = Item(controlId);
  if (control == nullptr) return;
  control->SetToolTip(platform::ToWx(PromptPart(controlId, true)));
  const auto hover = [this, controlId](wxMouseEvent& event) {
    // Skipped so the control still gets its own enter and leave handling.
    event.Skip();
    if (event.GetEventType() == wxEVT_ENTER_WINDOW) {
      GivePrompt(controlId);
    } else {
      TakePromptAway();
    }
  };
  control->Bind(wxEVT_ENTER_WINDOW, hover);
  control->Bind(wxEVT_LEAVE_WINDOW, hover);
  // Bound on the bar and filtered by the control's id: the button's command event travels up to
  // the bar.
  Bind(wxEVT_BUTTON, &CInitDialogBar::OnPromptClick, this, control->GetId());
  // Only the first prompt control binds the activation handler, so repeated ShowPrompt calls do
  // not bind it twice.
  if (m_promptControls.empty()) {
    // Bound to the bar as handler: the binding goes with the bar.
    wxGetTopLevelParent(this)->Bind(wxEVT_ACTIVATE, &CInitDialogBar::OnWindowActivate, this);
  }
  m_promptControls.push_back(controlId);
}

void CInitDialogBar::SuspendPrompts(bool suspend) {
  // The status text goes first, even while the pointer still rests on a control.
  TakePromptAway();
  for (const int id : m_promptControls) {
    if (suspend) {
      Item(id)->UnsetToolTip();
    } else {
      Item(id)->SetToolTip(platform::ToWx(PromptPart(id, true)));
    }
  }
}

void CInitDialogBar::GivePrompt(int controlId) {
  auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(this));
  if (frame == nullptr) return;
  // Puts the text in the frame's status help pane; only a wxFrame has one, so other top-level
  // windows show no status text.
  frame->DoGiveHelp(platform::ToWx(PromptPart(controlId, false)), true);
  m_bPromptShown = true;
}

void CInitDialogBar::TakePromptAway() {
  // Without the flag a leave would clear a status text some other window had put there.
  if (!m_bPromptShown) return;
  m_bPromptShown = false;
  if (auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(this))) {
    frame->DoGiveHelp(wxString(), false);
  }
}

void CInitDialogBar::OnWindowActivate(wxActivateEvent& event) {
  event.Skip();
  SuspendPrompts(!event.GetActive());
}

void CInitDialogBar::OnPromptClick(wxCommandEvent& event) {
  // Skipped so the command itself still runs after the prompt is gone.
  event.Skip();
  TakePromptAway();
}
