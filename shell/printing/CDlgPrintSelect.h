#pragma once
// The record choice "印刷対象レコードの選択方式を選択" before the notification forms are
// printed: every record of the notifications that have a checked row, or the checked rows
// only. It fills a print request; the caller sets the request's kind before ShowModal and,
// after wxID_OK ("印刷プレビュー"), reads the selection.
#include "datastore/store/COutputSettings.h"
#include "shell/dialogs/CLayoutDialog.h"

class CDlgPrintSelect : public CLayoutDialog {
 public:
  explicit CDlgPrintSelect(wxWindow* parent = nullptr);

  // The request: kind set by the caller, selection (EOutputSelection) by the dialog.
  COutputSettings m_settings;

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnSelect(int id);
  bool OnDialogKey(const wxKeyEvent& event) override;
};
