#include "shell/dialogs/CDlgFileRead.h"

#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include "platform/wx_text.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/dialogs/file_read_dialog_layout.h"

namespace {

using platform::PathFromWx;
using platform::ToWx;
using platform::WxFromPath;

// The clear buttons draw their caption at this offset from their top-left corner.
constexpr platform::Point kClearCaptionOffset{11, 11};

// Hands the names of a finished drop to the dialog.
class FileReadDropTarget : public wxFileDropTarget {
 public:
  explicit FileReadDropTarget(CDlgFileRead* dialog) : dialog_(dialog) {}

  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
    std::vector<std::filesystem::path> files;
    for (const wxString& name : names) files.push_back(PathFromWx(name));
    dialog_->CallAfter([dialog = dialog_, files] { dialog->OnDropFiles(files); });
    return true;
  }

 private:
  CDlgFileRead* dialog_;
};

}  // namespace

CDlgFileRead::CDlgFileRead(wxWindow* parent)
    : CLayoutDialog(parent, kFileReadDialogLayout),
      m_editPlant(Control<wxTextCtrl>(IDC_FILEREAD_PLANT_PATH)),
      m_editMatter(Control<wxTextCtrl>(IDC_FILEREAD_MATTER_PATH)),
      m_editIndustry(Control<wxTextCtrl>(IDC_FILEREAD_INDUSTRY_PATH)) {
  AcceptDroppedFiles();
  Bind(wxEVT_INIT_DIALOG, &CDlgFileRead::OnInitDialog, this);
  ShowFooter();
  Bind(wxEVT_BUTTON, &CDlgFileRead::OnBrowse, this, IDC_FILEREAD_BROWSE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClear(BASICFILE_PLANT); },
       IDC_FILEREAD_CLEAR_PLANT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClear(BASICFILE_MATTER); },
       IDC_FILEREAD_CLEAR_MATTER);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClear(BASICFILE_INDUSTRY); },
       IDC_FILEREAD_CLEAR_INDUSTRY);
}

void CDlgFileRead::SetFiles(const CImportFiles& files) {
  m_model.m_files = files;
  ShowFiles();
  UpdateOkButton();
}

void CDlgFileRead::AcceptDroppedFiles() {
  const wxWindow* group = Item(IDC_FILEREAD_DROP_GROUP);
  const wxRect area = group->GetRect();
  for (wxWindow* child : GetChildren()) {
    if (area.Contains(child->GetRect())) child->SetDropTarget(new FileReadDropTarget(this));
  }
}

void CDlgFileRead::OnInitDialog(wxInitDialogEvent& event) {
  for (const int id :
       {IDC_FILEREAD_CLEAR_PLANT, IDC_FILEREAD_CLEAR_MATTER, IDC_FILEREAD_CLEAR_INDUSTRY}) {
    auto* button = Control<CVisualButtonRectCornerRound>(id);
    // A face wider than the dialog's own would push the caption out of the button: it is
    // then centred across it.
    const bool fits = kClearCaptionOffset.x + button->GetTextExtent(ToWx("クリア")).GetWidth() <=
                      button->GetClientSize().GetWidth();
    button->SetTextAt("クリア", {fits ? kClearCaptionOffset.x : -1, kClearCaptionOffset.y});
  }
  ShowFiles();
  UpdateOkButton();
  event.Skip();
}

void CDlgFileRead::OnDropFiles(const std::vector<std::filesystem::path>& files) {
  m_model.AddFiles(files, true);
  ShowFiles();
  UpdateOkButton();
}

bool CDlgFileRead::ChooseFiles(std::vector<std::filesystem::path>& files) {
  wxFileDialog dialog(this, ToWx("開く"), wxFileName::GetCwd(), wxString(),
                      ToWx("テキストファイル (*.txt)|*.txt;*.TXT|CSVファイル (*.csv)|*.csv;*.CSV|"
                                     "すべてのファイル (*.*)|*.*"),
                      wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return false;
  wxArrayString names;
  dialog.GetPaths(names);
  for (const wxString& name : names) files.push_back(PathFromWx(name));
  return true;
}

void CDlgFileRead::OnBrowse(wxCommandEvent&) {
  std::vector<std::filesystem::path> files;
  if (!ChooseFiles(files)) return;
  m_model.AddFiles(files, false);
  ShowFiles();
  UpdateOkButton();
  if (m_model.CanStart()) FindWindow(wxID_OK)->SetFocus();
}

void CDlgFileRead::OnClear(EBasicFileKind kind) {
  m_model.Clear(kind);
  ShowFiles();
  UpdateOkButton();
}

void CDlgFileRead::UpdateOkButton() { FindWindow(wxID_OK)->Enable(m_model.CanStart()); }

void CDlgFileRead::ShowFiles() {
  const CImportFiles& files = m_model.m_files;
  const std::pair<wxTextCtrl*, const std::filesystem::path*> fields[] = {
      {m_editPlant, &files.m_strPlantPath},
      {m_editMatter, &files.m_strMatterPath},
      {m_editIndustry, &files.m_strIndustryPath},
  };
  for (const auto& [edit, path] : fields) {
    edit->ChangeValue(WxFromPath(*path));
    // The caret at the end, so that a long path shows its file name. Nothing is selected:
    // the desktop shows a selection even in a field without the focus, and a read-only
    // field all highlighted looks like one to type over.
    edit->SetInsertionPointEnd();
  }
}

bool CDlgFileRead::OnDialogKey(const wxKeyEvent& event) {
  // Enter presses the focused button once and never a default button as well.
  return PressFocusedButtonOnEnter(event);
}
