/*
 * Runs the search dialog by moving texts between its edit fields and a CSearchDialogModel built at
 * init time from the caller's m_pItem, m_bReadOnly and m_pShownConditions. Two tables tie the
 * model's indices to control ids: kListControls gives each list condition its display, select and
 * clear controls plus the picker's title and code mode, and kTextControls gives each text field
 * its edit and clear controls and allowed characters. Handlers copy the fields into the model with
 * TakeTexts, call the model, then write back with PutTexts. A list button ends the dialog with the
 * chosen mode.
 */
#include "shell/dialogs/CDlgSearch.h"

#include <array>

#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/conditions/ESearchMode.h"
#include "platform/paths.h"
#include "platform/wx_read_only_field.h"
#include "platform/wx_text.h"
#include "shell/dialogs/CDlgSearchCitySelect.h"
#include "shell/dialogs/CDlgSearchListSelect.h"
#include "shell/controls/CEditInputLimit.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/dialogs/search_dialog_layout.h"

namespace {

// One list condition's controls; codeMode is passed to the picker, which hides its code entry when
// it is 0.
struct ListControls {
  int display;
  int select;
  int clear;
  const char* pickerTitle;
  int codeMode;
};
// In ESearchListCondition order.
const std::array<ListControls, kSearchListCount> kListControls = {{
    {IDC_SEARCH_SHOW_SUBMIT, IDC_SEARCH_SELECT_SUBMIT, IDC_SEARCH_CLEAR_SUBMIT,
     "検索・抽出条件 - 提出先", 0},
    {IDC_SEARCH_SHOW_NOTICE, IDC_SEARCH_SELECT_NOTICE, IDC_SEARCH_CLEAR_NOTICE,
     "検索・抽出条件 - 届出先大臣", 0},
    {IDC_SEARCH_SHOW_INDUSTRY, IDC_SEARCH_SELECT_INDUSTRY, IDC_SEARCH_CLEAR_INDUSTRY,
     "検索・抽出条件 - 主たる業種", 1},
    {IDC_SEARCH_SHOW_CHEM, IDC_SEARCH_SELECT_CHEM, IDC_SEARCH_CLEAR_CHEM,
     "検索・抽出条件 - 第一種指定化学物質", 1},
    {IDC_SEARCH_SHOW_DISPOSAL, IDC_SEARCH_SELECT_DISPOSAL, IDC_SEARCH_CLEAR_DISPOSAL,
     "検索・抽出条件 - 廃棄物の処理方法", 0},
    {IDC_SEARCH_SHOW_WASTE, IDC_SEARCH_SELECT_WASTE, IDC_SEARCH_CLEAR_WASTE,
     "検索・抽出条件 - 廃棄物の種類", 0},
}};

// One text field's controls; allowed is handed to the field's input filter in OnInitDialog.
struct TextControls {
  int edit;
  int clear;
  const char* allowed;  // nullptr: any text
};
// In ESearchTextField order.
const std::array<TextControls, kSearchTextCount> kTextControls = {{
    {IDC_SEARCH_REFNO, IDC_SEARCH_CLEAR_REFNO, "012134546789-empEMP, "},
    {IDC_SEARCH_COMPANY, IDC_SEARCH_CLEAR_COMPANY, nullptr},
    {IDC_SEARCH_PLANTNAME, IDC_SEARCH_CLEAR_PLANTNAME, nullptr},
    {IDC_SEARCH_ZIP, IDC_SEARCH_CLEAR_ZIP, "012134546789, "},
    {IDC_SEARCH_ADDRESS, IDC_SEARCH_CLEAR_ADDRESS, nullptr},
    {IDC_SEARCH_WATER, IDC_SEARCH_CLEAR_WATER, nullptr},
    {IDC_SEARCH_SEWAGE, IDC_SEARCH_CLEAR_SEWAGE, nullptr},
    {IDC_SEARCH_EMPLOYEE_MIN, IDC_SEARCH_CLEAR_EMPLOYEE, "012134546789"},
    {IDC_SEARCH_EMPLOYEE_MAX, IDC_SEARCH_CLEAR_EMPLOYEE, "012134546789"},
}};

// Controls of the conditions that data sets before 2010 do not have.
const int kWasteControls[] = {IDC_SEARCH_SHOW_DISPOSAL, IDC_SEARCH_SELECT_DISPOSAL,
                              IDC_SEARCH_CLEAR_DISPOSAL, IDC_SEARCH_SHOW_WASTE,
                              IDC_SEARCH_SELECT_WASTE,   IDC_SEARCH_CLEAR_WASTE,
                              IDC_SEARCH_SEWAGE,         IDC_SEARCH_CLEAR_SEWAGE};

// Buttons that change the conditions or close the dialog with a search.
const int kChangingButtons[] = {IDC_SEARCH_ADDRESS_LIST, IDC_SEARCH_NEW,     IDC_SEARCH_NARROW,
                                IDC_SEARCH_ALL,          IDC_SEARCH_CHECKED, IDC_SEARCH_CLEAR_ALL};

const platform::Point kSelectCaptionOffset{15, 11};
const platform::Point kClearCaptionOffset{11, 11};

// Shared by save and load: text files first, matching both extension cases, then all files.
const char* const kFileFilter = "テキストファイル (*.txt)|*.txt;*.TXT|すべてのファイル (*.*)|*.*";

}  // namespace

CDlgSearch::CDlgSearch(wxWindow* parent) : CLayoutDialog(parent, kSearchDialogLayout) {
  Bind(wxEVT_INIT_DIALOG, &CDlgSearch::OnInitDialog, this);
  ShowFooter();
  // The table index is the model's condition number, so the lambdas capture the index rather than
  // the id.
  for (int condition = 0; condition < kSearchListCount; ++condition) {
    Bind(wxEVT_BUTTON, [this, condition](wxCommandEvent&) { OnSelect(condition); },
         kListControls[condition].select);
    Bind(wxEVT_BUTTON, [this, condition](wxCommandEvent&) { OnClearList(condition); },
         kListControls[condition].clear);
  }
  // The two employee fields share one "クリア"; binding it once is enough.
  for (int field = 0; field < kSearchTextCount - 1; ++field) {
    // The loop stops before the employee maximum, so the shared button calls OnClearText with the
    // minimum's index.
    Bind(wxEVT_BUTTON, [this, field](wxCommandEvent&) { OnClearText(field); },
         kTextControls[field].clear);
  }
  // The init-capture copies the mode into the lambda, since a structured binding cannot be
  // captured before C++20.
  for (const auto& [id, mode] : {std::pair{IDC_SEARCH_NEW, SEARCH_NEW},
                                 std::pair{IDC_SEARCH_NARROW, SEARCH_NARROW},
                                 std::pair{IDC_SEARCH_ALL, SEARCH_ALL},
                                 std::pair{IDC_SEARCH_CHECKED, SEARCH_CHECKED}}) {
    Bind(wxEVT_BUTTON, [this, mode = mode](wxCommandEvent&) { OnListButton(mode); }, id);
  }
  Bind(wxEVT_BUTTON, &CDlgSearch::OnAddressList, this, IDC_SEARCH_ADDRESS_LIST);
  Bind(wxEVT_BUTTON, &CDlgSearch::OnClearAll, this, IDC_SEARCH_CLEAR_ALL);
  Bind(wxEVT_BUTTON, &CDlgSearch::OnSaveButton, this, IDC_SEARCH_SAVE);
  Bind(wxEVT_BUTTON, &CDlgSearch::OnLoadButton, this, IDC_SEARCH_LOAD);
}

CDlgSearch::~CDlgSearch() = default;

// Captions and input limits are set before the model exists, and the waste controls follow the
// data year alone. The model is built before ShowConditions, and read-only mode comes last so it
// fixes fields that are already filled.
void CDlgSearch::OnInitDialog(wxInitDialogEvent& event) {
  for (const ListControls& controls : kListControls) {
    Control<CVisualButtonRectCornerRound>(controls.select)->SetTextAt("選択", kSelectCaptionOffset);
    Control<CVisualButtonRectCornerRound>(controls.clear)->SetTextAt("クリア", kClearCaptionOffset);
  }
  for (const TextControls& controls : kTextControls) {
    Control<CVisualButtonRectCornerRound>(controls.clear)->SetTextAt("クリア", kClearCaptionOffset);
    if (controls.allowed != nullptr) {
      Control<CEditInputLimit>(controls.edit)->SetAllowedChars(controls.allowed);
    }
  }
  const bool waste = CSearchDialogModel::HasWasteConditions(m_strYear);
  for (const int id : kWasteControls) {
    Item(id)->Enable(waste);
  }
  // m_pItem must be set by the caller before ShowModal; it is dereferenced here.
  m_model = std::make_unique<CSearchDialogModel>(*m_pItem, m_bReadOnly != 0, m_pShownConditions);
  ShowConditions();
  if (m_bReadOnly != 0) {
    SetReadOnlyMode();
  }
  event.Skip();
}

// Text fields are made read-only rather than disabled; save, load and cancel appear in none of
// these lists and stay enabled.
void CDlgSearch::SetReadOnlyMode() {
  for (const ListControls& controls : kListControls) {
    Item(controls.select)->Disable();
    Item(controls.clear)->Disable();
  }
  for (const TextControls& controls : kTextControls) {
    Item(controls.clear)->Disable();
    platform::MakeReadOnly(*Control<wxTextCtrl>(controls.edit));
  }
  for (const int id : kChangingButtons) {
    Item(id)->Disable();
  }
  SetTitle(platform::ToWx("検索・抽出条件の表示"));
}

// Only the edit fields are read; the list displays always take their text from the model.
void CDlgSearch::TakeTexts() {
  for (int field = 0; field < kSearchTextCount; ++field) {
    m_model->m_texts[field] =
        platform::FromWx(Control<wxTextCtrl>(kTextControls[field].edit)->GetValue());
  }
}

void CDlgSearch::PutTexts() {
  for (int condition = 0; condition < kSearchListCount; ++condition) {
    // Any CRLF in the model's list text becomes LF for the display.
    wxString lines = platform::ToWx(m_model->m_lists[condition]);
    lines.Replace("\r\n", "\n");
    // ChangeValue fills the display without raising a text event.
    Control<wxTextCtrl>(kListControls[condition].display)->ChangeValue(lines);
  }
  // SetValue, so that the filtered fields test what they are given.
  for (int field = 0; field < kSearchTextCount; ++field) {
    Control<wxTextCtrl>(kTextControls[field].edit)->SetValue(
        platform::ToWx(m_model->m_texts[field]));
  }
}

// The model's 0 or -1 is passed on; OnSelect does not use it.
int CDlgSearch::ReadConditions() {
  TakeTexts();
  return m_model->ReadConditions();
}

// The model updates its texts first, then PutTexts copies them into the controls.
void CDlgSearch::ShowConditions() {
  m_model->ShowConditions();
  PutTexts();
}

void CDlgSearch::OnSelect(int condition) {
  // The conditions are read before the picker opens, so typing survives the rewrite by
  // ShowConditions after OK.
  ReadConditions();
  const ListControls& controls = kListControls[condition];
  CDlgSearchListSelect picker(this);
  picker.m_strTitle = controls.pickerTitle;
  picker.m_nCodeMode = controls.codeMode;
  // kSearchListTables holds member pointers into CSearchItem in condition order, so the picker
  // works on m_pItem's own table.
  picker.m_pTable = &(m_pItem->*kSearchListTables[condition]);
  // Only the substance picker gets the item as its formatter.
  if (condition == SEARCHLIST_CHEM) {
    picker.m_pFormatter = m_pItem;
  }
  // On cancel nothing is reshown.
  if (picker.ShowModal() == wxID_OK) {
    ShowConditions();
  }
}

void CDlgSearch::OnClearList(int condition) {
  TakeTexts();
  m_model->ClearList(condition);
  PutTexts();
}

void CDlgSearch::OnClearText(int field) {
  TakeTexts();
  m_model->ClearText(field);
  PutTexts();
}

// The city picker works directly on m_pItem's prefecture and municipality tables; only after OK
// does the model append the checked cities and the texts get shown again.
void CDlgSearch::OnAddressList(wxCommandEvent&) {
  TakeTexts();
  CDlgSearchCitySelect picker(this);
  picker.m_pPrefTable = &m_pItem->m_mstPref;
  picker.m_pCityTable = &m_pItem->m_mstCity;
  if (picker.ShowModal() == wxID_OK) {
    m_model->AppendCheckedCities();
    PutTexts();
  }
}

void CDlgSearch::OnListButton(int mode) {
  TakeTexts();
  // If ChooseMode refuses, the dialog stays open; otherwise m_nMode comes from the model, not from
  // the button's argument.
  if (!m_model->ChooseMode(mode)) {
    return;
  }
  m_nMode = m_model->GetMode();
  // Close(false) is the accepting close, against Close(true) on cancel.
  m_model->Close(false);
  EndModal(wxID_OK);
}

// No TakeTexts is needed, since PutTexts overwrites every field afterwards.
void CDlgSearch::OnClearAll(wxCommandEvent&) {
  m_model->ClearAll();
  PutTexts();
}

void CDlgSearch::SaveConditionFile(const std::filesystem::path& path) {
  // Fields are read first so the file holds what is on screen.
  TakeTexts();
  m_model->SaveConditionFile(path);
}

void CDlgSearch::LoadConditionFile(const std::filesystem::path& path) {
  TakeTexts();
  m_model->LoadConditionFile(path);
  PutTexts();
}

void CDlgSearch::OnSaveButton(wxCommandEvent&) {
  // Both file dialogs open in the module's folder, not the current folder.
  wxFileDialog chooser(this, platform::ToWx("名前を付けて保存"),
                       platform::WxFromPath(platform::ModuleFolder()), wxEmptyString,
                       platform::ToWx(kFileFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (chooser.ShowModal() == wxID_OK) {
    SaveConditionFile(platform::PathFromWx(chooser.GetPath()));
  }
}

void CDlgSearch::OnLoadButton(wxCommandEvent&) {
  wxFileDialog chooser(this, platform::ToWx("開く"),
                       platform::WxFromPath(platform::ModuleFolder()), wxEmptyString,
                       platform::ToWx(kFileFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (chooser.ShowModal() == wxID_OK) {
    LoadConditionFile(platform::PathFromWx(chooser.GetPath()));
  }
}

void CDlgSearch::OnCancel() {
  // m_model is null if cancel comes before OnInitDialog built it.
  if (m_model) {
    m_model->Close(true);
  }
  EndModal(wxID_CANCEL);
}
