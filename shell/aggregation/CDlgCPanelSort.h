#pragma once
// The base of the sort bands over the result tables (the aggregation's CDlgCPanelSyukeiSort,
// the comparison's CDlgCPanelHikakuSort): a △ and a ▽ button per sort key, reported as
// WM_RESULT_SORT with the pressed one marked ▲ or ▼, the top-N box and field, reported as
// WM_RESULT_COUNT, and a header drawn once into a bitmap at the band's top-left corner. The
// decisions are SortPanelModel's; a band places its own buttons and draws its own header.
#include <wx/bitmap.h>

#include "aggregation/dialog_models/SortPanelModel.h"
#include "platform/drawing.h"
#include "shell/aggregation/CDlgCPanel.h"

class CDlgCPanelSort : public CDlgCPanel {
 public:
  // Keeps the top-N field between 1 and the item count.
  virtual void ClampTopCount();
  // Draws the header into the band's bitmap.
  virtual void PaintHeader();

 protected:
  explicit CDlgCPanelSort(int sortKeyCount) : m_model(sortKeyCount) {}

  bool OnInitDialog() override;
  bool OnPanelKey(const wxKeyEvent& event) override;
  wxSize DoGetBestClientSize() const override { return m_size; }

  // The band's size, set by the band once its controls are placed.
  void SetPanelSize(const wxSize& size);
  // The shared part of a band's InitPanel, after the band has placed its sort buttons: binds
  // the owner, shows every one of `itemCount` items ordered by key 0 ascending, draws the
  // header and puts the top-N box and field at their places.
  void InitSortPanel(wxWindow* owner, int itemCount, const wxPoint& boxPosition,
                     const wxPoint& editPosition);

  // The header's size and drawing.
  virtual platform::Size GetHeaderSize() const = 0;
  virtual void DrawHeader(platform::DrawingContext& dc) const = 0;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSortButton(int direction, int key);
  void OnTopCountBox();
  // The top-N field's text into the model.
  void ReadTopCount();
  void ShowSortMarks();
  void ShowTopCount();

  SortPanelModel m_model;
  wxBitmap m_header;
  wxSize m_size;
  bool m_bReady = false;
};
