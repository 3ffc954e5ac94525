/*
 * Binds the set-up dialog's range and kind radio buttons and its select and clear buttons for each
 * list to a CCfgSyukeiModel. The model is made at dialog init from m_pItem, m_nArea and m_nKind.
 * After each change, ShowModel redraws every display and every enabling from the model. The
 * municipality list uses CDlgSearchCitySelect on the item's own tables; the other lists use
 * CDlgSearchListSelect on the model's tables. OK commits through the model only while the model
 * allows it, then copies back the range and kind.
 */
#include "shell/aggregation/CDlgCfgSyukei.h"

#include <array>

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "datastore/conditions/CSyukeiItem.h"
#include "platform/wx_text.h"
#include "shell/aggregation/cfg_syukei_layout.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/dialogs/CDlgSearchCitySelect.h"
#include "shell/dialogs/CDlgSearchListSelect.h"

namespace {

// Radio ids follow each other: range r is IDC_CFGSYUKEI_NATION + r and kind k is
// IDC_CFGSYUKEI_EXHAUST + k, so r and k run from 0 to 2.
constexpr int kRangeCount = 3;
constexpr int kKindCount = 3;

// The display of each selection, in ESyukeiList order.
constexpr std::array<int, SYUKEILIST_COUNT> kDisplays = {
    IDC_CFGSYUKEI_SHOW_INDUSTRY, IDC_CFGSYUKEI_SHOW_CHEM, IDC_CFGSYUKEI_SHOW_PREF,
    IDC_CFGSYUKEI_SHOW_CITY};

// The code-list picker of the first three selections (the municipalities have their own).
struct ListPicker {
  const char* title;
  int codeMode;
};
// Sized SYUKEILIST_CITY and read only in OnSelect's non-municipality branch, indexed by
// ESyukeiList.
constexpr std::array<ListPicker, SYUKEILIST_CITY> kListPickers = {{
    {"集計条件 - 主たる業種", 1},
    {"集計条件 - 第一種指定化学物質", 1},
    {"集計範囲 - 都道府県", 0},
}};

// Where each button's caption is drawn inside the button.
const platform::Point kSelectCaptionOffset{15, 11};
const platform::Point kClearCaptionOffset{11, 11};

}  // namespace

CDlgCfgSyukei::CDlgCfgSyukei(wxWindow* parent) : CLayoutDialog(parent, kCfgSyukeiLayout) {
  // The model is built in OnInitDialog, not here, because the caller sets m_pItem, m_nArea and
  // m_nKind after construction.
  Bind(wxEVT_INIT_DIALOG, &CDlgCfgSyukei::OnInitDialog, this);
  ShowFooter();
  for (int range = 0; range < kRangeCount; ++range) {
    Bind(wxEVT_RADIOBUTTON, [this, range](wxCommandEvent&) { OnRange(range); },
         IDC_CFGSYUKEI_NATION + range);
  }
  for (int kind = 0; kind < kKindCount; ++kind) {
    Bind(wxEVT_RADIOBUTTON, [this, kind](wxCommandEvent&) { OnKind(kind); },
         IDC_CFGSYUKEI_EXHAUST + kind);
  }
  for (int list = 0; list < SYUKEILIST_COUNT; ++list) {
    Bind(wxEVT_BUTTON, [this, list](wxCommandEvent&) { OnSelect(list); },
         IDC_CFGSYUKEI_SELECT_FIRST + list);
    Bind(wxEVT_BUTTON, [this, list](wxCommandEvent&) { OnClear(list); },
         IDC_CFGSYUKEI_CLEAR_FIRST + list);
  }
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

CDlgCfgSyukei::~CDlgCfgSyukei() = default;

void CDlgCfgSyukei::OnInitDialog(wxInitDialogEvent& event) {
  for (int list = 0; list < SYUKEILIST_COUNT; ++list) {
    Control<CVisualButtonRectCornerRound>(IDC_CFGSYUKEI_SELECT_FIRST + list)
        ->SetTextAt("選択", kSelectCaptionOffset);
    Control<CVisualButtonRectCornerRound>(IDC_CFGSYUKEI_CLEAR_FIRST + list)
        ->SetTextAt("クリア", kClearCaptionOffset);
  }
  // Needs m_pItem set by the caller. The stored range and kind seed the model and also pick which
  // radio buttons are ticked.
  m_model = std::make_unique<CCfgSyukeiModel>(*m_pItem, m_nArea, m_nKind);
  Control<wxRadioButton>(IDC_CFGSYUKEI_NATION + m_nArea)->SetValue(true);
  Control<wxRadioButton>(IDC_CFGSYUKEI_EXHAUST + m_nKind)->SetValue(true);
  ShowModel();
  // Skip lets the toolkit's default dialog initialisation still run.
  event.Skip();
}

void CDlgCfgSyukei::ShowModel() {
  const auto texts = m_model->ConditionTexts();
  for (int list = 0; list < SYUKEILIST_COUNT; ++list) {
    const bool enabled = m_model->IsListEnabled(list);
    auto* display = Control<wxTextCtrl>(kDisplays[list]);
    wxString text = platform::ToWx(texts[list]);
    // Condition texts separate lines with CRLF; they are turned into plain newlines for the text
    // control.
    text.Replace("\r\n", "\n");
    display->ChangeValue(text);
    display->Enable(enabled);
    // A disabled list also disables its select and clear buttons, so its condition cannot change
    // while its display is greyed.
    Item(IDC_CFGSYUKEI_SELECT_FIRST + list)->Enable(enabled);
    Item(IDC_CFGSYUKEI_CLEAR_FIRST + list)->Enable(enabled);
  }
  Item(IDOK)->Enable(m_model->IsOkEnabled());
}

void CDlgCfgSyukei::OnRange(int range) {
  m_model->SetRange(range);
  ShowModel();
}

void CDlgCfgSyukei::OnKind(int kind) {
  m_model->SetKind(kind);
  ShowModel();
}

void CDlgCfgSyukei::OnSelect(int list) {
  bool changed;
  // The municipality picker works directly on the item's prefecture and municipality tables. The
  // chosen prefecture is kept only when the picker ends with OK.
  if (list == SYUKEILIST_CITY) {
    CDlgSearchCitySelect picker(this);
    picker.m_nPrefIndex = m_pItem->m_nCityPref;
    picker.m_pPrefTable = &m_pItem->m_mstPref;
    picker.m_pCityTable = &m_pItem->m_mstCity;
    picker.m_bKeepSelection = 1;
    picker.m_bSinglePrefecture = 1;
    changed = picker.ShowModal() == wxID_OK;
    if (changed) m_pItem->m_nCityPref = picker.m_nPrefIndex;
  } else {
    CDlgSearchListSelect picker(this);
    picker.m_strTitle = kListPickers[list].title;
    picker.m_nCodeMode = kListPickers[list].codeMode;
    picker.m_pTable = &m_model->Table(list);
    // Only the substance list gets the item's search object as its formatter.
    if (list == SYUKEILIST_CHEM) picker.m_pFormatter = &m_pItem->m_search;
    changed = picker.ShowModal() == wxID_OK;
  }
  // Only an OK from either picker refreshes the displays.
  if (changed) ShowModel();
}

void CDlgCfgSyukei::OnClear(int list) {
  m_model->Clear(list);
  ShowModel();
}

void CDlgCfgSyukei::OnOk() {
  // Enter can reach this while 集計開始 is disabled, so the model's check is repeated here.
  if (!m_model->IsOkEnabled()) return;
  m_model->Ok();
  // Read back after Ok so that the caller keeps the range and kind for the next opening.
  m_nArea = m_model->GetRange();
  m_nKind = m_model->GetKind();
  EndModal(wxID_OK);
}

bool CDlgCfgSyukei::OnDialogKey(const wxKeyEvent& event) {
  // Enter presses the focused button, or else 集計開始 (which refuses while it is disabled).
  return PressFocusedButtonOrOkOnEnter(event, [this] { OnOk(); });
}
