#pragma once
// The search dialog "検索・抽出条件の設定": the user edits the search and extraction conditions
// of a data page and chooses how to list it (新規検索, 絞込検索, 全レコード表示, チェック済を表示);
// the caller then starts the search with m_nMode. The conditions can be saved to and loaded
// from a condition file. In the read-only display (opened by a result window) only the file
// buttons and キャンセル work, and what is loaded there is shown but never kept. The
// decisions are CSearchDialogModel's; this window moves texts between it and the controls.
#include <filesystem>
#include <memory>
#include <string>

#include "datastore/dialog_models/CSearchDialogModel.h"
#include "shell/dialogs/CLayoutDialog.h"

class CSearchItem;

class CDlgSearch : public CLayoutDialog {
 public:
  explicit CDlgSearch(wxWindow* parent = nullptr);
  ~CDlgSearch() override;

  int m_nMode = 0;                   // ESearchMode chosen by the list button
  CSearchItem* m_pItem = nullptr;    // the conditions edited, set by the caller
  std::string m_strYear;             // the page's data year; empty for the read-only display
  int m_bReadOnly = 0;               // 1: read-only display
  // The read-only display shows these conditions on m_pItem's tables; none when null.
  const CSearchConditionSnapshot* m_pShownConditions = nullptr;

  virtual void SetReadOnlyMode();
  // Texts of the edit fields into the conditions and back; ReadConditions gives 0, or -1
  // after the message about the employee bounds.
  int ReadConditions();
  void ShowConditions();
  // The file buttons once the file is chosen.
  void SaveConditionFile(const std::filesystem::path& path);
  void LoadConditionFile(const std::filesystem::path& path);

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnSelect(int condition);
  void OnClearList(int condition);
  void OnClearText(int field);
  void OnAddressList(wxCommandEvent& event);
  void OnListButton(int mode);
  void OnClearAll(wxCommandEvent& event);
  void OnSaveButton(wxCommandEvent& event);
  void OnLoadButton(wxCommandEvent& event);
  void OnCancel() override;
  // The edit fields into the model's texts, and the model's texts and displays into the
  // controls.
  void TakeTexts();
  void PutTexts();

  std::unique_ptr<CSearchDialogModel> m_model;
};
