#include "shell/app/CDlgbarMain.h"

#include <algorithm>
#include <string_view>

#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "shell/controls/CHrefStatic.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/controls/control_font.h"
#include "shell/app/control_ids.h"
#include "shell/app/dialogbar_main_layout.h"

namespace {

constexpr int kDialogbarId = 130;

// The caption line of each button, centred across the button at kCaptionTop from its top
// (the captions' planned offsets centred them in another font).
struct ButtonCaption {
  int id;
  std::string_view text;
};
constexpr ButtonCaption kCaptions[] = {
    {IDC_BAR_IMPORT, "ファイル取込"}, {IDC_BAR_EXPORT, "ファイル出力"},
    {IDC_BAR_SEARCH, "検索・抽出"},   {IDC_BAR_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {IDC_BAR_SYUKEI, "排出量集計"},   {IDC_BAR_HIKAKU, "比較"},
    {IDC_BAR_VIEW_SELECT, "表示切替"},
};
constexpr int kCaptionTop = 20;
// Room kept free beside a caption: the button's bevel.
constexpr int kCaptionMargin = 3;
constexpr int kSmallestCaptionPoints = 6;

// A caption's width as the button draws it (the toolkit's own measure of a window's text can be
// narrower, and a caption centred by it runs over the bevel).
int CaptionWidth(platform::DrawingContext& dc, const wxFont& font, std::string_view caption) {
  dc.SetFont(FontSpecOf(font));
  return dc.GetTextExtent(caption).width;
}

// The font of the captions: the layout's font, made smaller only if the widest caption would
// not fit across its button. One size for all, so that the bar reads evenly.
wxFont FitCaptionFont(platform::DrawingContext& dc, const wxFont& layoutFont, int room) {
  wxFont font = layoutFont;
  const auto widest = [&] {
    int width = 0;
    for (const ButtonCaption& caption : kCaptions) {
      width = std::max(width, CaptionWidth(dc, font, caption.text));
    }
    return width;
  };
  while (widest() > room && font.GetPointSize() > kSmallestCaptionPoints) {
    font.SetPointSize(font.GetPointSize() - 1);
  }
  return font;
}

}  // namespace

bool CDlgbarMain::Create(wxWindow* parent) {
  return CInitDialogBar::Create(parent, kDialogbarMainLayout, kDialogbarId);
}

bool CDlgbarMain::OnInitDialog() {
  if (!CInitDialogBar::OnInitDialog()) return false;
  const auto button = [this](int id) {
    return dynamic_cast<CVisualButtonRectCornerRound*>(Item(id));
  };
  m_btnHikaku = button(IDC_BAR_HIKAKU);
  m_btnSyukei = button(IDC_BAR_SYUKEI);
  m_btnImport = button(IDC_BAR_IMPORT);
  m_btnExport = button(IDC_BAR_EXPORT);
  m_btnPreview = button(IDC_BAR_PREVIEW);
  m_btnSearch = button(IDC_BAR_SEARCH);
  m_btnViewMode = button(IDC_BAR_VIEW_SELECT);
  m_linkRelation = dynamic_cast<CHrefStatic*>(Item(IDC_BAR_LINK_RELATION));
  m_linkRelation2 = dynamic_cast<CHrefStatic*>(Item(IDC_BAR_LINK_RELATION2));
  m_linkRelation2->SetLinkFile("211015reflist.pdf");

  wxClientDC clientDc(this);
  platform::WxDrawingContext dc(clientDc);
  const int room = button(IDC_BAR_IMPORT)->GetClientSize().GetWidth() - 2 * kCaptionMargin;
  const wxFont captionFont = FitCaptionFont(dc, button(IDC_BAR_IMPORT)->GetFont(), room);
  for (const ButtonCaption& caption : kCaptions) {
    CVisualButtonRectCornerRound* target = button(caption.id);
    target->SetFont(captionFont);
    const int textWidth = CaptionWidth(dc, captionFont, caption.text);
    target->SetTextAt(caption.text,
                      {(target->GetClientSize().GetWidth() - textWidth) / 2, kCaptionTop});
    ShowPrompt(caption.id);
    Bind(wxEVT_UPDATE_UI, &CDlgbarMain::OnUpdateButton, this, caption.id);
  }
  PlaceLinks();
  ShowMatterNotes(false);
  UpdateWindowUI(wxUPDATE_UI_RECURSE);
  return true;
}

void CDlgbarMain::SetButtonEnable(int buttonId, bool enable) {
  m_nButtonEnable.SetButtonEnable(buttonId, enable);
  UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void CDlgbarMain::SetEnableMask(int mask) {
  m_nButtonEnable.SetEnableMask(mask);
  UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void CDlgbarMain::ShowMatterNotes(bool show) {
  for (const int id : {IDC_BAR_UNIT_NOTE, IDC_BAR_MATTER_NOTE, IDC_BAR_LINK_RELATION,
                       IDC_BAR_LINK_RELATION2}) {
    Item(id)->Show(show);
  }
  Item(IDC_BAR_LINK_HIDDEN)->Hide();
}

int CDlgbarMain::GetContentWidth() const {
  int right = 0;
  for (const int id : DialogbarMainButtons::kButtonIds) {
    right = std::max(right, Item(id)->GetRect().GetRight());
  }
  for (const int id : {IDC_BAR_UNIT_NOTE, IDC_BAR_MATTER_NOTE, IDC_BAR_LINK_RELATION,
                       IDC_BAR_LINK_RELATION2}) {
    right = std::max(right, Item(id)->GetRect().GetRight());
  }
  // As much room after the last note as the buttons leave before the first.
  return right + 1 + Item(IDC_BAR_IMPORT)->GetPosition().x;
}

void CDlgbarMain::OnUpdateButton(wxUpdateUIEvent& event) {
  event.Enable(m_nButtonEnable.IsButtonEnabled(event.GetId()));
}

void CDlgbarMain::PlaceLinks() {
  const auto* note = dynamic_cast<wxStaticText*>(Item(IDC_BAR_MATTER_NOTE));
  const wxArrayString lines = wxSplit(note->GetLabel(), '\n', '\0');
  if (lines.size() < 4) return;
  const wxPoint origin = note->GetPosition();
  const int lineHeight = note->GetTextExtent(lines[0]).GetHeight();
  const std::pair<wxWindow*, std::size_t> links[] = {{m_linkRelation, 2}, {m_linkRelation2, 3}};
  for (const auto& [link, line] : links) {
    link->SetSize(origin.x + note->GetTextExtent(lines[line]).GetWidth(),
                  origin.y + lineHeight * static_cast<int>(line), link->GetBestSize().GetWidth(),
                  lineHeight);
  }
  // The unit note follows the fourth line's link when that line runs longer than planned.
  wxWindow* unit = Item(IDC_BAR_UNIT_NOTE);
  const int gap = ConvertDialogToPixels(wxSize(19, 0)).GetWidth();
  const int left = std::max(unit->GetPosition().x, m_linkRelation2->GetRect().GetRight() + gap);
  unit->Move(left, m_linkRelation2->GetPosition().y);
}
