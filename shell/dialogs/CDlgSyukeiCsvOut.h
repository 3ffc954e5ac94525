#pragma once
// The output dialog of the result windows (dialog 176): folder, file format and, for tables
// split by region, one file per region or one file. The decisions are SyukeiCsvOutModel's;
// this window shows them and turns clicks into calls.
//
// Use: construct on the caller's stack, set Model().m_nMode, m_nUnitCaption and
// m_strExplanation, ShowModal; after wxID_OK read Model().m_folder, m_nFormat and
// m_nUnitChoice, then test the folder with ConfirmWritableFolder before writing.
#include <filesystem>

#include "output/export/SyukeiCsvOutModel.h"
#include "shell/dialogs/CLayoutDialog.h"

class CDlgSyukeiCsvOut : public CLayoutDialog {
 public:
  explicit CDlgSyukeiCsvOut(wxWindow* parent = nullptr);

  SyukeiCsvOutModel& Model() { return m_model; }

 protected:
  // The desktop's folder chooser; an empty path when cancelled.
  virtual std::filesystem::path ChooseFolder(const std::filesystem::path& start);

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnBrowse();
  void OnUnitChanged(int unit);
  void OnOk();
  bool OnDialogKey(const wxKeyEvent& event) override;
  // The model into the controls; OK only for an existing folder.
  void ShowModel();

  SyukeiCsvOutModel m_model;
};
