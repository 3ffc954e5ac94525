#pragma once
// The sort panel over a comparison table: the header of the table's columns, a △ and a ▽ per
// sortable column (reported as WM_RESULT_SORT with the column's index), the top-N box and
// field (WM_RESULT_COUNT) and the note on the substance numbering. The four panels differ only
// in their columns and header (comparison/dialog_models/hikaku_sort_panel_layout.h), so one
// class takes the kind.
#include <string>

#include "shell/aggregation/CDlgCPanelSort.h"

class CDlgCPanelHikakuSort : public CDlgCPanelSort {
 public:
  // A panel of HikakuSortPanelKind `kind`.
  explicit CDlgCPanelHikakuSort(int kind);
  bool Create(wxWindow* parent);

  int GetKind() const { return m_nKind; }

  // Once, after creating: the owner, the number of rows the top N may reach (the regional
  // table: the substances of a region) and, for the regional panel, the first column's
  // caption. Draws the header, places the controls and shows every row in the order of
  // column 0.
  virtual void InitPanel(wxWindow* owner, int total, const std::string& caption = {});

 protected:
  bool OnInitDialog() override;
  platform::Size GetHeaderSize() const override;
  void DrawHeader(platform::DrawingContext& dc) const override;

 private:
  int m_nKind;
  std::string m_strFirstCaption;
};
