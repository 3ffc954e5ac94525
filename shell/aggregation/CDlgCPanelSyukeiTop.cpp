/*
 * Builds the aggregation table's button band from its layout, reports its five buttons to the
 * owner, and cuts both title fields to their byte limits as the user types. m_strTitle1 and
 * m_strTitle2 are filled only by SetTitles, and by ReadTitles just before a graph, print or file
 * report. Between those moments the members may differ from the fields.
 */
#include "shell/aggregation/CDlgCPanelSyukeiTop.h"

#include <wx/textctrl.h>

#include "datastore/helpers/text_helpers.h"
#include "platform/wx_text.h"
#include "shell/aggregation/panel_syukei_top_layout.h"

namespace {

// The limits count bytes of the converted std::string, not characters.
constexpr int kTitle1MaxBytes = 100;
constexpr int kTitle2MaxBytes = 60;

}  // namespace

bool CDlgCPanelSyukeiTop::Create(wxWindow* parent) {
  return CDlgCPanel::Create(parent, kPanelSyukeiTopLayout, wxID_ANY);
}

bool CDlgCPanelSyukeiTop::OnInitDialog() {
  for (const int id : {IDC_PANEL_BACK, IDC_PANEL_CONDITIONS, IDC_PANEL_GRAPH, IDC_PANEL_PRINT,
                       IDC_PANEL_FILE}) {
    Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnButton(id); }, id);
  }
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) { LimitTitle(IDC_PANEL_TITLE1, kTitle1MaxBytes); },
       IDC_PANEL_TITLE1);
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) { LimitTitle(IDC_PANEL_TITLE2, kTitle2MaxBytes); },
       IDC_PANEL_TITLE2);
  return CDlgCPanel::OnInitDialog();
}

void CDlgCPanelSyukeiTop::LimitTitle(int fieldId, int maxBytes) {
  auto* field = dynamic_cast<wxTextCtrl*>(Item(fieldId));
  const std::string text = platform::FromWx(field->GetValue());
  // Text within the limit is left alone. Longer text is cut to maxBytes by LeftString. ChangeValue
  // sends no wxEVT_TEXT, so the cut does not call this handler again.
  if (static_cast<int>(text.size()) <= maxBytes) return;
  field->ChangeValue(platform::ToWx(LeftString(text, maxBytes)));
  // Replacing the value moves the caret, so it is put back at the end, where typing continues.
  field->SetInsertionPointEnd();
}

void CDlgCPanelSyukeiTop::ReadTitles() {
  m_strTitle1 = platform::FromWx(dynamic_cast<wxTextCtrl*>(Item(IDC_PANEL_TITLE1))->GetValue());
  m_strTitle2 = platform::FromWx(dynamic_cast<wxTextCtrl*>(Item(IDC_PANEL_TITLE2))->GetValue());
}

void CDlgCPanelSyukeiTop::SetTitles(const std::string& title1, const std::string& title2) {
  m_strTitle1 = title1;
  m_strTitle2 = title2;
  // ChangeValue sends no text event, so titles set here are not passed through LimitTitle.
  dynamic_cast<wxTextCtrl*>(Item(IDC_PANEL_TITLE1))->ChangeValue(platform::ToWx(m_strTitle1));
  dynamic_cast<wxTextCtrl*>(Item(IDC_PANEL_TITLE2))->ChangeValue(platform::ToWx(m_strTitle2));
}

void CDlgCPanelSyukeiTop::OnButton(int id) {
  // 戻る and 絞込み条件表示 use no title.
  if (id == IDC_PANEL_GRAPH || id == IDC_PANEL_PRINT || id == IDC_PANEL_FILE) ReadTitles();
  Report({PanelReport::COMMAND, id});
}
