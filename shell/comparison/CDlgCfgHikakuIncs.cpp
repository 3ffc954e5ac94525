/*
 * Runs the increase/decrease comparison set-up dialog over a CCfgHikakuIncsModel that OnInitDialog
 * builds from the condition, the set-up pages, m_nCurrentTab and m_choices. Every other method
 * reads or writes that model, so they all need OnInitDialog to have built it. A change of either
 * check box or either unit radio copies every control into the model with ReadControls, then
 * applies the model's enabling with ShowEnabling. OK does the same copy and lets the model judge
 * the input. Only when the model accepts does it copy the choices and the base page back to the
 * public fields and end the dialog.
 */
#include "shell/comparison/CDlgCfgHikakuIncs.h"

#include <stdexcept>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "platform/wx_text.h"
#include "shell/comparison/cfg_hikaku_incs_layout.h"
#include "shell/controls/CEditInputLimit.h"

namespace {

// Six medium radios, whose ids run consecutively from IDC_CFGINCS_MEDIUM_FIRST.
constexpr int kMediumCount = 6;
// Rate min, rate max, amount min, amount max: the same order as the texts in OnInitDialog and the
// arguments of SetBounds.
constexpr int kBounds[] = {IDC_CFGINCS_RATE_MIN, IDC_CFGINCS_RATE_MAX, IDC_CFGINCS_AMOUNT_MIN,
                           IDC_CFGINCS_AMOUNT_MAX};

}  // namespace

CDlgCfgHikakuIncs::CDlgCfgHikakuIncs(wxWindow* parent)
    : CDlgCfgHikaku(parent, kCfgHikakuIncsLayout) {
  Bind(wxEVT_INIT_DIALOG, &CDlgCfgHikakuIncs::OnInitDialog, this);
  // Both check boxes share one handler that reads the whole dialog first, so the model decides the
  // enabling from the full current state.
  for (const int check : {IDC_CFGINCS_MATTER, IDC_CFGINCS_RANGE}) {
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ReadControls(); ShowEnabling(); },
         WindowId(check));
  }
  // The medium radios are not bound; their choice reaches the model only when another control or
  // OK calls ReadControls.
  for (const int unit : {IDC_CFGINCS_RATE, IDC_CFGINCS_AMOUNT}) {
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ReadControls(); ShowEnabling(); },
         WindowId(unit));
  }
  // Binding OK here without Skip keeps the default OK handling from closing the dialog before the
  // model has checked the input.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

CDlgCfgHikakuIncs::~CDlgCfgHikakuIncs() = default;

void CDlgCfgHikakuIncs::OnInitDialog(wxInitDialogEvent& event) {
  try {
    m_model = std::make_unique<CCfgHikakuIncsModel>(*m_pCondition, SetupPages(), m_nCurrentTab,
                                                    m_choices);
  } catch (const std::invalid_argument&) {
    // Without the current page among the pages there is nothing to set up.
    CallAfter([this] { EndModal(wxID_CANCEL); });
    // CallAfter defers EndModal until the modal loop runs. Returning leaves the controls unfilled,
    // skips the default init and leaves m_model null.
    return;
  }
  // The controls are filled from the model's choices, not from m_choices directly.
  const HikakuIncsChoices& choices = m_model->GetChoices();
  FillPrefectureList(choices.m_nPrefIndex);
  FillSubstanceList(choices.m_nMatterIndex);
  Control<wxCheckBox>(IDC_CFGINCS_MATTER)->SetValue(choices.m_bMatter != 0);
  Control<wxCheckBox>(IDC_CFGINCS_RANGE)->SetValue(choices.m_bRange != 0);
  // An out-of-range medium falls back to the first radio: a value of -1 or 6 selects medium 0.
  const int medium = choices.m_nExhaust >= 0 && choices.m_nExhaust < kMediumCount ? choices.m_nExhaust : 0;
  Control<wxRadioButton>(IDC_CFGINCS_MEDIUM_FIRST + medium)->SetValue(true);
  // A unit of 1 means kilograms; any other value selects the percent radio.
  Control<wxRadioButton>(choices.m_nRangeUnit == 1 ? IDC_CFGINCS_AMOUNT : IDC_CFGINCS_RATE)
      ->SetValue(true);
  // Pointers, so the four strings are not copied; their order matches kBounds.
  const std::string* texts[] = {&choices.m_strRateMin, &choices.m_strRateMax,
                                &choices.m_strAmountMin, &choices.m_strAmountMax};
  for (int bound = 0; bound < 4; ++bound) {
    auto* edit = Control<CEditInputLimit>(kBounds[bound]);
    // The allowed characters and the length limit come from the model, so typing is held to what
    // the model's checks accept.
    edit->SetAllowedChars(CCfgHikakuIncsModel::kBoundCharacters);
    edit->SetMaxLength(CCfgHikakuIncsModel::kBoundLength);
    // ChangeValue sets the text without sending a text event.
    edit->ChangeValue(platform::ToWx(*texts[bound]));
  }
  Control<wxTextCtrl>(IDC_HIKAKU_CURRENT_NAME)
      ->ChangeValue(platform::ToWx(m_model->GetTargetName()));
  auto* bases = Control<wxChoice>(IDC_CFGINCS_BASE_LIST);
  for (const std::string& name : m_model->BasePageNames()) bases->Append(platform::ToWx(name));
  // The first base page is preselected on every opening.
  bases->SetSelection(0);
  ShowPlantText();
  // Enabling comes last because it reads the model state that the filled controls reflect.
  ShowEnabling();
  // Skip lets the default dialog initialisation run after the controls are filled.
  event.Skip();
}

// Writes each control into the model, even the ones that did not change, so the model always
// matches the screen.
void CDlgCfgHikakuIncs::ReadControls() {
  m_model->SetBaseLine(Control<wxChoice>(IDC_CFGINCS_BASE_LIST)->GetSelection());
  m_model->SetMatter(Control<wxCheckBox>(IDC_CFGINCS_MATTER)->GetValue());
  m_model->SetMatterIndex(Control<wxChoice>(IDC_HIKAKU_MATTER_LIST)->GetSelection());
  m_model->SetRange(Control<wxCheckBox>(IDC_CFGINCS_RANGE)->GetValue());
  // Only the checked radio calls SetExhaust; if none is checked, the model keeps its earlier
  // medium.
  for (int medium = 0; medium < kMediumCount; ++medium) {
    if (Control<wxRadioButton>(IDC_CFGINCS_MEDIUM_FIRST + medium)->GetValue()) {
      m_model->SetExhaust(medium);
    }
  }
  // The reverse of the choice in OnInitDialog: 1 for kilograms, 0 for percent.
  m_model->SetRangeUnit(Control<wxRadioButton>(IDC_CFGINCS_AMOUNT)->GetValue() ? 1 : 0);
  std::string texts[4];
  for (int bound = 0; bound < 4; ++bound) {
    texts[bound] = platform::FromWx(Control<wxTextCtrl>(kBounds[bound])->GetValue());
  }
  m_model->SetBounds(texts[0], texts[1], texts[2], texts[3]);
}

// Only reads the model, so it shows a change only after ReadControls has written it.
void CDlgCfgHikakuIncs::ShowEnabling() {
  Item(IDC_HIKAKU_MATTER_LIST)->Enable(m_model->IsMatterListEnabled());
  const HikakuRangeEnabling range = m_model->RangeEnabling();
  for (int medium = 0; medium < kMediumCount; ++medium) {
    // One flag enables all six media and both units; the rate and amount bounds each follow their
    // own flag.
    Item(IDC_CFGINCS_MEDIUM_FIRST + medium)->Enable(range.mediaAndUnits);
  }
  Item(IDC_CFGINCS_RATE)->Enable(range.mediaAndUnits);
  Item(IDC_CFGINCS_AMOUNT)->Enable(range.mediaAndUnits);
  Item(IDC_CFGINCS_RATE_MIN)->Enable(range.rateBounds);
  Item(IDC_CFGINCS_RATE_MAX)->Enable(range.rateBounds);
  Item(IDC_CFGINCS_AMOUNT_MIN)->Enable(range.amountBounds);
  Item(IDC_CFGINCS_AMOUNT_MAX)->Enable(range.amountBounds);
}

bool CDlgCfgHikakuIncs::OnDialogKey(const wxKeyEvent& event) {
  // Enter presses the focused button, or else OK, a range field's too.
  return PressFocusedButtonOrOkOnEnter(event, [this] { OnOk(); });
}

void CDlgCfgHikakuIncs::OnOk() {
  ReadControls();
  // When the model rejects the input the dialog stays open, and m_choices and m_nBaseTab keep
  // their previous values.
  if (!m_model->Ok()) return;
  m_choices = m_model->GetChoices();
  m_nBaseTab = m_model->GetBaseTab();
  EndModal(wxID_OK);
}
