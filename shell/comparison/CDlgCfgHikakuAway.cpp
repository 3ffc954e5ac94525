/*
 * Runs the multi-year comparison set-up on top of CCfgHikakuAwayModel. The constructor binds every
 * control. OnInitDialog builds the model from the condition, the pages, the base page and the
 * remembered choices, then fills the controls. Each handler passes control state to the model and
 * redraws the whole dialog through ShowModel. OK collects the page ticks and lets the model accept
 * them. Only then does it write each page's compare flag and keep the choices for the caller.
 */
#include "shell/comparison/CDlgCfgHikakuAway.h"

#include <array>
#include <stdexcept>

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "datastore/conditions/CSyukeiItem.h"
#include "platform/wx_text.h"
#include "shell/comparison/cfg_hikaku_away_layout.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/dialogs/CDlgSearchCitySelect.h"
#include "shell/dialogs/CDlgSearchListSelect.h"
#include "shell/pages/CDlgInnerTab.h"

namespace {

// The three area-level radios, whose ids run consecutively from IDC_CFGAWAY_NATION.
constexpr int kAreaLevels = 3;
// The destination names in the order of the exhaust list, so the exhaust index is a position in
// this array.
constexpr std::array<const char*, 6> kMedia = {"大気", "水域", "土壌", "埋立", "下水道", "廃棄物"};

}  // namespace

CDlgCfgHikakuAway::CDlgCfgHikakuAway(wxWindow* parent)
    : CDlgCfgHikaku(parent, kCfgHikakuAwayLayout) {
  // Bound as a handler; the event.Skip at its end lets the init event go on to other handlers.
  Bind(wxEVT_INIT_DIALOG, &CDlgCfgHikakuAway::OnInitDialog, this);
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMode(0); },
       WindowId(IDC_CFGAWAY_REGIONAL));
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMode(1); },
       WindowId(IDC_CFGAWAY_FACILITY));
  for (int level = 0; level < kAreaLevels; ++level) {
    Bind(wxEVT_RADIOBUTTON, [this, level](wxCommandEvent&) { OnAreaLevel(level); },
         WindowId(IDC_CFGAWAY_NATION + level));
  }
  // All three switches and both choices go through OnSwitch, which re-reads every one of them, so
  // the model gets the whole state whichever control changed.
  for (const int check : {IDC_CFGAWAY_PAIR_MATTER, IDC_CFGAWAY_AWAY_MATTER, IDC_CFGAWAY_EXHAUST}) {
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSwitch(); }, WindowId(check));
  }
  Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSwitch(); }, WindowId(IDC_HIKAKU_MATTER_LIST));
  Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSwitch(); }, WindowId(IDC_CFGAWAY_EXHAUST_LIST));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectPrefectures(); },
       WindowId(IDC_CFGAWAY_SELECT_PREF));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectCities(); },
       WindowId(IDC_CFGAWAY_SELECT_CITY));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectSubstances(); },
       WindowId(IDC_CFGAWAY_SELECT_CHEM));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model->ClearPrefectures(); ShowModel(); },
       WindowId(IDC_CFGAWAY_CLEAR_PREF));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model->ClearCities(); ShowModel(); },
       WindowId(IDC_CFGAWAY_CLEAR_CITY));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model->ClearSubstances(); ShowModel(); },
       WindowId(IDC_CFGAWAY_CLEAR_CHEM));
  // OnOk never skips the event, so the dialog closes only through its own EndModal.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

CDlgCfgHikakuAway::~CDlgCfgHikakuAway() = default;

void CDlgCfgHikakuAway::OnInitDialog(wxInitDialogEvent& event) {
  try {
    m_model = std::make_unique<CCfgHikakuAwayModel>(*m_pCondition, SetupPages(), m_nBaseTab,
                                                    m_choices);
  } catch (const std::invalid_argument&) {
    // Without the current page among the pages there is nothing to set up.
    CallAfter([this] { EndModal(wxID_CANCEL); });
    return;
  }
  const HikakuAwayChoices& choices = m_model->GetChoices();
  Control<wxCheckBox>(IDC_CFGAWAY_PAIR_MATTER)->SetValue(choices.m_bMatter != 0);
  Control<wxCheckBox>(IDC_CFGAWAY_AWAY_MATTER)->SetValue(choices.m_bAwayMatter != 0);
  // The lists are filled, with the remembered selections, before ShowModel applies its enabling to
  // them.
  FillPrefectureList(choices.m_nPrefIndex);
  auto* media = Control<wxChoice>(IDC_CFGAWAY_EXHAUST_LIST);
  for (const char* medium : kMedia) media->Append(platform::ToWx(medium));
  media->SetSelection(choices.m_nExhaustIndex);
  FillSubstanceList(choices.m_nMatterIndex);
  Control<wxTextCtrl>(IDC_HIKAKU_CURRENT_NAME)->ChangeValue(platform::ToWx(m_model->GetBaseName()));
  auto* pages = Control<wxCheckListBox>(IDC_CFGAWAY_PAGES);
  // Line i of the check list is the model's i-th other page; the names and the ticks come from the
  // model in the same order.
  const std::vector<bool> ticks = m_model->OtherPageTicks();
  for (const std::string& name : m_model->OtherPageNames()) pages->Append(platform::ToWx(name));
  for (unsigned int line = 0; line < ticks.size(); ++line) pages->Check(line, ticks[line]);
  ShowModel();
  ShowPlantText();
  event.Skip();
}

void CDlgCfgHikakuAway::ShowModel() {
  const HikakuAwayChoices& choices = m_model->GetChoices();
  const HikakuAwayEnabling enabling = m_model->Enabling();
  // The radios are set from the model on every redraw, so they show the model's mode and level
  // rather than just the last click.
  Control<wxRadioButton>(choices.m_nMode == 0 ? IDC_CFGAWAY_REGIONAL : IDC_CFGAWAY_FACILITY)
      ->SetValue(true);
  Control<wxRadioButton>(IDC_CFGAWAY_NATION + choices.m_nAreaLevel)->SetValue(true);
  // The regional mode unticks the destination.
  Control<wxCheckBox>(IDC_CFGAWAY_EXHAUST)->SetValue(choices.m_bExhaust != 0);
  for (int level = 0; level < kAreaLevels; ++level) {
    Item(IDC_CFGAWAY_NATION + level)->Enable(enabling.areaLevels);
  }
  // Each group is a text field with its select and clear buttons, switched on or off together by
  // one flag.
  const struct {
    std::array<int, 3> ids;
    bool enabled;
  } groups[] = {
      {{IDC_CFGAWAY_SHOW_PREF, IDC_CFGAWAY_SELECT_PREF, IDC_CFGAWAY_CLEAR_PREF},
       enabling.prefectures},
      {{IDC_CFGAWAY_SHOW_CITY, IDC_CFGAWAY_SELECT_CITY, IDC_CFGAWAY_CLEAR_CITY}, enabling.cities},
      {{IDC_CFGAWAY_SHOW_CHEM, IDC_CFGAWAY_SELECT_CHEM, IDC_CFGAWAY_CLEAR_CHEM},
       enabling.pairMatters},
      {{IDC_HIKAKU_SHOW_PLANTS, IDC_HIKAKU_SELECT_PLANTS, IDC_HIKAKU_CLEAR_PLANTS},
       enabling.plants},
  };
  for (const auto& group : groups) {
    for (const int id : group.ids) Item(id)->Enable(group.enabled);
  }
  Item(IDC_CFGAWAY_PAIR_MATTER)->Enable(enabling.pairMatterSwitch);
  Item(IDC_HIKAKU_PREF_LIST)->Enable(enabling.prefectureList);
  Item(IDC_CFGAWAY_AWAY_MATTER)->Enable(enabling.awayMatterSwitch);
  Item(IDC_HIKAKU_MATTER_LIST)->Enable(enabling.matterList);
  Item(IDC_CFGAWAY_EXHAUST)->Enable(enabling.exhaustSwitch);
  Item(IDC_CFGAWAY_EXHAUST_LIST)->Enable(enabling.exhaustList);
  Item(IDOK)->Enable(enabling.ok);
  ShowText(IDC_CFGAWAY_SHOW_PREF, m_model->PrefectureText());
  ShowText(IDC_CFGAWAY_SHOW_CITY, m_model->CityText());
  ShowText(IDC_CFGAWAY_SHOW_CHEM, m_model->SubstanceText());
}

void CDlgCfgHikakuAway::OnMode(int mode) {
  m_model->SetMode(mode);
  ShowModel();
}

void CDlgCfgHikakuAway::OnAreaLevel(int level) {
  m_model->SetAreaLevel(level);
  ShowModel();
}

void CDlgCfgHikakuAway::OnSwitch() {
  // The setters run in the same order on every call; ShowModel then shows any value the model
  // changed, such as the destination unticked in regional mode.
  m_model->SetPairMatter(Control<wxCheckBox>(IDC_CFGAWAY_PAIR_MATTER)->GetValue());
  m_model->SetAwayMatter(Control<wxCheckBox>(IDC_CFGAWAY_AWAY_MATTER)->GetValue());
  m_model->SetExhaust(Control<wxCheckBox>(IDC_CFGAWAY_EXHAUST)->GetValue());
  m_model->SetMatterIndex(Control<wxChoice>(IDC_HIKAKU_MATTER_LIST)->GetSelection());
  m_model->SetExhaustIndex(Control<wxChoice>(IDC_CFGAWAY_EXHAUST_LIST)->GetSelection());
  ShowModel();
}

void CDlgCfgHikakuAway::OnSelectPrefectures() {
  CDlgSearchListSelect picker(this);
  picker.m_strTitle = "集計範囲 - 都道府県";
  picker.m_pTable = &m_pCondition->m_mstPref;
  if (picker.ShowModal() != wxID_OK) return;
  // The picker edits the condition's prefecture table through m_pTable, and the model is told only
  // after OK.
  m_model->AfterPrefecturesChanged();
  ShowModel();
}

void CDlgCfgHikakuAway::OnSelectCities() {
  CDlgSearchCitySelect picker(this);
  // The picker starts at the condition's city prefecture; after OK, its prefecture is stored back
  // before the model recomputes.
  picker.m_nPrefIndex = m_pCondition->m_nCityPref;
  picker.m_pPrefTable = &m_pCondition->m_mstPref;
  picker.m_pCityTable = &m_pCondition->m_mstCity;
  picker.m_bKeepSelection = 1;
  picker.m_bSinglePrefecture = 1;
  if (picker.ShowModal() != wxID_OK) return;
  m_pCondition->m_nCityPref = picker.m_nPrefIndex;
  m_model->AfterCitiesChanged();
  ShowModel();
}

void CDlgCfgHikakuAway::OnSelectSubstances() {
  CDlgSearchListSelect picker(this);
  picker.m_strTitle = "集計条件 - 第一種指定化学物質";
  picker.m_nCodeMode = 1;
  picker.m_pTable = &m_pCondition->m_mstChem;
  picker.m_pFormatter = &m_pCondition->m_search;
  // Unlike the prefecture and city picks, no model call follows; ShowModel alone refreshes the
  // text.
  if (picker.ShowModal() != wxID_OK) return;
  ShowModel();
}

void CDlgCfgHikakuAway::OnOk() {
  // Nothing happens while the model disallows OK; otherwise OnSwitch pushes the final control
  // state before the check.
  if (!m_model->IsOkEnabled()) return;
  OnSwitch();
  auto* pages = Control<wxCheckListBox>(IDC_CFGAWAY_PAGES);
  std::vector<bool> ticks;
  for (unsigned int line = 0; line < pages->GetCount(); ++line) {
    ticks.push_back(pages->IsChecked(line));
  }
  // When the model refuses, the dialog stays open and nothing is written.
  if (!m_model->Ok(ticks)) return;
  const std::vector<int> flags = m_model->CompareFlags();
  // flags needs an entry for each page of m_arrTabs, indexed in the order SetupPages listed them.
  for (std::size_t page = 0; page < m_arrTabs.size(); ++page) {
    m_arrTabs[page]->m_bUseInCompare = flags[page];
  }
  // The caller reads m_choices after wxID_OK; here they take the model's final choices.
  m_choices = m_model->GetChoices();
  EndModal(wxID_OK);
}

bool CDlgCfgHikakuAway::OnDialogKey(const wxKeyEvent& event) {
  // Enter acts on the focused button only and never presses OK by itself.
  return PressFocusedButtonOnEnter(event);
}
