/*
 * Connects a check list of facilities to CSearchPlantModel. The caller's page list and m_nTab pick
 * the store, and the condition's prefecture table with m_nPref picks the prefecture. The model is
 * built when the dialog opens, and ShowLines redraws the list from its lines after every
 * narrowing. Each tick goes straight to the model, and OK calls the model's Ok before closing. The
 * search text is written back to m_strFind on narrowing and on OK, so the caller can read it
 * afterwards.
 */
#include "shell/dialogs/CDlgSearchPlant.h"

#include <wx/checklst.h>
#include <wx/textctrl.h>

#include "datastore/conditions/CSyukeiItem.h"
#include "platform/wx_text.h"
#include "shell/dialogs/search_plant_layout.h"

CDlgSearchPlant::CDlgSearchPlant(wxWindow* parent)
    : CLayoutDialog(parent, kSearchPlantLayout), m_list(Control<wxCheckListBox>(IDC_PLANT_LIST)) {
  Bind(wxEVT_INIT_DIALOG, &CDlgSearchPlant::OnInitDialog, this);
  Bind(wxEVT_CHECKLISTBOX, &CDlgSearchPlant::OnToggle, this, IDC_PLANT_LIST);
  Bind(wxEVT_BUTTON, &CDlgSearchPlant::OnClear, this, IDC_PLANT_CLEAR);
  Bind(wxEVT_BUTTON, &CDlgSearchPlant::OnNarrow, this, IDC_PLANT_NARROW);
  Bind(wxEVT_BUTTON, &CDlgSearchPlant::OnShowAll, this, IDC_PLANT_ALL);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

CDlgSearchPlant::~CDlgSearchPlant() = default;

const CVelmoraData* CDlgSearchPlant::Store() const {
  // A page outside the caller's list has no facilities.
  if (m_pPages == nullptr || m_nTab < 0 || m_nTab >= static_cast<int>(m_pPages->size())) {
    return nullptr;
  }
  return (*m_pPages)[static_cast<std::size_t>(m_nTab)];
}

int CDlgSearchPlant::CountFacilitiesInPrefecture() const {
  if (m_pCondition == nullptr) {
    return 0;
  }
  // A tab outside m_pPages passes a null store to the model.
  return CSearchPlantModel::CountFacilitiesInPrefecture(Store(), m_pCondition->m_mstPref, m_nPref);
}

void CDlgSearchPlant::OnInitDialog(wxInitDialogEvent& event) {
  // Without a condition or a result list the picker shows nothing and keeps nothing.
  m_model = std::make_unique<CSearchPlantModel>(
      Store(), m_pCondition != nullptr ? m_pCondition->m_mstPref : m_noPrefectures, m_nPref,
      m_pResult != nullptr ? *m_pResult : m_noResult);
  // The lines go in before the search text. ChangeValue sends no text event.
  ShowLines();
  Control<wxTextCtrl>(IDC_PLANT_FIND)->ChangeValue(platform::ToWx(m_strFind));
  // Lets the dialog's default init handling run as well.
  event.Skip();
}

// Set replaces every item and drops all ticks, so the ticks are put back from the model
// afterwards. List index i is model line i, which OnToggle relies on.
void CDlgSearchPlant::ShowLines() {
  const auto& lines = m_model->Lines();
  wxArrayString texts;
  for (const auto& line : lines) {
    texts.Add(platform::ToWx(line.text));
  }
  m_list->Set(texts);
  for (unsigned int index = 0; index < lines.size(); ++index) {
    m_list->Check(index, lines[index].ticked);
  }
}

void CDlgSearchPlant::OnToggle(wxCommandEvent& event) {
  // The event's int is the index of the toggled line, and the list already shows its new state.
  const int line = event.GetInt();
  m_model->SetTicked(line, m_list->IsChecked(static_cast<unsigned int>(line)));
}

// Only empties the field; the list keeps its narrowing until OnNarrow or OnShowAll.
void CDlgSearchPlant::OnClear(wxCommandEvent&) { Control<wxTextCtrl>(IDC_PLANT_FIND)->Clear(); }

void CDlgSearchPlant::OnNarrow(wxCommandEvent&) {
  m_strFind = platform::FromWx(Control<wxTextCtrl>(IDC_PLANT_FIND)->GetValue());
  m_model->Narrow(m_strFind);
  ShowLines();
}

void CDlgSearchPlant::OnShowAll(wxCommandEvent&) {
  m_model->ShowAll();
  ShowLines();
}

void CDlgSearchPlant::OnOk() {
  // Text that was typed but never narrowed by is kept as well.
  m_strFind = platform::FromWx(Control<wxTextCtrl>(IDC_PLANT_FIND)->GetValue());
  m_model->Ok();
  EndModal(wxID_OK);
}

bool CDlgSearchPlant::OnDialogKey(const wxKeyEvent& event) {
  // Enter presses the focused button, or else OK, the search text's too.
  return PressFocusedButtonOrOkOnEnter(event, [this] { OnOk(); });
}
