#pragma once
// The button band of a graph window, of the aggregation's and of the comparison's alike:
// "閉じる", "印刷" and "ファイル出力", each reported to the owner as WM_CPANEL_COMMAND with its
// id.
#include "shell/aggregation/CDlgCPanel.h"

class CDlgCPanelGraphTop : public CDlgCPanel {
 public:
  bool Create(wxWindow* parent);

 protected:
  bool OnInitDialog() override;
};
