#pragma once
// The button band of the aggregation table window "排出・移動量 一覧": the two title lines the
// user may edit for prints and files, and "戻る", "絞込み条件表示", "グラフ表示", "印刷" and
// "ファイル出力", each reported to the owner as WM_CPANEL_COMMAND with its id. Before the
// last three are reported the titles are read from their fields, so the owner finds them in
// m_strTitle1 and m_strTitle2.
#include <string>

#include "shell/aggregation/CDlgCPanel.h"

class CDlgCPanelSyukeiTop : public CDlgCPanel {
 public:
  bool Create(wxWindow* parent);

  // Shows the two titles in their fields.
  virtual void SetTitles(const std::string& title1, const std::string& title2);

  // The user may type at most 100 bytes into the first field and 60 into the second.
  std::string m_strTitle1;
  std::string m_strTitle2;

 protected:
  bool OnInitDialog() override;

 private:
  void ReadTitles();
  void OnButton(int id);
  // Keeps a title field within its byte limit.
  void LimitTitle(int fieldId, int maxBytes);
};
