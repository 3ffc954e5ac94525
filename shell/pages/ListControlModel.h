#pragma once
// Everything a list of the program (CListCtrlEx) knows apart from its window: the columns and
// their header, the number of lines, which lines are selected and which has the focus, how far
// the list is scrolled, where a point lies, and the drawing of header, cells, check boxes and
// grid lines. Toolkit-free; the list window turns its events into calls on this.
//
// Coordinates are those of the list's client area: the header at the top, the lines below it.
// Lines are scrolled by whole lines, columns by pixels.
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"
#include "shell/pages/ListOwnerData.h"
#include "shell/pages/list_cell_drawing.h"

struct ListColumn {
  std::string title;  // cp932
  int width = 0;
  bool titleRight = false;    // header title right-aligned
  int image = -1;             // header image, -1 for none
  bool imageOnRight = false;  // image right of the title instead of left
};

// What the list window draws with the toolkit: a check box or a header image in `rect`.
struct ListDecoration {
  enum class Kind { CheckBox, HeaderImage };
  Kind kind = Kind::CheckBox;
  platform::Rect rect;
  bool checked = false;  // check box
  int image = -1;        // header image
  bool operator==(const ListDecoration&) const = default;
};

class ListControlModel {
 public:
  // Where a point of the client area lies.
  struct Hit {
    enum class Area { Nowhere, Header, Divider, Line, CheckBox };
    Area area = Area::Nowhere;
    int line = -1;    // Line, CheckBox
    int column = -1;  // Header, Divider (the column left of it), Line, CheckBox
    bool operator==(const Hit&) const = default;
  };

  static constexpr int kCheckBoxSize = 16;
  // How near the pointer must be to a divider to grab it.
  static constexpr int kDividerReach = 4;

  // Columns.
  void InsertColumn(int column, const ListColumn& attributes);
  void DeleteAllColumns();
  int GetColumnCount() const { return static_cast<int>(columns_.size()); }
  // Title, alignment and image of a column's header; its width stays.
  void SetColumnHeader(int column, std::string_view title, bool titleRight, int image,
                       bool imageOnRight);
  void SetColumnWidth(int column, int width);
  int GetColumnWidth(int column) const { return columns_.at(column).width; }
  // The user may resize every column but the check-box column and the one after it.
  static bool IsResizableColumn(int column) { return column >= 2; }
  // The widest visible cell text of `column` (without its "*" mark) with its margins; the
  // width stays when no line is visible.
  void FitColumnWidth(platform::DrawingContext& dc, ListOwnerData& data, int column,
                      const platform::FontSpec& font);

  // Lines. A smaller count drops the selection, focus and scrolling beyond it.
  void SetItemCount(int count);
  int GetItemCount() const { return count_; }

  // Geometry and scrolling.
  void SetViewSize(int width, int height);
  void SetMetrics(int headerHeight, int lineHeight);
  int GetHeaderHeight() const { return headerHeight_; }
  int GetLineHeight() const { return lineHeight_; }
  int GetViewWidth() const { return viewWidth_; }
  int GetTotalWidth() const;
  // Whole lines that fit below the header (at least 1).
  int GetLinesPerPage() const;
  int GetTopLine() const { return topLine_; }
  int GetMaxTopLine() const;
  int GetScrollX() const { return scrollX_; }
  int GetMaxScrollX() const;
  // Each returns true when the view moved.
  bool ScrollToLine(int topLine);
  bool ScrollToX(int x);
  bool EnsureVisible(int line);

  platform::Rect GetLineRect(int line) const;
  // Column 0's cell ends where column 1 begins.
  platform::Rect GetCellRect(int line, int column) const;
  platform::Rect GetHeaderRect(int column) const;
  platform::Rect GetCheckBoxRect(int line) const;
  Hit HitTest(platform::Point point) const;

  // Selection and focus.
  bool IsSelected(int line) const;
  int GetSelectedCount() const { return selectedCount_; }
  // The first selected line after `after` (-1 to start from the top); -1 when none.
  int GetNextSelected(int after) const;
  void SetSelected(int line, bool selected);
  void ClearSelection();
  int GetFocusLine() const { return focusLine_; }
  void SetFocusLine(int line);

  // What the user does to the selection; each returns true when the selection changed.
  // A click on a line: alone it selects only that line, with Control it toggles the line,
  // with Shift it selects from the anchor to the line.
  bool ClickLine(int line, bool shift, bool control);
  // A click below the last line clears the selection.
  bool ClickNowhere(bool control);
  // A right click on an unselected line selects only it; a selected one keeps the selection.
  bool RightClickLine(int line);
  // A move key puts the focus on `line` and selects like a click (Control moves the focus only).
  bool MoveFocus(int line, bool shift, bool control);

  // Draws the whole view: header, the visible lines (texts through DrawListCell), the grid and
  // the focus frame. Check boxes and header images are left to the caller in `decorations`.
  void Paint(platform::DrawingContext& dc, ListOwnerData& data, const ListColors& colors,
             const platform::FontSpec& font, bool hasFocus,
             std::vector<ListDecoration>& decorations) const;

 private:
  int ColumnLeft(int column) const;  // in list coordinates, before scrolling
  int ClampLine(int line) const;
  void SelectRange(int from, int to);
  void PaintHeader(platform::DrawingContext& dc, const ListColors& colors,
                   std::vector<ListDecoration>& decorations) const;

  std::vector<ListColumn> columns_;
  int count_ = 0;
  std::vector<bool> selected_;
  int selectedCount_ = 0;
  int focusLine_ = -1;
  int anchorLine_ = -1;
  int viewWidth_ = 0;
  int viewHeight_ = 0;
  int headerHeight_ = 20;
  int lineHeight_ = 18;
  int topLine_ = 0;
  int scrollX_ = 0;
  // One text buffer for every cell, so drawing a cell allocates nothing once it has grown.
  mutable std::string cellText_;
};
