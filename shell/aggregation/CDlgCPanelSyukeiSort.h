#pragma once
// The sort band drawn over the aggregation table: the column captions, a △ and a ▽ button per
// column (CDlgCPanelSort), the top-N field and box, and the ten check boxes that choose the
// columns printed and written to files, which the host reads itself. The header is drawn by
// PaintSyukeiSortHeader.
#include <string>

#include "shell/aggregation/CDlgCPanelSort.h"

class CDlgCPanelSyukeiSort : public CDlgCPanelSort {
 public:
  CDlgCPanelSyukeiSort();
  bool Create(wxWindow* parent);

  // Once, after creating: the owner, the first column's caption ("排出先", "主たる業種" or
  // "第一種指定化学物質") and the number of items. Draws the header, places the controls,
  // ticks every output column and shows every item in code order.
  virtual void InitPanel(wxWindow* owner, const std::string& caption, int itemCount);

  // True when the output column `column` (SyukeiColumn) is ticked.
  bool IsOutputColumnChecked(int column) const;

 protected:
  bool OnInitDialog() override;
  platform::Size GetHeaderSize() const override;
  void DrawHeader(platform::DrawingContext& dc) const override;

 private:
  std::string m_strCaption;
};
