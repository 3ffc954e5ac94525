#pragma once
// The base of the control bands of the result windows (CDlgCPanelSyukeiTop,
// CDlgCPanelSyukeiSort, CDlgCPanelGraphTop): a child panel placed from its layout whose
// rounded buttons have the dialogs' look, which reports every user action to its owner window
// as a window message and offers every key pressed in it to the owner first
// (WM_CPANEL_KEYDOWN; a nonzero answer takes the key). Enter and Esc never close anything.
#include "aggregation/dialog_models/PanelReport.h"
#include "shell/controls/CInitDialogBar.h"

class CDlgCPanel : public CInitDialogBar {
 public:
  // Set by the host right after creating the panel; nullptr sends nothing.
  void SetOwnerWindow(wxWindow* owner) { m_pOwner = owner; }
  wxWindow* GetOwnerWindow() const { return m_pOwner; }

 protected:
  bool OnInitDialog() override;
  // Sends the report to the owner as WM_CPANEL_COMMAND, WM_RESULT_SORT or WM_RESULT_COUNT.
  void Report(const PanelReport& report);
  // A key pressed in the panel before the owner is offered it; true when the panel took it.
  virtual bool OnPanelKey(const wxKeyEvent& event);

 private:
  void OnCharHook(wxKeyEvent& event);

  wxWindow* m_pOwner = nullptr;
};
