#pragma once
// The report list of the data pages: a header, a check-box column and text columns whose cells
// it draws itself (selection colours, "..." for texts that do not fit, red for values marked
// with "*", right-aligned count and amount columns). It holds no texts: every visible cell is
// asked of its owner (ListOwnerData), so a million lines scroll as smoothly as ten. The first
// two columns cannot be resized by the user.
//
// It tells its parent what the user does with wxListEvents:
//   wxEVT_LIST_ITEM_CHECKED / _UNCHECKED  a click on the check box of an unchecked / checked
//                                         line (the owner changes the mark and redraws);
//   wxEVT_LIST_COL_CLICK                  a click on a column header;
//   wxEVT_LIST_COL_RIGHT_CLICK            a right click on the header (column, or -1);
//   wxEVT_LIST_ITEM_RIGHT_CLICK           a right click on a line (or -1 below the lines);
//   wxEVT_LIST_ITEM_SELECTED / _DESELECTED the user changed the selection (index: the focused
//                                         line) / left nothing selected;
//   wxEVT_LIST_ITEM_ACTIVATED             a double click on a line, or Enter.
// Points are in the list's client coordinates.
#include <string_view>
#include <vector>

#include <wx/imaglist.h>
#include <wx/listbase.h>
#include <wx/window.h>

#include "shell/pages/ListControlModel.h"
#include "shell/pages/ListOwnerData.h"

class CListCtrlEx : public wxWindow {
 public:
  CListCtrlEx() = default;
  CListCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);

  // Where the texts and check marks come from; not owned. Without one the list draws nothing.
  void SetOwnerData(ListOwnerData* data);
  // The header images (16 x 16); not owned.
  void SetHeaderImageList(wxImageList* images);

  // Columns; titles are cp932, `format` 0 left-aligned title, 1 right-aligned.
  void InsertColumn(int column, std::string_view title, int format, int width);
  void DeleteAllColumns();
  int GetColumnCount() const { return model_.GetColumnCount(); }
  void SetColumnWidth(int column, int width);
  int GetColumnWidth(int column) const { return model_.GetColumnWidth(column); }
  void SetColumnHeader(int column, std::string_view title, bool titleRight, int image,
                       bool imageOnRight);

  // Lines: the count only; what they show is asked of the owner.
  void SetItemCount(int count);
  int GetItemCount() const { return model_.GetItemCount(); }
  void RefreshLine(int line);

  // Selection, focus and scrolling as the program sets them (no events are sent).
  int GetSelectedCount() const { return model_.GetSelectedCount(); }
  int GetNextSelected(int after) const { return model_.GetNextSelected(after); }
  bool IsSelected(int line) const { return model_.IsSelected(line); }
  void SetSelected(int line, bool selected);
  int GetFocusLine() const { return model_.GetFocusLine(); }
  void SetFocusLine(int line);
  void EnsureVisible(int line);
  int GetTopLine() const { return model_.GetTopLine(); }
  void ScrollToLine(int topLine);
  int GetLineHeight() const { return model_.GetLineHeight(); }

  const ListControlModel& Model() const { return model_; }

  bool SetFont(const wxFont& font) override;

 private:
  class NoOwnerData : public ListOwnerData {
   public:
    void GetCellText(int, int, std::string&) override {}
    bool IsLineChecked(int) override { return false; }
  };

  ListOwnerData& Data() { return data_ != nullptr ? *data_ : noData_; }
  void UpdateMetrics();
  void UpdateScrollbars();
  void SendListEvent(wxEventType type, int line, int column, const wxPoint& point);
  void SendSelectionEvent(const wxPoint& point);

  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftDoubleClick(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  void OnRightUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnWheel(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnFocus(wxFocusEvent& event);

  ListControlModel model_;
  ListColors colors_;
  ListOwnerData* data_ = nullptr;
  NoOwnerData noData_;
  wxImageList* headerImages_ = nullptr;
  int pressedHeader_ = -1;  // header column the left button went down on
  int dragColumn_ = -1;     // column whose divider is being dragged
  int dragStartX_ = 0;
  int dragStartWidth_ = 0;
};
