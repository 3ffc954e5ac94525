#include "shell/aggregation/CDlgCPanel.h"

#include "shell/app/WindowMessageEvent.h"
#include "shell/app/window_messages.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"

bool CDlgCPanel::OnInitDialog() {
  for (wxWindow* child : GetChildren()) {
    if (auto* button = dynamic_cast<CVisualButtonRectCornerRound*>(child)) {
      button->UseDialogLook();
    }
  }
  Bind(wxEVT_CHAR_HOOK, &CDlgCPanel::OnCharHook, this);
  return CInitDialogBar::OnInitDialog();
}

void CDlgCPanel::Report(const PanelReport& report) {
  switch (report.kind) {
    case PanelReport::COMMAND:
      SendWindowMessage(m_pOwner, WM_CPANEL_COMMAND, report.wParam, report.lParam);
      break;
    case PanelReport::SORT:
      SendWindowMessage(m_pOwner, WM_RESULT_SORT, report.wParam, report.lParam);
      break;
    case PanelReport::COUNT:
      SendWindowMessage(m_pOwner, WM_RESULT_COUNT, report.wParam, report.lParam);
      break;
    case PanelReport::NONE:
      break;
  }
}

bool CDlgCPanel::OnPanelKey(const wxKeyEvent&) { return false; }

void CDlgCPanel::OnCharHook(wxKeyEvent& event) {
  if (OnPanelKey(event)) return;
  if (SendWindowMessage(m_pOwner, WM_CPANEL_KEYDOWN, event.GetKeyCode()) != 0) return;
  // A panel has no default or cancel button: Esc does nothing in it, Enter only what the
  // focused control does with it. The key goes on to the focused control (a hook event left
  // unhandled is typed into it; the toolkit ignores a handled one's leave to go on) and no
  // further up, since the owner has had it already.
  if (event.GetKeyCode() == WXK_ESCAPE) return;
  event.StopPropagation();
  event.Skip();
}
