#pragma once
// The button bar of the comparison result window: "戻る", "グラフ表示" (only for the facility
// multi-year comparison, the one that has a graph), "印刷" and "ファイル出力", each reported
// to the owner as WM_CPANEL_COMMAND with its id; keys go to the owner first
// (WM_CPANEL_KEYDOWN).
#include "shell/aggregation/CDlgCPanel.h"

class CDlgCPanelHikakuTop : public CDlgCPanel {
 public:
  // `kind`: the HikakuKind of the comparison shown.
  bool Create(wxWindow* parent, int kind);

 protected:
  bool OnInitDialog() override;

 private:
  int m_nKind = 0;
};
