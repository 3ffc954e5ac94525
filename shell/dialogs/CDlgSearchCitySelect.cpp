/*
 * Runs the municipality picker over a CSearchCitySelectModel built at init from the caller's
 * tables and flags. The prefecture box picks which municipalities fill the check list, and each
 * tick, tick-all and clear-all goes to the model first and is then shown. After every tick change,
 * RefreshLock enables the prefecture box as the model decides. OK, Enter and the OK button all go
 * through OnOk.
 */
#include "shell/dialogs/CDlgSearchCitySelect.h"

#include <wx/checklst.h>
#include <wx/choice.h>

#include "platform/wx_text.h"
#include "shell/dialogs/search_city_select_layout.h"

// Both controls are looked up once here and kept for every handler.
CDlgSearchCitySelect::CDlgSearchCitySelect(wxWindow* parent)
    : CLayoutDialog(parent, kSearchCitySelectLayout),
      m_list(Control<wxCheckListBox>(IDC_CITYSELECT_LIST)),
      m_prefectures(Control<wxChoice>(IDC_CITYSELECT_PREF)) {
  Bind(wxEVT_INIT_DIALOG, &CDlgSearchCitySelect::OnInitDialog, this);
  Bind(wxEVT_CHOICE, &CDlgSearchCitySelect::OnPrefecture, this, IDC_CITYSELECT_PREF);
  Bind(wxEVT_CHECKLISTBOX, &CDlgSearchCitySelect::OnToggle, this, IDC_CITYSELECT_LIST);
  Bind(wxEVT_BUTTON, &CDlgSearchCitySelect::OnTickAll, this, IDC_CITYSELECT_CHECK_ALL);
  Bind(wxEVT_BUTTON, &CDlgSearchCitySelect::OnClearAll, this, IDC_CITYSELECT_CLEAR_ALL);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

CDlgSearchCitySelect::~CDlgSearchCitySelect() = default;

void CDlgSearchCitySelect::OnInitDialog(wxInitDialogEvent& event) {
  for (const int id : {IDC_CITYSELECT_NOTE1, IDC_CITYSELECT_NOTE2, IDC_CITYSELECT_NOTE3}) {
    // The notes show only in single-prefecture mode.
    Item(id)->Show(m_bSinglePrefecture != 0);
  }
  // Both table pointers must be set before ShowModal; they are dereferenced here.
  m_model = std::make_unique<CSearchCitySelectModel>(*m_pPrefTable, *m_pCityTable, m_nPrefIndex,
                                                     m_bKeepSelection, m_bSinglePrefecture);
  for (const std::string& name : m_model->PrefectureNames()) {
    m_prefectures->Append(platform::ToWx(name));
  }
  // m_nPrefIndex selects the box's entry and is also the model's starting prefecture.
  m_prefectures->SetSelection(m_nPrefIndex);
  FillList();
  event.Skip();
}

void CDlgSearchCitySelect::FillList() {
  wxArrayString lines;
  for (const auto& line : m_model->Lines()) {
    lines.Add(platform::ToWx(line.text));
  }
  // Set replaces all lines and clears their checks, so ShowTicks must follow.
  m_list->Set(lines);
  ShowTicks();
}

void CDlgSearchCitySelect::ShowTicks() {
  const auto& lines = m_model->Lines();
  for (unsigned int index = 0; index < lines.size(); ++index) {
    m_list->Check(index, lines[index].ticked);
  }
  RefreshLock();
}

void CDlgSearchCitySelect::RefreshLock() {
  m_prefectures->Enable(m_model->IsPrefectureBoxEnabled());
}

void CDlgSearchCitySelect::OnPrefecture(wxCommandEvent&) {
  m_model->SelectPrefecture(m_prefectures->GetSelection());
  FillList();
}

void CDlgSearchCitySelect::OnToggle(wxCommandEvent& event) {
  // GetInt is the toggled line; its new state is read back from the list.
  const int line = event.GetInt();
  m_model->SetTicked(line, m_list->IsChecked(static_cast<unsigned int>(line)));
  RefreshLock();
}

void CDlgSearchCitySelect::OnTickAll(wxCommandEvent&) {
  m_model->TickAll();
  ShowTicks();
}

void CDlgSearchCitySelect::OnClearAll(wxCommandEvent&) {
  m_model->ClearAll();
  ShowTicks();
}

void CDlgSearchCitySelect::OnOk() {
  m_model->Ok();
  // The reported index is the box's selection at the moment of OK.
  m_nPrefIndex = m_prefectures->GetSelection();
  EndModal(wxID_OK);
}

void CDlgSearchCitySelect::OnCancel() {
  // m_model is null if cancel comes before OnInitDialog built it.
  if (m_model) {
    m_model->Cancel();
  }
  EndModal(wxID_CANCEL);
}

bool CDlgSearchCitySelect::OnDialogKey(const wxKeyEvent& event) {
  // Enter presses the focused button, or else OK, in the list and the prefecture box too.
  return PressFocusedButtonOrOkOnEnter(event, [this] { OnOk(); });
}
