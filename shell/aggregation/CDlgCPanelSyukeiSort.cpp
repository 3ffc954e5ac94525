#include "shell/aggregation/CDlgCPanelSyukeiSort.h"

#include <algorithm>

#include <wx/checkbox.h>

#include "aggregation/dialog_models/syukei_sort_header.h"
#include "shell/aggregation/panel_syukei_sort_layout.h"
#include "shell/aggregation/sort_panel_controls.h"

namespace {

// The note on the substance numbering lies right of the top-N row.
const wxPoint kNotePosition(220, 80);
// Kept free below the note.
constexpr int kBottomMargin = 2;
// The output check boxes stand inside the row between these two rules.
constexpr int kOutputRowTop = 60;
constexpr int kOutputRowBottom = 77;

// The output check box of SyukeiColumn `column`: 届出数 has the last id.
int OutputCheckBoxId(int column) {
  return column == 0 ? IDC_SORTPANEL_OUTPUT_NOTICE : IDC_SORTPANEL_OUTPUT_FIRST + column - 1;
}

// A box that would hang over the row's bottom rule is centred in the row instead.
int OutputCheckBoxY(int height) {
  if (kSyukeiOutputCheckBoxY + height <= kOutputRowBottom) return kSyukeiOutputCheckBoxY;
  return kOutputRowTop + (kOutputRowBottom - kOutputRowTop - height + 1) / 2;
}

wxPoint ToWx(platform::Point point) { return {point.x, point.y}; }

}  // namespace

CDlgCPanelSyukeiSort::CDlgCPanelSyukeiSort()
    : CDlgCPanelSort(panel_syukei_sort_layout::kSortKeys) {}

bool CDlgCPanelSyukeiSort::Create(wxWindow* parent) {
  return CDlgCPanelSort::Create(parent, kPanelSyukeiSortLayout, wxID_ANY);
}

bool CDlgCPanelSyukeiSort::OnInitDialog() {
  // The band grows when the note reaches below the header.
  const wxRect note = PlaceSortPanelNote(*this, kNotePosition);
  SetPanelSize(wxSize(kSyukeiSortHeaderRect.Width(),
                      std::max(kSyukeiSortHeaderRect.Height(),
                               note.GetBottom() + 1 + kBottomMargin)));
  return CDlgCPanelSort::OnInitDialog();
}

void CDlgCPanelSyukeiSort::InitPanel(wxWindow* owner, const std::string& caption,
                                     int itemCount) {
  m_strCaption = caption;
  for (const SyukeiSortColumn& column : kSyukeiSortColumns) {
    Item(IDC_SORTPANEL_ASCENDING_FIRST + column.sortKey)
        ->SetSize(column.ascendingX, kSyukeiSortButtonY, kSyukeiSortButtonSize.width,
                  kSyukeiSortButtonSize.height);
    Item(IDC_SORTPANEL_DESCENDING_FIRST + column.sortKey)
        ->SetSize(column.descendingX, kSyukeiSortButtonY, kSyukeiSortButtonSize.width,
                  kSyukeiSortButtonSize.height);
    if (column.outputColumn >= 0) {
      auto* box = dynamic_cast<wxCheckBox*>(Item(OutputCheckBoxId(column.outputColumn)));
      box->Move(column.checkBoxX, OutputCheckBoxY(box->GetSize().GetHeight()));
      box->SetValue(true);
    }
  }
  InitSortPanel(owner, itemCount, ToWx(kSyukeiTopCountBoxPosition),
                ToWx(kSyukeiTopCountEditPosition));
}

platform::Size CDlgCPanelSyukeiSort::GetHeaderSize() const {
  return {kSyukeiSortHeaderRect.Width(), kSyukeiSortHeaderRect.Height()};
}

void CDlgCPanelSyukeiSort::DrawHeader(platform::DrawingContext& dc) const {
  PaintSyukeiSortHeader(dc, m_strCaption);
}

bool CDlgCPanelSyukeiSort::IsOutputColumnChecked(int column) const {
  return dynamic_cast<wxCheckBox*>(Item(OutputCheckBoxId(column)))->GetValue();
}
