/*
 * Implements a report list that draws itself, with a ListControlModel behind it that holds the
 * columns, line metrics, scroll offsets, selection and focus and does the hit testing and cell
 * painting. Each wx event handler turns the mouse, key or scroll input into a model call. When the
 * model reports a change, the handler resyncs the scrollbars from the model, repaints, and tells
 * the parent what the user did through SendListEvent. Cell texts and check marks come from Data(),
 * which falls back to an empty NoOwnerData until SetOwnerData supplies an owner. Painting has two
 * passes: the model draws the cells and returns decorations, and the native renderer then draws
 * check boxes and header images over them. Create must succeed before any other member is used;
 * the two-argument constructor calls it at once.
 */
#include "shell/pages/CListCtrlEx.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "platform/wx_DrawingContext.h"
#include "shell/controls/control_font.h"

namespace {

using Area = ListControlModel::Hit::Area;

// Converts a toolkit system colour to a platform colour from its red, green and blue parts only.
platform::Color SystemColor(wxSystemColour index) {
  const wxColour colour = wxSystemSettings::GetColour(index);
  return platform::MakeColor(colour.Red(), colour.Green(), colour.Blue());
}

// The colours are read only in Create; the grid uses the same button-face colour as the header
// face.
ListColors SystemListColors() {
  ListColors colors;
  colors.text = SystemColor(wxSYS_COLOUR_WINDOWTEXT);
  colors.back = SystemColor(wxSYS_COLOUR_WINDOW);
  colors.highlightText = SystemColor(wxSYS_COLOUR_HIGHLIGHTTEXT);
  colors.highlight = SystemColor(wxSYS_COLOUR_HIGHLIGHT);
  colors.face = SystemColor(wxSYS_COLOUR_BTNFACE);
  colors.faceText = SystemColor(wxSYS_COLOUR_BTNTEXT);
  colors.shadow = SystemColor(wxSYS_COLOUR_BTNSHADOW);
  colors.grid = SystemColor(wxSYS_COLOUR_BTNFACE);
  return colors;
}

platform::Point PointOf(const wxPoint& point) { return {point.x, point.y}; }

// Lines moved by one notch of the wheel.
constexpr int kWheelLines = 3;
// Pixels moved by one horizontal step.
constexpr int kHorizontalStep = 20;

}  // namespace

// Builds the native window at once through Create.
CListCtrlEx::CListCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& position,
                         const wxSize& size) {
  Create(parent, id, position, size);
}

bool CListCtrlEx::Create(wxWindow* parent, wxWindowID id, const wxPoint& position,
                         const wxSize& size) {
  // This is set before the native window exists, so wx never erases the background and OnPaint's
  // buffered DC alone draws the client area.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // wxWANTS_CHARS keeps arrows, Enter and the other keys of OnKeyDown from being used up by dialog
  // navigation.
  if (!wxWindow::Create(parent, id, position, size,
                        wxVSCROLL | wxHSCROLL | wxWANTS_CHARS | wxBORDER_SUNKEN)) {
    return false;
  }
  // Colours, metrics and view size go into the model before any handler is bound, so the first
  // paint and the first UpdateScrollbars see real values.
  colors_ = SystemListColors();
  UpdateMetrics();
  const wxSize client = GetClientSize();
  model_.SetViewSize(client.GetWidth(), client.GetHeight());

  Bind(wxEVT_PAINT, &CListCtrlEx::OnPaint, this);
  Bind(wxEVT_SIZE, &CListCtrlEx::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &CListCtrlEx::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CListCtrlEx::OnLeftDoubleClick, this);
  Bind(wxEVT_LEFT_UP, &CListCtrlEx::OnLeftUp, this);
  Bind(wxEVT_RIGHT_DOWN, &CListCtrlEx::OnRightDown, this);
  Bind(wxEVT_RIGHT_UP, &CListCtrlEx::OnRightUp, this);
  Bind(wxEVT_MOTION, &CListCtrlEx::OnMotion, this);
  Bind(wxEVT_MOUSEWHEEL, &CListCtrlEx::OnWheel, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CListCtrlEx::OnCaptureLost, this);
  Bind(wxEVT_KEY_DOWN, &CListCtrlEx::OnKeyDown, this);
  // Every kind of window scroll event goes to OnScroll, which tells them apart by type.
  Bind(wxEVT_SCROLLWIN_TOP, &CListCtrlEx::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_BOTTOM, &CListCtrlEx::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_LINEUP, &CListCtrlEx::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_LINEDOWN, &CListCtrlEx::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_PAGEUP, &CListCtrlEx::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CListCtrlEx::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CListCtrlEx::OnScroll, this);
  Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CListCtrlEx::OnScroll, this);
  Bind(wxEVT_SET_FOCUS, &CListCtrlEx::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &CListCtrlEx::OnFocus, this);
  UpdateScrollbars();
  return true;
}

// Passing nullptr makes Data() fall back to the empty owner, so every cell then draws blank and
// unchecked.
void CListCtrlEx::SetOwnerData(ListOwnerData* data) {
  data_ = data;
  Refresh();
}

void CListCtrlEx::SetHeaderImageList(wxImageList* images) {
  headerImages_ = images;
  Refresh();
}

// A format of 1 gives a right-aligned title; any other value gives a left-aligned one.
void CListCtrlEx::InsertColumn(int column, std::string_view title, int format, int width) {
  ListColumn attributes;
  attributes.title = title;
  attributes.titleRight = format == 1;
  attributes.width = width;
  model_.InsertColumn(column, attributes);
  UpdateScrollbars();
  Refresh();
}

void CListCtrlEx::DeleteAllColumns() {
  model_.DeleteAllColumns();
  UpdateScrollbars();
  Refresh();
}

void CListCtrlEx::SetColumnWidth(int column, int width) {
  model_.SetColumnWidth(column, width);
  UpdateScrollbars();
  Refresh();
}

void CListCtrlEx::SetColumnHeader(int column, std::string_view title, bool titleRight, int image,
                                  bool imageOnRight) {
  model_.SetColumnHeader(column, title, titleRight, image, imageOnRight);
  // Only the header band is repainted, because a title or image change moves no column and so
  // needs no scrollbar update.
  RefreshRect(wxRect(0, 0, GetClientSize().GetWidth(), model_.GetHeaderHeight()));
}

void CListCtrlEx::SetItemCount(int count) {
  model_.SetItemCount(count);
  UpdateScrollbars();
  Refresh();
}

// The whole client width of the line's band is invalidated, whatever the horizontal scroll offset.
void CListCtrlEx::RefreshLine(int line) {
  const platform::Rect rect = model_.GetLineRect(line);
  RefreshRect(wxRect(0, rect.top, GetClientSize().GetWidth(), rect.Height()));
}

void CListCtrlEx::SetSelected(int line, bool selected) {
  model_.SetSelected(line, selected);
  RefreshLine(line);
}

// Both the old and the new focus line are repainted so the focus frame moves; -1 on either side is
// skipped.
void CListCtrlEx::SetFocusLine(int line) {
  const int old = model_.GetFocusLine();
  model_.SetFocusLine(line);
  if (old >= 0) RefreshLine(old);
  if (line >= 0) RefreshLine(line);
}

// Scrollbars and the full repaint are updated only when the model says it actually scrolled.
void CListCtrlEx::EnsureVisible(int line) {
  if (model_.EnsureVisible(line)) {
    UpdateScrollbars();
    Refresh();
  }
}

void CListCtrlEx::ScrollToLine(int topLine) {
  if (model_.ScrollToLine(topLine)) {
    UpdateScrollbars();
    Refresh();
  }
}

bool CListCtrlEx::SetFont(const wxFont& font) {
  if (!wxWindow::SetFont(font)) return false;
  UpdateMetrics();
  UpdateScrollbars();
  Refresh();
  return true;
}

// "Ag" is measured so the height covers both a tall capital and a descender. For example, a text
// height of 16 gives a first value of 24 and a line height of max(20, kCheckBoxSize + 2).
void CListCtrlEx::UpdateMetrics() {
  wxClientDC clientDc(this);
  platform::WxDrawingContext dc(clientDc);
  dc.SetFont(FontSpecOf(GetFont()));
  const int textHeight = dc.GetTextExtent("Ag").height;
  // A line is as high as its text or its check box, whichever needs more.
  model_.SetMetrics(textHeight + 8, std::max(textHeight + 4, ListControlModel::kCheckBoxSize + 2));
}

void CListCtrlEx::UpdateScrollbars() {
  SetScrollbar(wxVERTICAL, model_.GetTopLine(), model_.GetLinesPerPage(), model_.GetItemCount());
  SetScrollbar(wxHORIZONTAL, model_.GetScrollX(), model_.GetViewWidth(), model_.GetTotalWidth());
}

// wxListEvent is a command event, so after this window's own handlers it travels up to the parent.
void CListCtrlEx::SendListEvent(wxEventType type, int line, int column, const wxPoint& point) {
  wxListEvent event(type, GetId());
  event.SetEventObject(this);
  event.SetIndex(line);
  event.SetColumn(column);
  event.SetPoint(point);
  ProcessWindowEvent(event);
}

// A selection event carries the focus line, which is not necessarily the only selected line.
void CListCtrlEx::SendSelectionEvent(const wxPoint& point) {
  if (model_.GetSelectedCount() > 0) {
    SendListEvent(wxEVT_LIST_ITEM_SELECTED, model_.GetFocusLine(), -1, point);
  } else {
    SendListEvent(wxEVT_LIST_ITEM_DESELECTED, -1, -1, point);
  }
}

// The drawing-context wrapper is scoped so it finishes with paintDc before the native renderer
// draws onto the same DC.
void CListCtrlEx::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC paintDc(this);
  std::vector<ListDecoration> decorations;
  {
    platform::WxDrawingContext dc(paintDc);
    model_.Paint(dc, Data(), colors_, FontSpecOf(GetFont()), HasFocus(), decorations);
  }
  // What only the toolkit draws comes last, over the finished cells.
  wxRendererNative& renderer = wxRendererNative::Get();
  const wxSize boxSize = renderer.GetCheckBoxSize(this);
  for (const ListDecoration& decoration : decorations) {
    const wxRect area(decoration.rect.left, decoration.rect.top, decoration.rect.Width(),
                      decoration.rect.Height());
    if (decoration.kind == ListDecoration::Kind::CheckBox) {
      // The native box is centred in the model's cell. For example, a 20 x 20 area with a 13 x 13
      // box puts it 3 pixels in from the left and top, since (20 - 13) / 2 truncates to 3.
      const wxRect box(area.GetLeft() + (area.GetWidth() - boxSize.GetWidth()) / 2,
                       area.GetTop() + (area.GetHeight() - boxSize.GetHeight()) / 2,
                       boxSize.GetWidth(), boxSize.GetHeight());
      renderer.DrawCheckBox(this, paintDc, box, decoration.checked ? int(wxCONTROL_CHECKED) : 0);
    } else if (headerImages_ != nullptr && decoration.image < headerImages_->GetImageCount()) {
      headerImages_->Draw(decoration.image, paintDc, area.GetLeft(), area.GetTop(),
                          wxIMAGELIST_DRAW_TRANSPARENT);
    }
  }
}

// Skip lets the default size handling run after the model and scrollbars have been resized.
void CListCtrlEx::OnSize(wxSizeEvent& event) {
  const wxSize client = GetClientSize();
  model_.SetViewSize(client.GetWidth(), client.GetHeight());
  UpdateScrollbars();
  Refresh();
  event.Skip();
}

void CListCtrlEx::OnLeftDown(wxMouseEvent& event) {
  // The list takes the keyboard focus first so later keys reach OnKeyDown.
  SetFocus();
  const wxPoint point = event.GetPosition();
  const ListControlModel::Hit hit = model_.HitTest(PointOf(point));
  switch (hit.area) {
    case Area::Divider:
      // The check-box column and the one after it keep their widths.
      if (!ListControlModel::IsResizableColumn(hit.column)) break;
      // A divider drag records the starting x and width, and captures the mouse so motion and
      // release still arrive outside the window.
      dragColumn_ = hit.column;
      dragStartX_ = point.x;
      dragStartWidth_ = model_.GetColumnWidth(hit.column);
      if (!HasCapture()) CaptureMouse();
      break;
    case Area::Header:
      pressedHeader_ = hit.column;
      break;
    case Area::CheckBox:
      // Only the event is sent: the event type follows the owner's current mark, and the owner
      // changes the mark itself.
      SendListEvent(Data().IsLineChecked(hit.line) ? wxEVT_LIST_ITEM_UNCHECKED
                                                   : wxEVT_LIST_ITEM_CHECKED,
                    hit.line, hit.column, point);
      break;
    case Area::Line:
      // The whole list is repainted on every line click, even when ClickLine reports no selection
      // change.
      Refresh();
      if (model_.ClickLine(hit.line, event.ShiftDown(), event.ControlDown())) {
        SendSelectionEvent(point);
      }
      break;
    case Area::Nowhere:
      // Clicks in the header band right of the last column are ignored, so only empty space below
      // the header can clear the selection.
      if (point.y >= model_.GetHeaderHeight() && model_.ClickNowhere(event.ControlDown())) {
        Refresh();
        SendSelectionEvent(point);
      }
      break;
  }
}

void CListCtrlEx::OnLeftDoubleClick(wxMouseEvent& event) {
  const wxPoint point = event.GetPosition();
  const ListControlModel::Hit hit = model_.HitTest(PointOf(point));
  switch (hit.area) {
    case Area::Divider:
      if (!ListControlModel::IsResizableColumn(hit.column)) break;
      {
        // A client DC is made only for measuring, so FitColumnWidth can size the column to its
        // widest text in the current font.
        wxClientDC clientDc(this);
        platform::WxDrawingContext dc(clientDc);
        model_.FitColumnWidth(dc, Data(), hit.column, FontSpecOf(GetFont()));
      }
      UpdateScrollbars();
      Refresh();
      break;
    case Area::Header:
      // The second click of a double click on a header is a click of its own.
      pressedHeader_ = hit.column;
      break;
    case Area::Line:
    case Area::CheckBox:
      SendListEvent(wxEVT_LIST_ITEM_ACTIVATED, hit.line, hit.column, point);
      break;
    case Area::Nowhere:
      break;
  }
}

// A divider drag ends here without any header click. Otherwise a column click is sent only when
// the button is released over the same header column it went down on.
void CListCtrlEx::OnLeftUp(wxMouseEvent& event) {
  if (dragColumn_ >= 0) {
    dragColumn_ = -1;
    if (HasCapture()) ReleaseMouse();
    return;
  }
  const int pressed = pressedHeader_;
  pressedHeader_ = -1;
  const ListControlModel::Hit hit = model_.HitTest(PointOf(event.GetPosition()));
  if (pressed >= 0 && hit.area == Area::Header && hit.column == pressed) {
    SendListEvent(wxEVT_LIST_COL_CLICK, -1, pressed, event.GetPosition());
  }
}

void CListCtrlEx::OnRightDown(wxMouseEvent& event) {
  SetFocus();
  const ListControlModel::Hit hit = model_.HitTest(PointOf(event.GetPosition()));
  // A right click selects through the model only on a line or its check box; empty space leaves
  // the selection as it is.
  if ((hit.area == Area::Line || hit.area == Area::CheckBox) && model_.RightClickLine(hit.line)) {
    Refresh();
    SendSelectionEvent(event.GetPosition());
  }
}

void CListCtrlEx::OnRightUp(wxMouseEvent& event) {
  const wxPoint point = event.GetPosition();
  const ListControlModel::Hit hit = model_.HitTest(PointOf(point));
  // The header band is found by y; a right click there that is not over a header or divider
  // reports column -1.
  if (point.y >= 0 && point.y < model_.GetHeaderHeight()) {
    const int column = hit.area == Area::Header || hit.area == Area::Divider ? hit.column : -1;
    SendListEvent(wxEVT_LIST_COL_RIGHT_CLICK, -1, column, point);
  } else {
    SendListEvent(wxEVT_LIST_ITEM_RIGHT_CLICK, hit.line, hit.column, point);
  }
}

void CListCtrlEx::OnMotion(wxMouseEvent& event) {
  const wxPoint point = event.GetPosition();
  if (dragColumn_ >= 0) {
    // The new width is the start width plus the mouse movement. For example, a width of 100
    // grabbed at x 250 and dragged to x 230 becomes 80.
    model_.SetColumnWidth(dragColumn_, dragStartWidth_ + point.x - dragStartX_);
    UpdateScrollbars();
    Refresh();
    return;
  }
  const ListControlModel::Hit hit = model_.HitTest(PointOf(point));
  const bool onDivider =
      hit.area == Area::Divider && ListControlModel::IsResizableColumn(hit.column);
  // The sizing cursor shows only over dividers the user may drag; elsewhere the default cursor
  // comes back.
  SetCursor(onDivider ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
}

void CListCtrlEx::OnWheel(wxMouseEvent& event) {
  if (event.GetWheelRotation() == 0 || event.GetWheelDelta() == 0) return;
  // Integer division drops rotations smaller than one wheel delta. For example, a rotation of 240
  // with a delta of 120 gives 2 notches, which moves the top line up by 6.
  const int notches = event.GetWheelRotation() / event.GetWheelDelta();
  if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
    if (model_.ScrollToX(model_.GetScrollX() + notches * kHorizontalStep)) {
      UpdateScrollbars();
      Refresh();
    }
    return;
  }
  ScrollToLine(model_.GetTopLine() - notches * kWheelLines);
}

// Losing the capture ends any divider drag so later motion no longer resizes.
void CListCtrlEx::OnCaptureLost(wxMouseCaptureLostEvent&) { dragColumn_ = -1; }

void CListCtrlEx::OnKeyDown(wxKeyEvent& event) {
  const int focus = std::max(model_.GetFocusLine(), 0);
  const int page = model_.GetLinesPerPage();
  int target = -1;
  switch (event.GetKeyCode()) {
    case WXK_UP:
      target = model_.GetFocusLine() < 0 ? 0 : focus - 1;
      break;
    case WXK_DOWN:
      target = model_.GetFocusLine() < 0 ? 0 : focus + 1;
      break;
    case WXK_PAGEUP:
      // A page move keeps one line of overlap. For example, focus 50 with 20 lines per page gives
      // PageDown 69 and PageUp 31.
      target = focus - page + 1;
      break;
    case WXK_PAGEDOWN:
      target = focus + page - 1;
      break;
    case WXK_HOME:
      target = 0;
      break;
    case WXK_END:
      target = model_.GetItemCount() - 1;
      break;
    case WXK_LEFT:
    case WXK_RIGHT: {
      const int step = event.GetKeyCode() == WXK_LEFT ? -kHorizontalStep : kHorizontalStep;
      if (model_.ScrollToX(model_.GetScrollX() + step)) {
        UpdateScrollbars();
        Refresh();
      }
      return;
    }
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      if (model_.GetFocusLine() >= 0) {
        SendListEvent(wxEVT_LIST_ITEM_ACTIVATED, model_.GetFocusLine(), -1, wxPoint());
      }
      return;
    default:
      event.Skip();
      return;
  }
  // On an empty list the move is dropped after the key has been handled.
  if (model_.GetItemCount() == 0) return;
  const bool changed = model_.MoveFocus(target, event.ShiftDown(), event.ControlDown());
  // Scrollbars and the repaint follow every move, because MoveFocus may scroll even when the
  // selection stays the same.
  UpdateScrollbars();
  Refresh();
  if (changed) SendSelectionEvent(wxPoint());
}

void CListCtrlEx::OnScroll(wxScrollWinEvent& event) {
  const bool vertical = event.GetOrientation() == wxVERTICAL;
  const int position = vertical ? model_.GetTopLine() : model_.GetScrollX();
  const int line = vertical ? 1 : kHorizontalStep;
  const int page = vertical ? model_.GetLinesPerPage() : model_.GetViewWidth();
  const int last = vertical ? model_.GetMaxTopLine() : model_.GetMaxScrollX();
  const wxEventType type = event.GetEventType();
  int target = position;
  if (type == wxEVT_SCROLLWIN_TOP) {
    target = 0;
  } else if (type == wxEVT_SCROLLWIN_BOTTOM) {
    target = last;
  } else if (type == wxEVT_SCROLLWIN_LINEUP) {
    target = position - line;
  } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
    target = position + line;
  } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
    target = position - page;
  } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
    target = position + page;
  } else {
    // Thumb tracking and thumb release take the bar's own position directly.
    target = event.GetPosition();
  }
  const bool moved = vertical ? model_.ScrollToLine(target) : model_.ScrollToX(target);
  if (moved) {
    UpdateScrollbars();
    Refresh();
  }
}

void CListCtrlEx::OnFocus(wxFocusEvent& event) {
  // The focus frame comes and goes with the focus.
  Refresh();
  event.Skip();
}
