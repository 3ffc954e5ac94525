#pragma once
// The aggregation set-up dialog "集計設定画面": the user chooses the range (whole country,
// prefectures, municipalities) and the items (by destination, main industry or substance) of
// an aggregation and narrows them with the code-list and municipality pickers. 集計開始 writes
// the choice into the aggregation condition; the caller keeps m_nArea and m_nKind for the
// next opening. The decisions are CCfgSyukeiModel's.
#include <memory>

#include "aggregation/dialog_models/CCfgSyukeiModel.h"
#include "shell/dialogs/CLayoutDialog.h"

class CSyukeiItem;

class CDlgCfgSyukei : public CLayoutDialog {
 public:
  explicit CDlgCfgSyukei(wxWindow* parent = nullptr);
  ~CDlgCfgSyukei() override;

  // Set by the caller before the dialog runs; after OK the range (SyukeiArea) and the item
  // kind (SyukeiKind) chosen.
  CSyukeiItem* m_pItem = nullptr;
  int m_nArea = 0;
  int m_nKind = 0;

 protected:
  bool OnDialogKey(const wxKeyEvent& event) override;

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnRange(int range);
  void OnKind(int kind);
  void OnSelect(int list);
  void OnClear(int list);
  void OnOk();
  // The model's enabling and condition texts into the controls.
  void ShowModel();

  std::unique_ptr<CCfgSyukeiModel> m_model;
};
