/*
 * Builds the page's panel and its owner-data list, and turns the list's notifications into calls
 * on the page. It keeps the header images, titles, check-all mark and selection in step with the
 * store held through InnerTabModel. CreatePage sets the font and size before OnInitDialog makes
 * the list. InsertColumns and UpdateHeader read m_nViewMode, and RebuildColumns reruns them after
 * it changes. Other clicks become synchronous messages to the top-level window.
 */
#include "shell/pages/CDlgInnerTab.h"

#include <algorithm>
#include <cstdint>

#include <wx/dcclient.h>

#include "datastore/store/EViewMode.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_drawn_bitmap.h"
#include "resources/list_header_images.h"
#include "resources/string_table.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/controls/control_font.h"
#include "shell/dialogs/dialog_units.h"
#include "shell/pages/list_columns.h"
#include "shell/app/window_messages.h"

namespace {

// The list's id in the page, as the page's layout numbers it.
constexpr int kListId = 901;
// Room left below the list.
constexpr int kListBottomMargin = 5;
// The page's size in dialog units before its parent first sizes it.
constexpr int kPageWidth = 208;
constexpr int kPageHeight = 141;

// Only the red, green and blue channels are carried over, so the result is an opaque wxColour.
wxColour ToColour(platform::Color color) {
  return wxColour(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

}  // namespace

CDlgInnerTab::CDlgInnerTab(wxWindow* parent) : m_pParentWnd(parent) {}

bool CDlgInnerTab::CreatePage() {
  if (!wxPanel::Create(m_pParentWnd, wxID_ANY)) return false;
  // The font is set first because ConvertDialogToPixels below and the list's font both follow it.
  SetFont(DialogFont("ＭＳ Ｐゴシック", 9));
  // A list born at the default 20 x 20 would get scroll bars too small for their own parts.
  SetClientSize(ConvertDialogToPixels(wxSize(kPageWidth, kPageHeight)));
  // OnInitDialog sizes the list from GetClientSize, so it must run after the size above is set.
  OnInitDialog();
  return true;
}

void CDlgInnerTab::OnInitDialog() {
  m_imlHeader.Create(kHeaderImageSize, kHeaderImageSize, true, HEADER_IMAGE_COUNT);
  for (int image = 0; image < HEADER_IMAGE_COUNT; ++image) {
    const wxBitmap bitmap = platform::DrawnBitmap(
        {kHeaderImageSize, kHeaderImageSize},
        [image](platform::DrawingContext& dc) { DrawListHeaderImage(dc, image); });
    m_imlHeader.Add(bitmap, ToColour(kHeaderImageMask));
  }

  const wxSize client = GetClientSize();
  // The list fills the panel less kListBottomMargin, clamped at zero. A client of 300 by 200 gives
  // 300 by 195; a client 3 high gives height 0.
  m_list = new CListCtrlEx(this, kListId, wxPoint(0, 0),
                           wxSize(client.GetWidth(), std::max(client.GetHeight() - kListBottomMargin, 0)));
  m_list->SetFont(GetFont());
  m_list->SetOwnerData(this);
  // Checking and unchecking both lead to the same toggle call.
  m_list->Bind(wxEVT_LIST_ITEM_CHECKED, [this](wxListEvent& event) { OnListClick(event.GetIndex()); });
  m_list->Bind(wxEVT_LIST_ITEM_UNCHECKED,
               [this](wxListEvent& event) { OnListClick(event.GetIndex()); });
  m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) {
    OnColumnClick(event.GetColumn(), m_list->ClientToScreen(event.GetPoint()));
  });
  m_list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [this](wxListEvent& event) {
    OnListRightClick(m_list->ClientToScreen(event.GetPoint()));
  });
  m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { NotifyFrame(); });
  m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { NotifyFrame(); });
  Bind(wxEVT_SIZE, &CDlgInnerTab::OnSize, this);

  // Every new page starts in the facility view; InsertColumns below reads this mode.
  m_nViewMode = VIEWMODE_JIGYOSYO;
  InsertColumns();
  // The image list is attached after the columns exist, before UpdateHeader puts sort images on
  // them.
  m_list->SetHeaderImageList(&m_imlHeader);
  UpdateHeader();
}

void CDlgInnerTab::InsertColumns() {
  // Before a load the data year is unknown: the frame hides 法人番号 once it knows the year.
  const bool hideCorporateNumber = m_data.GetDataYear() != 0 && !IsNewFormatData();
  // The widths were made for another font: they grow as much as ours draws wider.
  wxClientDC clientDc(m_list);
  platform::WxDrawingContext dc(clientDc);
  const double widthRatio = ColumnWidthRatio(dc, FontSpecOf(m_list->GetFont()));
  const std::vector<ListColumnText> columns =
      ListColumnsOf(m_nViewMode, hideCorporateNumber, widthRatio);
  for (std::size_t column = 0; column < columns.size(); ++column) {
    m_list->InsertColumn(static_cast<int>(column), columns[column].title, columns[column].format,
                         columns[column].width);
  }
}

void CDlgInnerTab::UpdateHeader() {
  // Only titles and formats are used here, so hiding and width scaling do not matter. The count is
  // clamped to the columns the list actually has, and column 0 is left to UpdateCheckAllImage.
  const std::vector<ListColumnText> columns = ListColumnsOf(m_nViewMode, false);
  const int count = std::min(m_list->GetColumnCount(), static_cast<int>(columns.size()));
  for (int column = 1; column < count; ++column) {
    const ListColumnText& text = columns[static_cast<std::size_t>(column)];
    m_list->SetColumnHeader(column, text.title, text.format == 1, GetSortImage(column), true);
  }
}

bool CDlgInnerTab::HasSelection() const { return m_list->GetSelectedCount() > 0; }

void CDlgInnerTab::UpdateCheckAllImage() {
  m_bAllChecked = AreAllChecked() ? 1 : 0;
  if (m_list->GetColumnCount() == 0) return;
  m_list->SetColumnHeader(0, LoadResourceString(IDS_MATTER_LIST_TITLE), false,
                          m_bAllChecked != 0 ? HEADER_IMAGE_ALL_CHECKED : HEADER_IMAGE_NOT_ALL_CHECKED,
                          false);
}

void CDlgInnerTab::UpdateItemCount() {
  m_list->SetItemCount(GetShownCount());
  // A search that changed the lines has also cleared the sort order and its mark.
  UpdateHeader();
  UpdateCheckAllImage();
  NotifyFrame();
}

void CDlgInnerTab::SetColumnWidth(int column, int width) { m_list->SetColumnWidth(column, width); }

bool CDlgInnerTab::RebuildColumns() {
  // The line selected in the list shown before, and its row.
  const int previousLine = m_list->GetNextSelected(-1);
  int previousRow = -1;
  if (previousLine >= 0) {
    m_list->SetSelected(previousLine, false);
    // m_nViewMode already holds the new mode, so the list shown before was the other view. Its
    // line is turned into a row that FindLineOfRow then looks up in the new view.
    const int previousMode = m_nViewMode == VIEWMODE_JIGYOSYO ? VIEWMODE_MATTER : VIEWMODE_JIGYOSYO;
    previousRow = GetListRow(previousMode, previousLine);
  }

  m_list->DeleteAllColumns();
  InsertColumns();
  m_list->SetHeaderImageList(&m_imlHeader);
  UpdateItemCount();
  UpdateHeader();
  // Check marks are cleared on every rebuild, unless CheckAll refuses while the list is busy or a
  // job runs.
  CheckAll(0);

  if (previousLine >= 0) {
    const int line = FindLineOfRow(m_nViewMode, previousRow);
    // Only a line below the shown count is reselected; otherwise the list is left with no
    // selection.
    if (line < GetShownCount()) {
      m_list->SetSelected(line, true);
      m_list->SetFocusLine(line);
      // The line keeps its place on the screen as far as the scrolling allows.
      m_list->ScrollToLine(m_list->GetTopLine() - previousLine);
      m_list->ScrollToLine(m_list->GetTopLine() + line);
    }
  }
  return true;
}

void CDlgInnerTab::CheckAll(int checked) {
  if (!CheckAllEntries(checked)) return;
  m_list->Refresh();
  UpdateCheckAllImage();
}

void CDlgInnerTab::OnListClick(int line) {
  if (!ToggleCheck(line)) return;
  UpdateCheckAllImage();
  m_list->RefreshLine(line);
}

void CDlgInnerTab::OnColumnClick(int column, const wxPoint& screen) {
  if (m_list->GetItemCount() == 0) return;
  m_nSortColumn = column;
  if (column == 0) {
    if (IsListLocked()) return;
    // Column 0 flips the check-all state: when all are checked every entry is cleared, otherwise
    // every entry is checked.
    m_bAllChecked = m_bAllChecked != 0 ? 0 : 1;
    CheckAll(m_bAllChecked);
    return;
  }
  SendWindowMessage(wxGetTopLevelParent(this), WM_INNERTAB_HEADERMENU, screen.x, screen.y);
}

void CDlgInnerTab::OnListRightClick(const wxPoint& screen) {
  if (!HasSelection()) return;
  SendWindowMessage(wxGetTopLevelParent(this), WM_INNERTAB_CONTEXTMENU, screen.x, screen.y);
}

void CDlgInnerTab::NotifyFrame() {
  if (m_list->GetItemCount() == 0) return;
  SendWindowMessage(wxGetTopLevelParent(this), WM_INNERTAB_NOTIFY);
}

void CDlgInnerTab::OnSize(wxSizeEvent& event) {
  if (m_list != nullptr) {
    const wxSize client = GetClientSize();
    // Same sizing rule as at creation, so the bottom margin survives resizes.
    m_list->SetSize(client.GetWidth(), std::max(client.GetHeight() - kListBottomMargin, 0));
  }
  event.Skip();
}
