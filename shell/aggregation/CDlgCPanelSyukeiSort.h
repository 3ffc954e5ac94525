#pragma once
// The sort band drawn over the aggregation table: the column captions, a △ and a ▽ button per
// column (sort requests reported as WM_RESULT_SORT), the top-N field and box (WM_RESULT_COUNT)
// and the ten check boxes that choose the columns printed and written to files, which the host
// reads itself. The decisions are CSyukeiSortPanelModel's; the header is drawn once into a
// bitmap by PaintSyukeiSortHeader.
#include <string>

#include <wx/bitmap.h>

#include "aggregation/dialog_models/CSyukeiSortPanelModel.h"
#include "shell/aggregation/CDlgCPanel.h"

class CDlgCPanelSyukeiSort : public CDlgCPanel {
 public:
  bool Create(wxWindow* parent);

  // Once, after creating: the owner, the first column's caption ("排出先", "主たる業種" or
  // "第一種指定化学物質") and the number of items. Draws the header, places the controls,
  // ticks every output column and shows every item in code order.
  virtual void InitPanel(wxWindow* owner, const std::string& caption, int itemCount);
  // Keeps the top-N field between 1 and the item count.
  virtual void ClampTopCount();
  // Draws the header into the band's bitmap.
  virtual void PaintHeader();

  // True when the output column `column` (SyukeiColumn) is ticked.
  bool IsOutputColumnChecked(int column) const;

 protected:
  bool OnInitDialog() override;
  bool OnPanelKey(const wxKeyEvent& event) override;
  wxSize DoGetBestClientSize() const override;

 private:
  void PlaceNote();
  void OnPaint(wxPaintEvent& event);
  void OnSortButton(int direction, int key);
  void OnTopCountBox();
  // The top-N field's text into the model.
  void ReadTopCount();
  void ShowSortMarks();
  void ShowTopCount();

  CSyukeiSortPanelModel m_model;
  std::string m_strCaption;
  wxBitmap m_header;
  wxSize m_size;  // the band: the header, and the note below it when that reaches further
  bool m_bInitialized = false;
};
