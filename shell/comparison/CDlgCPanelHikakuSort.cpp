/*
 * Sets up the comparison sort panel of one kind. The constructor sizes the base for one sort key
 * per column of the kind's layout. OnInitDialog places the note and grows the panel to hold it.
 * InitPanel sizes each column's ascending and descending buttons and then hands the top-N controls
 * to the base. The header is painted from the kind and the stored first-column caption.
 */
#include "shell/comparison/CDlgCPanelHikakuSort.h"

#include <algorithm>

#include "comparison/dialog_models/hikaku_sort_panel_layout.h"
#include "shell/aggregation/sort_panel_controls.h"
#include "shell/comparison/panel_hikaku_sort_layout.h"

namespace {

// The note stands right of the header, its top at the header's top.
constexpr int kNoteGap = 16;
// Kept free right of and below the note.
constexpr int kMargin = 4;

wxPoint ToWx(platform::Point point) { return {point.x, point.y}; }

}  // namespace

CDlgCPanelHikakuSort::CDlgCPanelHikakuSort(int kind)
    : CDlgCPanelSort(static_cast<int>(GetHikakuSortPanelLayout(kind).columns.size())),
      m_nKind(kind) {}

bool CDlgCPanelHikakuSort::Create(wxWindow* parent) {
  return CDlgCPanelSort::Create(parent, kPanelHikakuSortLayouts[m_nKind], wxID_ANY);
}

bool CDlgCPanelHikakuSort::OnInitDialog() {
  const HikakuSortPanelLayout& layout = GetHikakuSortPanelLayout(m_nKind);
  const wxRect note =
      PlaceSortPanelNote(*this, wxPoint(layout.headerWidth + kNoteGap, kHikakuSortHeaderTop));
  // A note wider or taller than the panel's place widens or heightens the panel.
  SetPanelSize(wxSize(std::max(layout.width, note.GetRight() + 1 + kMargin),
                      std::max(kHikakuSortPanelHeight, note.GetBottom() + 1 + kMargin)));
  return CDlgCPanelSort::OnInitDialog();
}

void CDlgCPanelHikakuSort::InitPanel(wxWindow* owner, int total, const std::string& caption) {
  // Stored first so that DrawHeader has the regional panel's first-column caption whenever it
  // paints.
  m_strFirstCaption = caption;
  const HikakuSortPanelLayout& layout = GetHikakuSortPanelLayout(m_nKind);
  for (std::size_t column = 0; column < layout.columns.size(); ++column) {
    // The column index is also the sort key, so the button ids are the first ascending and first
    // descending ids plus the column.
    const int key = static_cast<int>(column);
    for (const auto& [id, rect] :
         {std::pair{IDC_SORTPANEL_ASCENDING_FIRST + key, AscendingButtonRect(layout.columns[column])},
          std::pair{IDC_SORTPANEL_DESCENDING_FIRST + key,
                    DescendingButtonRect(layout.columns[column])}}) {
      Item(id)->SetSize(rect.left, rect.top, rect.Width(), rect.Height());
    }
  }
  InitSortPanel(owner, total, ToWx(kHikakuTopCountBoxPosition), ToWx(kHikakuTopCountEditPosition));
}

platform::Size CDlgCPanelHikakuSort::GetHeaderSize() const {
  return {GetHikakuSortPanelLayout(m_nKind).width, kHikakuSortPanelHeight};
}

void CDlgCPanelHikakuSort::DrawHeader(platform::DrawingContext& dc) const {
  PaintHikakuSortHeader(dc, m_nKind, m_strFirstCaption);
}
