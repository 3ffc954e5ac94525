#include "shell/aggregation/CDlgCPanelSyukeiSort.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "aggregation/dialog_models/syukei_sort_header.h"
#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_drawn_bitmap.h"
#include "platform/wx_text.h"
#include "shell/aggregation/panel_syukei_sort_layout.h"
#include "shell/controls/CEditInputLimit.h"
#include "shell/controls/CHrefStatic.h"

namespace {

constexpr int kTopCountMaxDigits = 3;

// The note on the substance numbering lies right of the top-N row; each of its last two lines
// ends in a link "こちら" at this distance.
const wxPoint kNotePosition(220, 80);
constexpr int kNoteLines = 4;
constexpr int kLinkGap = 4;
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

wxSize ToWx(platform::Size size) { return {size.width, size.height}; }

}  // namespace

bool CDlgCPanelSyukeiSort::Create(wxWindow* parent) {
  return CDlgCPanel::Create(parent, kPanelSyukeiSortLayout, wxID_ANY);
}

bool CDlgCPanelSyukeiSort::OnInitDialog() {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  PlaceNote();
  dynamic_cast<CHrefStatic*>(Item(IDC_SORTPANEL_LINK_2023))->SetLinkFile("211015reflist.pdf");
  for (int key = 0; key < CSyukeiSortPanelModel::kSortKeyCount; ++key) {
    Bind(wxEVT_BUTTON, [this, key](wxCommandEvent&) { OnSortButton(+1, key); },
         IDC_SORTPANEL_ASCENDING_FIRST + key);
    Bind(wxEVT_BUTTON, [this, key](wxCommandEvent&) { OnSortButton(-1, key); },
         IDC_SORTPANEL_DESCENDING_FIRST + key);
  }
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnTopCountBox(); },
       IDC_SORTPANEL_TOP_COUNT_BOX);
  Item(IDC_SORTPANEL_TOP_COUNT)->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    ClampTopCount();
    event.Skip();
  });
  Bind(wxEVT_PAINT, &CDlgCPanelSyukeiSort::OnPaint, this);
  return CDlgCPanel::OnInitDialog();
}

wxSize CDlgCPanelSyukeiSort::DoGetBestClientSize() const { return m_size; }

void CDlgCPanelSyukeiSort::PlaceNote() {
  // The links follow the ends of the lines they complete, and the band grows when the note
  // reaches below the header.
  auto* note = dynamic_cast<wxStaticText*>(Item(IDC_SORTPANEL_NOTE));
  const int lineHeight = note->GetCharHeight();
  note->SetSize(kNotePosition.x, kNotePosition.y, note->GetBestSize().GetWidth(),
                kNoteLines * (lineHeight + 1));
  const wxArrayString lines = wxSplit(note->GetLabel(), '\n', '\0');
  wxClientDC dc(note);
  dc.SetFont(note->GetFont());
  const int links[] = {IDC_SORTPANEL_LINK_2010, IDC_SORTPANEL_LINK_2023};
  for (int link = 0; link < 2; ++link) {
    const int line = kNoteLines - 2 + link;
    wxWindow* window = Item(links[link]);
    window->Move(kNotePosition.x + dc.GetTextExtent(lines[line]).GetWidth() + kLinkGap,
                 kNotePosition.y + line * lineHeight +
                     (lineHeight - window->GetSize().GetHeight()) / 2);
  }
  m_size = wxSize(kSyukeiSortHeaderRect.Width(),
                  std::max(kSyukeiSortHeaderRect.Height(),
                           note->GetRect().GetBottom() + 1 + kBottomMargin));
  SetClientSize(m_size);
}

void CDlgCPanelSyukeiSort::InitPanel(wxWindow* owner, const std::string& caption,
                                     int itemCount) {
  SetOwnerWindow(owner);
  m_strCaption = caption;
  m_model.InitPanel(itemCount);
  PaintHeader();

  const wxSize buttonSize = ToWx(kSyukeiSortButtonSize);
  for (const SyukeiSortColumn& column : kSyukeiSortColumns) {
    Item(IDC_SORTPANEL_ASCENDING_FIRST + column.sortKey)
        ->SetSize(column.ascendingX, kSyukeiSortButtonY, buttonSize.x, buttonSize.y);
    Item(IDC_SORTPANEL_DESCENDING_FIRST + column.sortKey)
        ->SetSize(column.descendingX, kSyukeiSortButtonY, buttonSize.x, buttonSize.y);
    if (column.outputColumn >= 0) {
      auto* box = dynamic_cast<wxCheckBox*>(Item(OutputCheckBoxId(column.outputColumn)));
      box->Move(column.checkBoxX, OutputCheckBoxY(box->GetSize().GetHeight()));
      box->SetValue(true);
    }
  }
  Item(IDC_SORTPANEL_TOP_COUNT_BOX)
      ->Move(kSyukeiTopCountBoxPosition.x, kSyukeiTopCountBoxPosition.y);
  auto* edit = dynamic_cast<CEditInputLimit*>(Item(IDC_SORTPANEL_TOP_COUNT));
  edit->Move(kSyukeiTopCountEditPosition.x, kSyukeiTopCountEditPosition.y);
  edit->SetAllowedChars("0123456789");
  edit->SetMaxLength(kTopCountMaxDigits);
  ShowTopCount();
  ShowSortMarks();
  m_bInitialized = true;
  Refresh();
  Update();
}

void CDlgCPanelSyukeiSort::PaintHeader() {
  m_header = platform::DrawnBitmap(
      {kSyukeiSortHeaderRect.Width(), kSyukeiSortHeaderRect.Height()},
      [this](platform::DrawingContext& dc) { PaintSyukeiSortHeader(dc, m_strCaption); });
}

void CDlgCPanelSyukeiSort::OnPaint(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  platform::WxDrawingContext dc(paintDc);
  const wxSize client = GetClientSize();
  dc.FillSolidRect({0, 0, client.GetWidth(), client.GetHeight()}, g_colorBtnFace);
  if (m_bInitialized) paintDc.DrawBitmap(m_header, 0, 0);
}

bool CDlgCPanelSyukeiSort::IsOutputColumnChecked(int column) const {
  return dynamic_cast<wxCheckBox*>(Item(OutputCheckBoxId(column)))->GetValue();
}

void CDlgCPanelSyukeiSort::ShowSortMarks() {
  for (int key = 0; key < CSyukeiSortPanelModel::kSortKeyCount; ++key) {
    Item(IDC_SORTPANEL_ASCENDING_FIRST + key)
        ->SetLabel(platform::ToWx(m_model.AscendingCaption(key)));
    Item(IDC_SORTPANEL_DESCENDING_FIRST + key)
        ->SetLabel(platform::ToWx(m_model.DescendingCaption(key)));
  }
}

void CDlgCPanelSyukeiSort::ShowTopCount() {
  auto* edit = dynamic_cast<CEditInputLimit*>(Item(IDC_SORTPANEL_TOP_COUNT));
  // SetValue, so that the field's filter knows the text it holds.
  edit->SetValue(platform::ToWx(m_model.m_strTopCount));
  edit->Enable(m_model.IsTopCountEditable());
  dynamic_cast<wxCheckBox*>(Item(IDC_SORTPANEL_TOP_COUNT_BOX))
      ->SetValue(m_model.IsTopCountTicked());
}

void CDlgCPanelSyukeiSort::ReadTopCount() {
  m_model.m_strTopCount =
      platform::FromWx(dynamic_cast<CEditInputLimit*>(Item(IDC_SORTPANEL_TOP_COUNT))->GetValue());
}

void CDlgCPanelSyukeiSort::ClampTopCount() {
  ReadTopCount();
  m_model.ClampTopCount();
  ShowTopCount();
}

void CDlgCPanelSyukeiSort::OnSortButton(int direction, int key) {
  const PanelReport report = m_model.PressSortButton(direction, key);
  ShowSortMarks();
  Report(report);
}

void CDlgCPanelSyukeiSort::OnTopCountBox() {
  ReadTopCount();
  const bool ticked = dynamic_cast<wxCheckBox*>(Item(IDC_SORTPANEL_TOP_COUNT_BOX))->GetValue();
  const PanelReport report = m_model.ClickTopCountBox(ticked);
  ShowTopCount();
  Report(report);
}

bool CDlgCPanelSyukeiSort::OnPanelKey(const wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) ||
      event.GetEventObject() != Item(IDC_SORTPANEL_TOP_COUNT)) {
    return false;
  }
  ReadTopCount();
  const PanelReport report = m_model.PressEnterInTopCount();
  ShowTopCount();
  Report(report);
  return true;
}
