/*
 * Shows a SyukeiCsvOutModel and turns clicks into calls on it. On init the model starts from the
 * process's working folder and whether Excel is available, and the model's texts, enabled states
 * and the visibility of the unit group go into the controls. Each change then ends in ShowModel,
 * which redraws the folder and explanation and enables OK. The radio clicks set the model as they
 * happen, and OK reads both radio groups again before closing. A chosen folder also becomes the
 * process's working folder.
 */
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

#include <system_error>

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "datastore/helpers/shell_helpers.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "shell/dialogs/browse_for_folder.h"
#include "shell/dialogs/syukei_csv_out_layout.h"

CDlgSyukeiCsvOut::CDlgSyukeiCsvOut(wxWindow* parent)
    : CLayoutDialog(parent, kSyukeiCsvOutLayout) {
  Bind(wxEVT_INIT_DIALOG, &CDlgSyukeiCsvOut::OnInitDialog, this);
  // Must follow the base constructor's control creation, since it measures the children to size
  // the footer.
  ShowFooter();
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, WindowId(IDC_CSVOUT_BROWSE));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  // The second radio of each pair is bound at the first one's id plus one, so the layout must keep
  // the two ids consecutive.
  for (int format : {0, 1}) {
    Bind(wxEVT_RADIOBUTTON, [this, format](wxCommandEvent&) { m_model.SetFormat(format); },
         WindowId(IDC_CSVOUT_FIRST_FORMAT + format));
  }
  for (int unit : {0, 1}) {
    Bind(wxEVT_RADIOBUTTON, [this, unit](wxCommandEvent&) { OnUnitChanged(unit); },
         WindowId(IDC_CSVOUT_PER_REGION + unit));
  }
}

void CDlgSyukeiCsvOut::OnInitDialog(wxInitDialogEvent& event) {
  std::error_code error;
  // With the error_code overload, a failure gives an empty path instead of throwing, and the model
  // starts from that.
  m_model.Start(std::filesystem::current_path(error), IsExcelAvailable());
  SetTitle(platform::ToWx(m_model.GetCaption()));
  for (int format : {0, 1}) {
    auto* radio = Control<wxRadioButton>(IDC_CSVOUT_FIRST_FORMAT + format);
    radio->SetLabel(platform::ToWx(m_model.GetFormatText(format)));
    radio->Enable(m_model.IsFormatEnabled(format));
  }
  const bool unitShown = m_model.IsUnitChoiceShown();
  Item(IDC_CSVOUT_UNIT_GROUP)->Show(unitShown);
  for (int unit : {0, 1}) {
    auto* radio = Control<wxRadioButton>(IDC_CSVOUT_PER_REGION + unit);
    radio->SetLabel(platform::ToWx(m_model.GetUnitText(unit)));
    radio->Show(unitShown);
  }
  // The first radio of each pair is ticked without telling the model, since SetValue sends no
  // event; OnOk reads the radios back anyway.
  Control<wxRadioButton>(IDC_CSVOUT_FIRST_FORMAT)->SetValue(true);
  Control<wxRadioButton>(IDC_CSVOUT_PER_REGION)->SetValue(true);
  ShowModel();
  event.Skip();
}

void CDlgSyukeiCsvOut::ShowModel() {
  Control<wxTextCtrl>(IDC_CSVOUT_FOLDER)
      ->ChangeValue(platform::ToWx(platform::Cp932FromPath(m_model.m_folder)));
  wxString explanation = platform::ToWx(m_model.GetExplanation());
  // The explanation comes with CRLF line ends; the text control takes bare newlines.
  explanation.Replace("\r\n", "\n");
  Control<wxTextCtrl>(IDC_CSVOUT_EXPLANATION)->ChangeValue(explanation);
  Item(IDOK)->Enable(m_model.CanConfirm());
}

std::filesystem::path CDlgSyukeiCsvOut::ChooseFolder(const std::filesystem::path& start) {
  // No root is given, so the chooser opens at `start`, the model's current folder.
  return BrowseForFolder(this, {}, "フォルダを選択してください", start);
}

void CDlgSyukeiCsvOut::OnBrowse() {
  const std::filesystem::path folder = ChooseFolder(m_model.m_folder);
  // An empty path means the chooser was cancelled, so the folder stays as it was, but the controls
  // are still redrawn.
  if (!folder.empty()) {
    m_model.SetFolder(folder);
    // The next output dialog of any result window opens on the chosen folder.
    std::error_code error;
    std::filesystem::current_path(folder, error);
  }
  ShowModel();
}

void CDlgSyukeiCsvOut::OnUnitChanged(int unit) {
  m_model.SetUnitChoice(unit);
  ShowModel();
}

void CDlgSyukeiCsvOut::OnOk() {
  // Enter reaches here through OnDialogKey even while the OK button is disabled, so the check is
  // repeated.
  if (!m_model.CanConfirm()) return;
  // The second format radio being ticked gives format 1, otherwise 0; the unit is read the same
  // way, and only while its group is shown.
  m_model.SetFormat(Control<wxRadioButton>(IDC_CSVOUT_SECOND_FORMAT)->GetValue() ? 1 : 0);
  if (m_model.IsUnitChoiceShown()) {
    m_model.SetUnitChoice(Control<wxRadioButton>(IDC_CSVOUT_ONE_FILE)->GetValue() ? 1 : 0);
  }
  EndModal(wxID_OK);
}

bool CDlgSyukeiCsvOut::OnDialogKey(const wxKeyEvent& event) {
  // Enter presses the focused button, or else OK (which refuses while there is no folder).
  return PressFocusedButtonOrOkOnEnter(event, [this] { OnOk(); });
}
