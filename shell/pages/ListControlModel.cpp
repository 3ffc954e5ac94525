/*
 * Holds the state of an owner-data list apart from its window: column attributes, the line count,
 * a per-line selection flag with a running selected count, the focus and anchor lines, and the
 * scroll positions (whole lines down, pixels across). Any change to columns, count, view size or
 * metrics re-clamps the scroll positions through ScrollToLine and ScrollToX, so they stay within
 * GetMaxTopLine and GetMaxScrollX. The rect methods and HitTest share ColumnLeft's running sum of
 * widths, shifted by scrollX_. Paint asks the ListOwnerData only for visible cells, draws texts
 * through DrawListCell, and returns check boxes and header images in `decorations` for the window
 * to draw.
 */
#include "shell/pages/ListControlModel.h"

#include <algorithm>
#include <cstdlib>

namespace {

using platform::Rect;

// Room the header keeps for an image beside its title.
constexpr int kHeaderImageRoom = ListControlModel::kCheckBoxSize + 4;

}  // namespace

void ListControlModel::InsertColumn(int column, const ListColumn& attributes) {
  // An out-of-range position is clamped, so -5 inserts first and any position past the end
  // appends; a negative width is stored as 0.
  column = std::clamp(column, 0, GetColumnCount());
  columns_.insert(columns_.begin() + column, attributes);
  columns_[column].width = std::max(0, attributes.width);
  ScrollToX(scrollX_);
}

void ListControlModel::DeleteAllColumns() {
  // With no columns the total width is 0, so only scroll position 0 is valid; the top line is left
  // as it is.
  columns_.clear();
  scrollX_ = 0;
}

void ListControlModel::SetColumnHeader(int column, std::string_view title, bool titleRight,
                                       int image, bool imageOnRight) {
  // at() throws std::out_of_range for a column that does not exist, unlike InsertColumn, which
  // clamps.
  ListColumn& header = columns_.at(column);
  header.title = title;
  header.titleRight = titleRight;
  header.image = image;
  header.imageOnRight = imageOnRight;
}

void ListControlModel::SetColumnWidth(int column, int width) {
  // Narrowing a column can lower GetMaxScrollX, so the horizontal scroll is clamped again.
  columns_.at(column).width = std::max(0, width);
  ScrollToX(scrollX_);
}

void ListControlModel::FitColumnWidth(platform::DrawingContext& dc, ListOwnerData& data,
                                      int column, const platform::FontSpec& font) {
  // The check-box column 0 and columns that do not exist keep their width.
  if (column <= 0 || column >= GetColumnCount()) return;
  const int last = std::min(count_, topLine_ + GetLinesPerPage() + 1);
  if (last <= topLine_) return;
  dc.SaveState();
  dc.SetFont(font);
  int widest = 0;
  for (int line = topLine_; line < last; ++line) {
    cellText_.clear();
    data.GetCellText(line, column, cellText_);
    std::string_view text = cellText_;
    // DrawListCell does not draw the "*" mark, so it is not measured.
    if (!text.empty() && text.front() == '*') text.remove_prefix(1);
    widest = std::max(widest, dc.GetTextExtent(text).width);
  }
  dc.RestoreState();
  // The cell's text inset (6 left, 4 right) and the fitting margin of 2.
  SetColumnWidth(column, widest + 12);
}

void ListControlModel::SetItemCount(int count) {
  // A negative count becomes 0; resize keeps the marks of the remaining lines and leaves added
  // lines unselected.
  count = std::max(0, count);
  const bool shrinks = count < count_;
  count_ = count;
  selected_.resize(count, false);
  if (shrinks) {
    // The count is redone only when lines were dropped, because growing adds only unselected
    // entries.
    selectedCount_ = static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
  }
  if (focusLine_ >= count) focusLine_ = -1;
  if (anchorLine_ >= count) anchorLine_ = -1;
  // The top line is clamped again to the new maximum.
  ScrollToLine(topLine_);
}

void ListControlModel::SetViewSize(int width, int height) {
  viewWidth_ = std::max(0, width);
  viewHeight_ = std::max(0, height);
  ScrollToLine(topLine_);
  // The page size and the visible width have both changed, so both scroll positions are clamped
  // again.
  ScrollToX(scrollX_);
}

void ListControlModel::SetMetrics(int headerHeight, int lineHeight) {
  headerHeight_ = std::max(0, headerHeight);
  // A line height of at least 1 keeps the division in GetLinesPerPage defined.
  lineHeight_ = std::max(1, lineHeight);
  ScrollToLine(topLine_);
}

int ListControlModel::GetTotalWidth() const {
  int total = 0;
  for (const ListColumn& column : columns_) total += column.width;
  return total;
}

int ListControlModel::GetLinesPerPage() const {
  return std::max(1, (viewHeight_ - headerHeight_) / lineHeight_);
}

// 25 lines with 10 per page gives a top line of at most 15, so the last page is full.
int ListControlModel::GetMaxTopLine() const { return std::max(0, count_ - GetLinesPerPage()); }

int ListControlModel::GetMaxScrollX() const { return std::max(0, GetTotalWidth() - viewWidth_); }

bool ListControlModel::ScrollToLine(int topLine) {
  const int clamped = std::clamp(topLine, 0, GetMaxTopLine());
  const bool moved = clamped != topLine_;
  topLine_ = clamped;
  return moved;
}

bool ListControlModel::ScrollToX(int x) {
  const int clamped = std::clamp(x, 0, GetMaxScrollX());
  const bool moved = clamped != scrollX_;
  scrollX_ = clamped;
  return moved;
}

bool ListControlModel::EnsureVisible(int line) {
  // A line outside the list leaves the view where it is.
  if (line < 0 || line >= count_) return false;
  if (line < topLine_) return ScrollToLine(line);
  if (line >= topLine_ + GetLinesPerPage()) return ScrollToLine(line - GetLinesPerPage() + 1);
  return false;
}

int ListControlModel::ColumnLeft(int column) const {
  int left = 0;
  for (int c = 0; c < column; ++c) left += columns_[c].width;
  return left;
}

Rect ListControlModel::GetLineRect(int line) const {
  // Lines above the top line get a negative top; the rect spans all columns, shifted by the
  // horizontal scroll.
  const int top = headerHeight_ + (line - topLine_) * lineHeight_;
  return Rect{-scrollX_, top, GetTotalWidth() - scrollX_, top + lineHeight_};
}

Rect ListControlModel::GetCellRect(int line, int column) const {
  const Rect lineRect = GetLineRect(line);
  const int left = ColumnLeft(column) - scrollX_;
  return Rect{left, lineRect.top, left + columns_.at(column).width, lineRect.bottom};
}

Rect ListControlModel::GetHeaderRect(int column) const {
  const int left = ColumnLeft(column) - scrollX_;
  return Rect{left, 0, left + columns_.at(column).width, headerHeight_};
}

Rect ListControlModel::GetCheckBoxRect(int line) const {
  const Rect cell = GetCellRect(line, 0);
  // The box sits 4 pixels into column 0 and is centred vertically: a line of 18 and a box of 16
  // give an offset of 1.
  const int top = cell.top + (lineHeight_ - kCheckBoxSize) / 2;
  return Rect{cell.left + 4, top, cell.left + 4 + kCheckBoxSize, top + kCheckBoxSize};
}

ListControlModel::Hit ListControlModel::HitTest(platform::Point point) const {
  Hit hit;
  // Points outside the view hit nothing.
  if (point.x < 0 || point.y < 0 || point.x >= viewWidth_ || point.y >= viewHeight_) return hit;
  const int x = point.x + scrollX_;
  int column = -1;
  // Columns are found in unscrolled coordinates; a column of width 0 never contains x.
  for (int c = 0, left = 0; c < GetColumnCount(); left += columns_[c].width, ++c) {
    if (x >= left && x < left + columns_[c].width) column = c;
  }
  if (point.y < headerHeight_) {
    // The nearest divider within reach; of dividers at the same place the later one, so that
    // a column of width 0 can be pulled open again.
    int nearest = -1;
    // The distance starts just past kDividerReach, so only dividers within reach count; with `<=`,
    // a later divider at the same spot wins. Widths 100 and 0 put both dividers at 100, and x =
    // 102 picks column 1.
    int distance = kDividerReach + 1;
    for (int c = 0, right = 0; c < GetColumnCount(); ++c) {
      right += columns_[c].width;
      if (std::abs(x - right) <= distance) {
        nearest = c;
        distance = std::abs(x - right);
      }
    }
    // Near a divider, the resize grip takes precedence over the header title.
    if (nearest >= 0) {
      hit.area = Hit::Area::Divider;
      hit.column = nearest;
    } else if (column >= 0) {
      hit.area = Hit::Area::Header;
      hit.column = column;
    }
    return hit;
  }
  const int line = topLine_ + (point.y - headerHeight_) / lineHeight_;
  if (line >= count_ || column < 0) return hit;
  hit.line = line;
  hit.column = column;
  const Rect box = GetCheckBoxRect(line);
  // Only the box's x range is tested, so the whole line height next to the box counts as the check
  // box.
  hit.area = column == 0 && point.x >= box.left && point.x < box.right ? Hit::Area::CheckBox
                                                                      : Hit::Area::Line;
  return hit;
}

bool ListControlModel::IsSelected(int line) const {
  return line >= 0 && line < count_ && selected_[line];
}

int ListControlModel::GetNextSelected(int after) const {
  for (int line = std::max(after + 1, 0); line < count_; ++line) {
    if (selected_[line]) return line;
  }
  return -1;
}

void ListControlModel::SetSelected(int line, bool selected) {
  // Setting a line to the mark it already has does nothing, which keeps selectedCount_ exact.
  if (line < 0 || line >= count_ || selected_[line] == selected) return;
  selected_[line] = selected;
  selectedCount_ += selected ? 1 : -1;
}

void ListControlModel::ClearSelection() {
  if (selectedCount_ == 0) return;
  std::fill(selected_.begin(), selected_.end(), false);
  selectedCount_ = 0;
}

void ListControlModel::SetFocusLine(int line) {
  // The anchor follows the focus; a line outside the list clears both.
  focusLine_ = line >= 0 && line < count_ ? line : -1;
  anchorLine_ = focusLine_;
}

// Needs count_ > 0 (MoveFocus checks this before calling), since the upper bound would otherwise
// be -1.
int ListControlModel::ClampLine(int line) const { return std::clamp(line, 0, count_ - 1); }

void ListControlModel::SelectRange(int from, int to) {
  ClearSelection();
  const int first = std::min(from, to);
  const int last = std::max(from, to);
  // The range is inclusive, and both ends must lie within the list.
  std::fill(selected_.begin() + first, selected_.begin() + last + 1, true);
  // The count is set directly because ClearSelection has just left every line unselected.
  selectedCount_ = last - first + 1;
}

bool ListControlModel::ClickLine(int line, bool shift, bool control) {
  if (line < 0 || line >= count_) return false;
  if (shift) {
    // Shift with no anchor uses the clicked line as its own anchor; the anchor then stays put, so
    // later Shift clicks span from the same line.
    if (anchorLine_ < 0) anchorLine_ = line;
    const int first = std::min(anchorLine_, line);
    const int last = std::max(anchorLine_, line);
    if (control) {
      // Shift with Control adds the range to the selection; plain Shift replaces the selection
      // with it.
      for (int l = first; l <= last; ++l) SetSelected(l, true);
    } else {
      SelectRange(first, last);
    }
    focusLine_ = line;
    return true;
  }
  focusLine_ = anchorLine_ = line;
  if (control) {
    SetSelected(line, !selected_[line]);
    return true;
  }
  // Clicking the only selected line reports no change.
  if (selectedCount_ == 1 && selected_[line]) return false;
  ClearSelection();
  SetSelected(line, true);
  return true;
}

bool ListControlModel::ClickNowhere(bool control) {
  // A Control click on empty space keeps the selection.
  if (control || selectedCount_ == 0) return false;
  ClearSelection();
  return true;
}

bool ListControlModel::RightClickLine(int line) {
  if (line < 0 || line >= count_) return false;
  // Focus and anchor move even when the selection stays as it is.
  focusLine_ = anchorLine_ = line;
  if (selected_[line]) return false;
  ClearSelection();
  SetSelected(line, true);
  return true;
}

bool ListControlModel::MoveFocus(int line, bool shift, bool control) {
  if (count_ == 0) return false;
  // Out-of-range targets land on the first or last line, so moves past either end stop there.
  line = ClampLine(line);
  EnsureVisible(line);
  // Control alone moves the focus but not the anchor, and the selection does not change; Control
  // with Shift selects a range like plain Shift.
  if (control && !shift) {
    focusLine_ = line;
    return false;
  }
  return ClickLine(line, shift, false);
}

void ListControlModel::Paint(platform::DrawingContext& dc, ListOwnerData& data,
                             const ListColors& colors, const platform::FontSpec& font,
                             bool hasFocus, std::vector<ListDecoration>& decorations) const {
  dc.SaveState();
  dc.SetFont(font);
  PaintHeader(dc, colors, decorations);

  dc.FillSolidRect({0, headerHeight_, viewWidth_, viewHeight_}, colors.back);
  const int bodyHeight = std::max(0, viewHeight_ - headerHeight_);
  // Rounds up so a partly visible last line is drawn: a body of 190 with lines of 18 gives 11
  // lines.
  const int visibleLines = (bodyHeight + lineHeight_ - 1) / lineHeight_;
  const int lastLine = std::min(count_, topLine_ + visibleLines);
  const int columnCount = GetColumnCount();
  for (int line = topLine_; line < lastLine; ++line) {
    const bool selected = selected_[line];
    for (int column = 0; column < columnCount; ++column) {
      const Rect cell = GetCellRect(line, column);
      // Cells out of sight, or of width 0, are neither asked for nor drawn.
      if (cell.Width() <= 0 || cell.right <= 0 || cell.left >= viewWidth_) continue;
      if (column == 0) {
        // Column 0 gets only its background here; its check box goes out as a decoration.
        dc.FillSolidRect(cell, selected ? colors.highlight : colors.back);
        decorations.push_back({ListDecoration::Kind::CheckBox, GetCheckBoxRect(line),
                               data.IsLineChecked(line), -1});
        continue;
      }
      cellText_.clear();
      data.GetCellText(line, column, cellText_);
      DrawListCell(dc, cell, cellText_, selected, IsRightAlignedColumn(columnCount, column),
                   colors);
    }
  }

  // Grid lines over the whole body, lines or not.
  const int right = GetTotalWidth() - scrollX_;
  // A grid line on the last pixel of each line slot, down to the bottom of the view, ending at the
  // right edge of the last column.
  for (int y = headerHeight_ + lineHeight_ - 1; y < viewHeight_; y += lineHeight_) {
    dc.FillSolidRect({0, y, std::min(right, viewWidth_), y + 1}, colors.grid);
  }
  for (int column = 0, x = -scrollX_; column < columnCount; ++column) {
    x += columns_[column].width;
    // A vertical line on the last pixel of each column, drawn only when that pixel is inside the
    // view.
    if (x > 0 && x <= viewWidth_) dc.FillSolidRect({x - 1, headerHeight_, x, viewHeight_}, colors.grid);
  }

  // The dotted focus frame is drawn only while the window has focus and the focus line is on
  // screen.
  if (hasFocus && focusLine_ >= topLine_ && focusLine_ < lastLine) {
    dc.SetPen(colors.text, 1, platform::PenStyle::Dot);
    dc.SetNullBrush();
    dc.Rectangle(GetLineRect(focusLine_));
  }
  dc.RestoreState();
}

void ListControlModel::PaintHeader(platform::DrawingContext& dc, const ListColors& colors,
                                   std::vector<ListDecoration>& decorations) const {
  dc.FillSolidRect({0, 0, viewWidth_, headerHeight_}, colors.face);
  dc.SetTextColor(colors.faceText);
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  for (int column = 0; column < GetColumnCount(); ++column) {
    const ListColumn& header = columns_[column];
    const Rect item = GetHeaderRect(column);
    if (item.Width() <= 0 || item.right <= 0 || item.left >= viewWidth_) continue;
    // The same inset as the cell texts: 6 on the left, 4 on the right.
    Rect titleRect{item.left + 6, item.top, item.right - 4, item.bottom};
    const int imageTop = item.top + (headerHeight_ - kCheckBoxSize) / 2;
    if (header.image >= 0 && !header.imageOnRight) {
      decorations.push_back({ListDecoration::Kind::HeaderImage,
                             {item.left + 4, imageTop, item.left + 4 + kCheckBoxSize,
                              imageTop + kCheckBoxSize},
                             false, header.image});
      // An image on the left moves the title right by the image's room.
      titleRect.left = item.left + 4 + kHeaderImageRoom;
    }
    // An image on the right takes its room from the title's width before the title is cut to fit.
    if (header.image >= 0 && header.imageOnRight) titleRect.right -= kHeaderImageRoom;
    // A blank title (the check-box column's) draws nothing, not even the "..." of a cut text.
    const bool blank = header.title.find_first_not_of(' ') == std::string::npos;
    const std::string title =
        blank ? std::string() : FitTextToColumn(dc, header.title, titleRect.Width(), 2);
    if (!blank) {
      dc.DrawText(titleRect, title,
                  (header.titleRight ? platform::FORMAT_RIGHT : platform::FORMAT_LEFT) |
                      platform::FORMAT_VCENTER);
    }
    if (header.image >= 0 && header.imageOnRight) {
      // The image follows the title.
      const int titleEnd = header.titleRight
                               ? titleRect.right
                               : titleRect.left + dc.GetTextExtent(title).width;
      // The image is 4 pixels after the title's end but never closer to the right edge than its
      // own room.
      const int left = std::min(titleEnd + 4, item.right - kHeaderImageRoom);
      decorations.push_back({ListDecoration::Kind::HeaderImage,
                             {left, imageTop, left + kCheckBoxSize, imageTop + kCheckBoxSize},
                             false, header.image});
    }
    // A divider shadow on each column's last pixel, 2 pixels short at the top and bottom.
    dc.FillSolidRect({item.right - 1, item.top + 2, item.right, item.bottom - 2}, colors.shadow);
  }
  dc.FillSolidRect({0, headerHeight_ - 1, viewWidth_, headerHeight_}, colors.shadow);
}
