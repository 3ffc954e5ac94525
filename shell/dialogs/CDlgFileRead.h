#pragma once
// The import dialog "ファイルの取込み": the user names the basic files of one data set by
// browsing or by dropping files onto the group box, and every file goes into the slot of its
// kind by its first line (main sheet, attachment, industries). The decisions are
// CFileReadModel's; this window shows the slots and turns clicks, drops and keys into calls.
//
// Use: construct, SetFiles with the files of the previous import (empty the first time),
// ShowModal; wxID_OK means "import", and GetFiles then gives the files to load (the
// industries file may be empty), which the caller keeps for the next time.
#include <filesystem>
#include <vector>

#include "datastore/dialog_models/CFileReadModel.h"
#include "shell/dialogs/CLayoutDialog.h"

class wxTextCtrl;

class CDlgFileRead : public CLayoutDialog {
 public:
  explicit CDlgFileRead(wxWindow* parent = nullptr);

  void SetFiles(const CImportFiles& files);
  const CImportFiles& GetFiles() const { return m_model.m_files; }

  // Files dropped on the group box, in the order of the drop: each kind they bring replaces
  // its slot, a second file of one kind is refused. The drop targets call it once the drop
  // has finished, so that its messages do not hold up the desktop's drag.
  void OnDropFiles(const std::vector<std::filesystem::path>& files);

 protected:
  // The desktop's file-open dialog (several files, each must exist); false when cancelled.
  virtual bool ChooseFiles(std::vector<std::filesystem::path>& files);
  bool OnDialogKey(const wxKeyEvent& event) override;

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnBrowse(wxCommandEvent& event);
  void OnClear(EBasicFileKind kind);
  void UpdateOkButton();
  // The slots into the edit fields, each showing the end of its path.
  void ShowFiles();
  // Every control inside the group box takes dropped files, as the box itself does.
  void AcceptDroppedFiles();

  CFileReadModel m_model;
  wxTextCtrl* m_editPlant;
  wxTextCtrl* m_editMatter;
  wxTextCtrl* m_editIndustry;
};
