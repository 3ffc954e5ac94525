/*
 * Connects a sort band's controls to SortPanelModel and shows the model's state back in them. Each
 * user action is passed to the model: a sort button, the top-N box, Enter in the top-N field, or
 * leaving that field. The controls are then refreshed from the model, and the model's PanelReport,
 * if any, is sent to the owner. InitSortPanel runs after the band has placed its buttons. Until it
 * sets m_bReady, painting fills the background only.
 */
#include "shell/aggregation/CDlgCPanelSort.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>

#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_drawn_bitmap.h"
#include "platform/wx_entry_padding.h"
#include "platform/wx_text.h"
#include "shell/app/control_ids.h"
#include "shell/controls/CEditInputLimit.h"

namespace {

// The field takes at most three digits, so the largest count it can hold is 999.
constexpr int kTopCountMaxDigits = 3;
// The theme's padding inside the top-N field would leave less than three digits of it.
constexpr int kTopCountSidePadding = 2;

}  // namespace

bool CDlgCPanelSort::OnInitDialog() {
  // The paint handler fills the whole client area itself, so the toolkit is told not to erase the
  // background first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // Button ids run on from the two first ids, one per key: key 2's descending button is
  // IDC_SORTPANEL_DESCENDING_FIRST + 2. The +1 or -1 passed on tells the model ascending or
  // descending.
  for (int key = 0; key < m_model.GetSortKeyCount(); ++key) {
    Bind(wxEVT_BUTTON, [this, key](wxCommandEvent&) { OnSortButton(+1, key); },
         IDC_SORTPANEL_ASCENDING_FIRST + key);
    Bind(wxEVT_BUTTON, [this, key](wxCommandEvent&) { OnSortButton(-1, key); },
         IDC_SORTPANEL_DESCENDING_FIRST + key);
  }
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnTopCountBox(); },
       IDC_SORTPANEL_TOP_COUNT_BOX);
  // Leaving the field clamps what was typed. Skip lets the field's own focus handling still run.
  Item(IDC_SORTPANEL_TOP_COUNT)->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    ClampTopCount();
    event.Skip();
  });
  Bind(wxEVT_PAINT, &CDlgCPanelSort::OnPaint, this);
  return CDlgCPanel::OnInitDialog();
}

void CDlgCPanelSort::SetPanelSize(const wxSize& size) {
  m_size = size;
  SetClientSize(m_size);
}

// The steps run in a fixed order. The owner is bound first so that reports reach it. The model is
// set up before ShowTopCount and ShowSortMarks read it. m_bReady is set only after the header
// bitmap exists, and Refresh plus Update paint it at once.
void CDlgCPanelSort::InitSortPanel(wxWindow* owner, int itemCount, const wxPoint& boxPosition,
                                   const wxPoint& editPosition) {
  SetOwnerWindow(owner);
  m_model.InitPanel(itemCount);
  PaintHeader();
  Item(IDC_SORTPANEL_TOP_COUNT_BOX)->Move(boxPosition);
  auto* edit = dynamic_cast<CEditInputLimit*>(Item(IDC_SORTPANEL_TOP_COUNT));
  edit->Move(editPosition);
  // Only digits, and three of them, so the text never holds a sign or a number above 999.
  edit->SetAllowedChars("0123456789");
  edit->SetMaxLength(kTopCountMaxDigits);
  platform::SetSidePadding(*edit, kTopCountSidePadding);
  ShowTopCount();
  ShowSortMarks();
  m_bReady = true;
  Refresh();
  Update();
}

void CDlgCPanelSort::PaintHeader() {
  // Goes through the band's GetHeaderSize and DrawHeader overrides, so it is called from
  // InitSortPanel and not during construction.
  const platform::Size size = GetHeaderSize();
  m_header = platform::DrawnBitmap(
      size, [this](platform::DrawingContext& dc) { DrawHeader(dc); });
}

void CDlgCPanelSort::OnPaint(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  platform::WxDrawingContext dc(paintDc);
  const wxSize client = GetClientSize();
  dc.FillSolidRect({0, 0, client.GetWidth(), client.GetHeight()}, g_colorBtnFace);
  // Before InitSortPanel, m_header has not been drawn yet, so only the face colour is painted.
  if (m_bReady) paintDc.DrawBitmap(m_header, 0, 0);
}

void CDlgCPanelSort::ShowSortMarks() {
  for (int key = 0; key < m_model.GetSortKeyCount(); ++key) {
    Item(IDC_SORTPANEL_ASCENDING_FIRST + key)
        ->SetLabel(platform::ToWx(m_model.AscendingCaption(key)));
    Item(IDC_SORTPANEL_DESCENDING_FIRST + key)
        ->SetLabel(platform::ToWx(m_model.DescendingCaption(key)));
  }
}

void CDlgCPanelSort::ShowTopCount() {
  auto* edit = dynamic_cast<CEditInputLimit*>(Item(IDC_SORTPANEL_TOP_COUNT));
  // SetValue, so that the field's filter knows the text it holds.
  edit->SetValue(platform::ToWx(m_model.m_strTopCount));
  edit->Enable(m_model.IsTopCountEditable());
  dynamic_cast<wxCheckBox*>(Item(IDC_SORTPANEL_TOP_COUNT_BOX))
      ->SetValue(m_model.IsTopCountTicked());
}

void CDlgCPanelSort::ReadTopCount() {
  m_model.m_strTopCount =
      platform::FromWx(dynamic_cast<CEditInputLimit*>(Item(IDC_SORTPANEL_TOP_COUNT))->GetValue());
}

void CDlgCPanelSort::ClampTopCount() {
  ReadTopCount();
  m_model.ClampTopCount();
  ShowTopCount();
}

void CDlgCPanelSort::OnSortButton(int direction, int key) {
  // Every caption is rewritten because the model moves the filled mark to the pressed button, and
  // the button that had the mark before loses it.
  const PanelReport report = m_model.PressSortButton(direction, key);
  ShowSortMarks();
  Report(report);
}

void CDlgCPanelSort::OnTopCountBox() {
  // The field is read first so the model decides on what the user typed, not on the text last
  // shown.
  ReadTopCount();
  const bool ticked = dynamic_cast<wxCheckBox*>(Item(IDC_SORTPANEL_TOP_COUNT_BOX))->GetValue();
  const PanelReport report = m_model.ClickTopCountBox(ticked);
  ShowTopCount();
  Report(report);
}

bool CDlgCPanelSort::OnPanelKey(const wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Only Enter or numpad Enter typed in the top-N field belongs to the panel. Any other key goes
  // on to the owner through CDlgCPanel.
  if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) ||
      event.GetEventObject() != Item(IDC_SORTPANEL_TOP_COUNT)) {
    return false;
  }
  ReadTopCount();
  const PanelReport report = m_model.PressEnterInTopCount();
  ShowTopCount();
  Report(report);
  // True makes CDlgCPanel return without skipping the event, so neither the owner nor the field
  // gets this Enter.
  return true;
}
