#pragma once
// The prefecture and municipality picker: the user ticks municipalities one prefecture at a
// time. The ticks go into the municipality table's selection flags when another prefecture is
// chosen and on OK; the prefecture shown last is reported back. キャンセル puts both tables'
// selections back as they were when the picker opened. The decisions are
// CSearchCitySelectModel's.
#include <memory>

#include "datastore/dialog_models/CSearchCitySelectModel.h"
#include "shell/dialogs/CLayoutDialog.h"

class CSearchTypeMaster;
class wxCheckListBox;
class wxChoice;

class CDlgSearchCitySelect : public CLayoutDialog {
 public:
  explicit CDlgSearchCitySelect(wxWindow* parent = nullptr);
  ~CDlgSearchCitySelect() override;

  // Set by the caller before the dialog runs; m_nPrefIndex is the prefecture shown last after
  // OK.
  int m_nPrefIndex = 0;
  int m_bKeepSelection = 0;      // 0: both tables' selections are cleared on opening
  int m_bSinglePrefecture = 0;   // nonzero: municipalities of one prefecture only
  CSearchTypeMaster* m_pPrefTable = nullptr;
  CSearchTypeMaster* m_pCityTable = nullptr;

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnPrefecture(wxCommandEvent& event);
  void OnToggle(wxCommandEvent& event);
  void OnTickAll(wxCommandEvent& event);
  void OnClearAll(wxCommandEvent& event);
  void OnOk();
  void OnCancel() override;
  bool OnDialogKey(const wxKeyEvent& event) override;
  void FillList();
  void ShowTicks();
  void RefreshLock();

  wxCheckListBox* m_list;
  wxChoice* m_prefectures;
  std::unique_ptr<CSearchCitySelectModel> m_model;
};
