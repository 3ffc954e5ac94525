/*
 * Provides the shared base of the comparison set-up dialogs. The constructor binds the prefecture
 * list and the facility select and clear buttons. The fill helpers load the condition's prefecture
 * and substance masters into the choice lists. The facility handlers act on the subclass's
 * HikakuPlantChoice and then refresh the facility text. m_pCondition and m_arrTabs must be set
 * before any of these run.
 */
#include "shell/comparison/CDlgCfgHikaku.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "comparison/dialog_models/HikakuPlantChoice.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/numbers.h"
#include "platform/wx_text.h"
#include "shell/app/control_ids.h"
#include "shell/dialogs/CDlgSearchPlant.h"
#include "shell/pages/CDlgInnerTab.h"

CDlgCfgHikaku::CDlgCfgHikaku(wxWindow* parent, const DialogLayout& layout)
    : CLayoutDialog(parent, layout) {
  ShowFooter();
  Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPrefectureChanged(); },
       WindowId(IDC_HIKAKU_PREF_LIST));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectPlants(); },
       WindowId(IDC_HIKAKU_SELECT_PLANTS));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClearPlants(); },
       WindowId(IDC_HIKAKU_CLEAR_PLANTS));
}

std::vector<HikakuSetupPage> CDlgCfgHikaku::SetupPages() const {
  std::vector<HikakuSetupPage> pages;
  for (CDlgInnerTab* tab : m_arrTabs) {
    // Each page is listed with its sheet name, a pointer to its data and its current compare flag,
    // in m_arrTabs order.
    pages.push_back({tab->m_strSheetName, &tab->m_data, tab->m_bUseInCompare});
  }
  return pages;
}

void CDlgCfgHikaku::FillPrefectureList(int position) {
  auto* list = Control<wxChoice>(IDC_HIKAKU_PREF_LIST);
  const CSearchTypeMaster& prefectures = m_pCondition->m_mstPref;
  for (int record = 0; record < prefectures.m_nRecords; ++record) {
    // Field 1 of each record is the prefecture name, and records are appended in order, so a list
    // position equals a record index.
    list->Append(platform::ToWx(prefectures.CellView(1, record)));
  }
  list->SetSelection(position);
}

void CDlgCfgHikaku::FillSubstanceList(int position) {
  auto* list = Control<wxChoice>(IDC_HIKAKU_MATTER_LIST);
  const CSearchTypeMaster& substances = m_pCondition->m_mstChem;
  const int year = platform::AtoI(m_pCondition->m_strYear);
  std::string line;
  for (int record = 0; record < substances.m_nRecords; ++record) {
    line.clear();
    // The substance numbering depends on the condition's year, which is parsed from its text;
    // `line` is reused for every record and cleared each time.
    m_pCondition->m_search.FormatNumberName(year, substances.CellView(0, record),
                                            substances.CellView(1, record), line);
    list->Append(platform::ToWx(line));
  }
  list->SetSelection(position);
}

void CDlgCfgHikaku::ShowText(int controlId, const std::string& text) {
  wxString shown = platform::ToWx(text);
  // The text control takes plain "\n" line breaks, so the CRLF pairs are folded.
  shown.Replace("\r\n", "\n");
  Control<wxTextCtrl>(controlId)->ChangeValue(shown);
}

void CDlgCfgHikaku::ShowPlantText() { ShowText(IDC_HIKAKU_SHOW_PLANTS, PlantChoice().GetText()); }

void CDlgCfgHikaku::OnPrefectureChanged() {
  auto* list = Control<wxChoice>(IDC_HIKAKU_PREF_LIST);
  HikakuPlantChoice& choice = PlantChoice();
  // No keeps the prefecture the facilities were chosen under.
  if (!choice.ChoosePrefecture(list->GetSelection())) list->SetSelection(choice.GetPrefIndex());
  ShowPlantText();
}

void CDlgCfgHikaku::OnSelectPlants() {
  HikakuPlantChoice& choice = PlantChoice();
  // When the model says no pick is possible, the button does nothing.
  if (!choice.CanPick()) return;
  std::vector<CVelmoraData*> stores;
  for (CDlgInnerTab* tab : m_arrTabs) stores.push_back(&tab->m_data);
  CDlgSearchPlant picker(this);
  picker.m_nTab = CurrentTab();
  picker.m_nPref = choice.GetPrefIndex();
  picker.m_pPages = &stores;
  // The picker reaches the model's facility list through m_pResult; the shown text is rebuilt only
  // after OK.
  picker.m_pResult = &choice.Plants();
  picker.m_pCondition = m_pCondition;
  if (picker.ShowModal() != wxID_OK) return;
  choice.UpdateText();
  ShowPlantText();
}

void CDlgCfgHikaku::OnClearPlants() {
  PlantChoice().Clear();
  ShowPlantText();
}
