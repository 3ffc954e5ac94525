/*
 * Connects the toolkit button to a RoundButtonPainter: each setter updates the painter and asks
 * for a repaint, and DrawButton hands the painter the draw state and font. Create builds the
 * painter from the parent's system colours, then sets the label and client rectangle.
 * ClientSizeChanged keeps that rectangle current afterwards.
 */
#include "shell/controls/CVisualButtonRectCornerRound.h"

#include "platform/wx_text.h"
#include "shell/controls/control_font.h"

namespace {

constexpr int kDialogCornerRadius = 20;
constexpr platform::Color kDialogTextColor = 0x8B7301;

}  // namespace

CVisualButtonRectCornerRound::CVisualButtonRectCornerRound(wxWindow* parent, wxWindowID id,
                                                           const wxString& label,
                                                           const wxPoint& position,
                                                           const wxSize& size) {
  Create(parent, id, label, position, size);
}

bool CVisualButtonRectCornerRound::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                                          const wxPoint& position, const wxSize& size) {
  if (!COwnerDrawnButton::Create(parent, id, position, size)) return false;
  // The painter is replaced whole here, so radius or colour must be set after Create.
  painter_ = RoundButtonPainter(SystemButtonColors(*parent));
  SetLabel(label);
  const wxSize client = GetClientSize();
  // The radius is limited by this rectangle's height, so it must be known before SetCornerRadius
  // means anything.
  painter_.SetClientRect({0, 0, client.GetWidth(), client.GetHeight()});
  SetInitialSize(size);
  return true;
}

void CVisualButtonRectCornerRound::SetCornerRadius(int radius) {
  painter_.SetCornerRadius(radius);
  Refresh();
}

void CVisualButtonRectCornerRound::SetTextAt(std::string_view text, platform::Point offset) {
  painter_.SetTextAt(text, offset);
  Refresh();
}

void CVisualButtonRectCornerRound::UseDialogLook() {
  SetCornerRadius(kDialogCornerRadius);
  SetTextColor(kDialogTextColor);
}

void CVisualButtonRectCornerRound::SetTextColor(platform::Color color) {
  painter_.SetTextColor(color);
  Refresh();
}

void CVisualButtonRectCornerRound::SetLabel(const wxString& label) {
  wxControl::SetLabel(label);
  // The mnemonic marker is not drawn; its character is underlined while mnemonics show.
  wxString caption;
  // For "&Save" the caption is "Save" and the index 0. The prefix goes through the same FromWx
  // conversion as the caption, so the painter gets a byte offset into the converted text, not a
  // count of wx characters.
  const int mnemonic = FindAccelIndex(label, &caption);
  painter_.SetCaption(platform::FromWx(caption),
                      mnemonic == wxNOT_FOUND ? std::string::npos
                                              : platform::FromWx(caption.Left(mnemonic)).size());
  Refresh();
}

wxSize CVisualButtonRectCornerRound::DoGetBestClientSize() const {
  const wxSize text = GetTextExtent(RemoveMnemonics(GetLabel()));
  // The caption gets 12 pixels a side across and 7 above and below: text of 60 by 16 asks for a
  // client of 84 by 30.
  return wxSize(text.GetWidth() + 24, text.GetHeight() + 14);
}

void CVisualButtonRectCornerRound::DrawButton(platform::DrawingContext& dc, platform::Size) {
  // The size argument is unused; the painter already holds the rectangle from ClientSizeChanged.
  painter_.Draw(dc, DrawState(), FontSpecOf(GetFont()));
}

void CVisualButtonRectCornerRound::ClientSizeChanged(platform::Size client) {
  painter_.SetClientRect({0, 0, client.width, client.height});
}
