#pragma once
// The export dialog "ファイルの出力": the user chooses the output kind (basic, merged or
// statistics file), the records and their order, a header line, text or xlsx, the folder and
// the file names. The decisions are CFileWriteModel's; this window shows its choices and
// turns clicks and typing into calls.
//
// Use: construct, SetPlantView(true) when the page shows the facility list, ShowModal;
// wxID_OK means GetSettings() holds the request for the export (PrepareOutput, StartOutput).
#include <filesystem>

#include "output/export/CFileWriteModel.h"
#include "shell/dialogs/CLayoutDialog.h"

class CDlgFileWrite : public CLayoutDialog {
 public:
  explicit CDlgFileWrite(wxWindow* parent = nullptr);

  void SetPlantView(bool plantView) { m_bPlantView = plantView; }
  const COutputSettings& GetSettings() const { return m_model.m_settings; }

 protected:
  // The desktop's folder chooser; an empty path when cancelled.
  virtual std::filesystem::path ChooseFolder(const std::filesystem::path& start);
  bool OnDialogKey(const wxKeyEvent& event) override;

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnModeChanged(int kind);
  void OnSelectionChanged(int selection);
  void OnFormatChanged(int format);
  void OnRestoreName(int name);
  void OnClearName(int name);
  void OnBrowse();
  void OnOutput();
  // The controls the user changes directly (names, header, order) into the model.
  void ReadControls();
  // The model into the controls: texts, choices and what is enabled.
  void ShowModel();

  bool m_bPlantView = false;
  bool m_bShowing = false;  // ShowModel is writing the name fields
  int m_nExplanationWidth;  // the explanation's place in the layout, in pixels
  CFileWriteModel m_model;
};
