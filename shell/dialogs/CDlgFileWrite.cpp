/*
 * Runs the export dialog as a loop between its controls and CFileWriteModel. Most handlers copy
 * the user-editable controls into the model with ReadControls, make one model call, then repaint
 * every control from the model with ShowModel. While ShowModel writes the name fields it raises
 * m_bShowing, so the text-change handler, which itself reads and reshows, does nothing.
 * OnInitDialog starts the model with the time stamp, the process's current folder and the
 * plant-view flag. The dialog ends with wxID_OK only after the model's Confirm accepts.
 */
#include "shell/dialogs/CDlgFileWrite.h"

#include <system_error>

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/shell_helpers.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/dialogs/browse_for_folder.h"
#include "shell/dialogs/file_write_dialog_layout.h"

namespace {

// The captions of the small row buttons sit at these offsets from their top-left corner.
constexpr platform::Point kRestoreCaptionOffset{13, 11};
constexpr platform::Point kClearCaptionOffset{11, 11};

// The name fields in the order of CFileWriteModel::EName.
constexpr int kNameFields[CFileWriteModel::NAME_COUNT] = {
    IDC_FILEWRITE_PLANT_NAME, IDC_FILEWRITE_MATTER_NAME, IDC_FILEWRITE_INDUSTRY_NAME,
    IDC_FILEWRITE_MERGED_NAME, IDC_FILEWRITE_STATISTICS_NAME};

// The text with a line break wherever the next character would pass `width`, measured in
// the label's font: the platform's labels wrap Japanese text between any two characters,
// which wx's own wrapping (at blanks only) does not.
wxString WrapByCharacters(wxWindow& label, const wxString& text, int width) {
  // Measuring with a client DC set to the label's own font makes the break widths match what the
  // label will draw.
  wxClientDC dc(&label);
  dc.SetFont(label.GetFont());
  wxString wrapped;
  wxString line;
  // Iterating by wxUniChar keeps each character whole, so a break never falls inside one.
  for (const wxUniChar character : text) {
    // An existing line break ends the current line and restarts the width count.
    if (character == '\n') {
      wrapped += line + '\n';
      line.clear();
      continue;
    }
    // A break happens only when the line already holds a character, so a single character wider
    // than width still gets its own line and no empty lines appear. Example: width 100 and
    // 12-pixel characters: eight measure 96, a ninth would make 108, so the ninth starts a new
    // line.
    if (!line.empty() && dc.GetTextExtent(line + character).GetWidth() > width) {
      wrapped += line + '\n';
      line.clear();
    }
    line += character;
  }
  // The last line gets no trailing break; empty text gives an empty result.
  return wrapped + line;
}

}  // namespace

// The explanation width is read from the layout once, before any label text is set, so every later
// wrap measures against that same width whatever size the label takes after SetLabel.
CDlgFileWrite::CDlgFileWrite(wxWindow* parent)
    : CLayoutDialog(parent, kFileWriteDialogLayout),
      m_nExplanationWidth(Item(IDC_FILEWRITE_EXPLANATION)->GetSize().GetWidth()) {
  Bind(wxEVT_INIT_DIALOG, &CDlgFileWrite::OnInitDialog, this);
  ShowFooter();
  // The kind, selection and format radio ids are a first id plus the enumerated value, so each
  // lambda hands that value straight to its handler.
  for (int kind = OUTPUT_BASIC; kind <= OUTPUT_STATISTICS; ++kind) {
    Bind(wxEVT_RADIOBUTTON, [this, kind](wxCommandEvent&) { OnModeChanged(kind); },
         IDC_FILEWRITE_BASIC + kind);
  }
  for (int selection : {OUTPUT_SELECT_NOTIFICATION, OUTPUT_SELECT_CHECKED}) {
    Bind(wxEVT_RADIOBUTTON, [this, selection](wxCommandEvent&) { OnSelectionChanged(selection); },
         IDC_FILEWRITE_NOTIFICATION + selection);
  }
  for (int format : {OUTPUT_FORMAT_TEXT, OUTPUT_FORMAT_XLSX}) {
    Bind(wxEVT_RADIOBUTTON, [this, format](wxCommandEvent&) { OnFormatChanged(format); },
         IDC_FILEWRITE_TEXT + format);
  }
  // Order and header have no model call of their own: reading the controls is enough, and nothing
  // is reshown.
  for (int order : {IDC_FILEWRITE_ORDER_KEY, IDC_FILEWRITE_ORDER_LIST}) {
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ReadControls(); }, order);
  }
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ReadControls(); }, IDC_FILEWRITE_HEADER);
  for (int name = 0; name < CFileWriteModel::NAME_COUNT; ++name) {
    Bind(wxEVT_BUTTON, [this, name](wxCommandEvent&) { OnRestoreName(name); },
         IDC_FILEWRITE_RESTORE_FIRST + name);
    Bind(wxEVT_BUTTON, [this, name](wxCommandEvent&) { OnClearName(name); },
         IDC_FILEWRITE_CLEAR_FIRST + name);
    // Typing in a name rereads and reshows everything, so the enabled rows and the output button
    // follow the new text; text events raised while ShowModel runs are dropped by the m_bShowing
    // check.
    Bind(wxEVT_TEXT,
         [this](wxCommandEvent&) {
           if (!m_bShowing) {
             ReadControls();
             ShowModel();
           }
         },
         kNameFields[name]);
  }
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, IDC_FILEWRITE_BROWSE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOutput(); }, IDC_FILEWRITE_OUTPUT);
}

void CDlgFileWrite::OnInitDialog(wxInitDialogEvent& event) {
  for (int name = 0; name < CFileWriteModel::NAME_COUNT; ++name) {
    Control<CVisualButtonRectCornerRound>(IDC_FILEWRITE_RESTORE_FIRST + name)
        ->SetTextAt("戻す", kRestoreCaptionOffset);
    Control<CVisualButtonRectCornerRound>(IDC_FILEWRITE_CLEAR_FIRST + name)
        ->SetTextAt("クリア", kClearCaptionOffset);
  }
  // current_path with an error_code does not throw; on failure it returns an empty path, and the
  // model starts from that.
  std::error_code error;
  // m_bPlantView is read only here, so SetPlantView must come before ShowModal to have any effect.
  m_model.Start(GetTimeStamp(), std::filesystem::current_path(error), m_bPlantView);
  ShowModel();
  // Skip lets the base class's own init-dialog handling run too.
  event.Skip();
}

void CDlgFileWrite::ReadControls() {
  for (int name = 0; name < CFileWriteModel::NAME_COUNT; ++name) {
    // The model keeps names as UTF-8.
    m_model.m_names[name] = Control<wxTextCtrl>(kNameFields[name])->GetValue().utf8_string();
  }
  // Stored as 1 or 0, matching the == 1 test in ShowModel.
  m_model.m_bHeader = Control<wxCheckBox>(IDC_FILEWRITE_HEADER)->GetValue() ? 1 : 0;
  // Only the list button is read; whenever it is not set, the order counts as key order.
  m_model.m_nOrder = Control<wxRadioButton>(IDC_FILEWRITE_ORDER_LIST)->GetValue()
                         ? OUTPUT_ORDER_LIST
                         : OUTPUT_ORDER_KEY;
}

void CDlgFileWrite::ShowModel() {
  m_bShowing = true;
  Control<wxTextCtrl>(IDC_FILEWRITE_FOLDER)->ChangeValue(platform::WxFromPath(m_model.m_folder));
  for (int name = 0; name < CFileWriteModel::NAME_COUNT; ++name) {
    auto* field = Control<wxTextCtrl>(kNameFields[name]);
    const wxString text = wxString::FromUTF8(m_model.m_names[name]);
    // Writing only changed names avoids replacing the text of the field being typed in, which
    // would move its caret.
    if (field->GetValue() != text) {
      field->ChangeValue(text);
    }
    // A name row's field and both its buttons are enabled or disabled together.
    const bool enabled = m_model.IsNameEnabled(name);
    field->Enable(enabled);
    FindWindow(IDC_FILEWRITE_RESTORE_FIRST + name)->Enable(enabled);
    FindWindow(IDC_FILEWRITE_CLEAR_FIRST + name)->Enable(enabled);
  }
  for (int kind = OUTPUT_BASIC; kind <= OUTPUT_STATISTICS; ++kind) {
    auto* radio = Control<wxRadioButton>(IDC_FILEWRITE_BASIC + kind);
    radio->Enable(m_model.IsKindEnabled(kind));
    // Every kind button is set to match m_nKind, true or false, so the shown choice follows
    // whatever kind the model holds.
    radio->SetValue(m_model.m_nKind == kind);
  }
  Control<wxRadioButton>(IDC_FILEWRITE_NOTIFICATION + m_model.m_nSelection)->SetValue(true);
  Control<wxRadioButton>(m_model.m_nOrder == OUTPUT_ORDER_LIST ? IDC_FILEWRITE_ORDER_LIST
                                                               : IDC_FILEWRITE_ORDER_KEY)
      ->SetValue(true);
  // The order buttons keep their value while disabled.
  FindWindow(IDC_FILEWRITE_ORDER_KEY)->Enable(m_model.IsOrderEnabled());
  FindWindow(IDC_FILEWRITE_ORDER_LIST)->Enable(m_model.IsOrderEnabled());
  Control<wxCheckBox>(IDC_FILEWRITE_HEADER)->SetValue(m_model.m_bHeader == 1);
  Control<wxRadioButton>(IDC_FILEWRITE_TEXT + m_model.m_nFormat)->SetValue(true);
  // The xlsx button depends on IsExcelAvailable, not on the model.
  FindWindow(IDC_FILEWRITE_XLSX)->Enable(IsExcelAvailable());
  wxString explanation = platform::ToWx(m_model.GetExplanation());
  // CRLF becomes LF before wrapping, since WrapByCharacters breaks only at '\n' and would
  // otherwise measure the '\r' as text.
  explanation.Replace("\r\n", "\n");
  auto* label = Control<wxStaticText>(IDC_FILEWRITE_EXPLANATION);
  // The wrap is redone on every ShowModel because the explanation comes from the model each time.
  label->SetLabel(WrapByCharacters(*label, explanation, m_nExplanationWidth));
  FindWindow(IDC_FILEWRITE_OUTPUT)->Enable(m_model.CanOutput());
  m_bShowing = false;
}

// Reading the controls first matters in each handler: the reshow writes the model's names and
// choices back, so any value not yet read would be replaced.
void CDlgFileWrite::OnModeChanged(int kind) {
  ReadControls();
  m_model.SetKind(kind);
  ShowModel();
}

void CDlgFileWrite::OnSelectionChanged(int selection) {
  ReadControls();
  m_model.SetSelection(selection);
  ShowModel();
}

void CDlgFileWrite::OnFormatChanged(int format) {
  ReadControls();
  m_model.SetFormat(format);
  ShowModel();
}

void CDlgFileWrite::OnRestoreName(int name) {
  ReadControls();
  m_model.RestoreName(name);
  ShowModel();
}

void CDlgFileWrite::OnClearName(int name) {
  ReadControls();
  m_model.ClearName(name);
  ShowModel();
}

// Virtual so a derived class can supply another chooser; an empty result stands for cancel.
std::filesystem::path CDlgFileWrite::ChooseFolder(const std::filesystem::path& start) {
  return BrowseForFolder(this, {}, "フォルダを選択してください", start);
}

void CDlgFileWrite::OnBrowse() {
  ReadControls();
  // The chooser opens at the model's current folder.
  const std::filesystem::path folder = ChooseFolder(m_model.m_folder);
  // On cancel both the model's folder and the process's current folder stay as they were; the
  // reshow still runs.
  if (!folder.empty()) {
    m_model.m_folder = folder;
    // The chosen folder becomes the process's current folder, where the next export starts.
    std::error_code error;
    // A failure to change the current folder is swallowed by the error code; the model keeps the
    // chosen folder either way.
    std::filesystem::current_path(folder, error);
  }
  ShowModel();
}

void CDlgFileWrite::OnOutput() {
  ReadControls();
  // If Confirm refuses, the dialog stays open with what was entered, and nothing is reshown.
  if (m_model.Confirm()) {
    EndModal(wxID_OK);
  }
}

bool CDlgFileWrite::OnDialogKey(const wxKeyEvent& event) {
  return PressFocusedButtonOnEnter(event);
}
