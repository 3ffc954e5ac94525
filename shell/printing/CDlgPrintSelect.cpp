/*
 * Runs the record-choice dialog. Its two radio buttons write the selection into m_settings, and
 * initialisation selects the notification choice. Enter ends the dialog with wxID_OK.
 */
#include "shell/printing/CDlgPrintSelect.h"

#include <wx/radiobut.h>

#include "shell/printing/print_select_layout.h"

CDlgPrintSelect::CDlgPrintSelect(wxWindow* parent)
    : CLayoutDialog(parent, kPrintSelectDialogLayout) {
  Bind(wxEVT_INIT_DIALOG, &CDlgPrintSelect::OnInitDialog, this);
  for (const int id : {IDC_PRINTSELECT_NOTIFICATION, IDC_PRINTSELECT_CHECKED}) {
    Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { OnSelect(id); }, WindowId(id));
  }
}

void CDlgPrintSelect::OnInitDialog(wxInitDialogEvent& event) {
  // Skip lets the base dialog run its own initialisation as well.
  event.Skip();
  if (auto* first = Control<wxRadioButton>(IDC_PRINTSELECT_NOTIFICATION)) first->SetValue(true);
  m_settings.m_nSelection = OUTPUT_SELECT_NOTIFICATION;
}

void CDlgPrintSelect::OnSelect(int id) {
  // The selection is the button id's offset from IDC_PRINTSELECT_NOTIFICATION: the notification
  // button gives 0, and the checked-rows button gives its distance from that id.
  m_settings.m_nSelection = id - IDC_PRINTSELECT_NOTIFICATION;
}

bool CDlgPrintSelect::OnDialogKey(const wxKeyEvent& event) {
  // Enter presses the focused button, or else 印刷プレビュー.
  return PressFocusedButtonOrOkOnEnter(event, [this] { EndModal(wxID_OK); });
}
