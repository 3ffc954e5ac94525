#include "shell/controls/BmpButtonPainter.h"

#include "resources/preview_bar_icons.h"
#include "shell/controls/CRectRound.h"

namespace {

constexpr platform::Color kBlack = 0x000000;

// The square outline `inset` pixels inside a client area (CRectRound covers both edges).
CRectRound Outline(platform::Size client, int inset) {
  CRectRound outline;
  outline.SetRect({inset, inset, client.width - 1 - inset, client.height - 1 - inset}, 0);
  return outline;
}

// The outline `inset` pixels inside, light at top and left and dark at bottom and right.
void Bevel(platform::DrawingContext& dc, platform::Size client, int inset, platform::Color light,
           platform::Color dark) {
  CRectRound outline = Outline(client, inset);
  outline.SetColors(light, dark);
  outline.DrawBevel(dc);
}

}  // namespace

BmpButtonPainter::BmpButtonPainter(const RoundButtonColors& colors)
    : m_crFace(colors.face),
      m_crHighlight(colors.highlight),
      m_crShadow(colors.shadow),
      m_crDarkShadow(colors.darkShadow) {}

void BmpButtonPainter::SetIcon(int icon, platform::Size size, platform::Point position) {
  if (!IsPreviewBarIcon(icon)) {
    m_nIcon = 0;
    return;
  }
  m_nIcon = icon;
  m_iconSize = size;
  m_iconPosition = position;
}

void BmpButtonPainter::Draw(platform::DrawingContext& dc, platform::Size client,
                            const ButtonDrawState& state) const {
  dc.FillSolidRect({0, 0, client.width, client.height}, m_crFace);
  if (state.focused) {
    Outline(client, 4).DrawDotted(dc, kBlack);
    Outline(client, 0).DrawFrame(dc, kBlack);
    if (state.pressed) {
      Outline(client, 1).DrawFrame(dc, m_crShadow);
      Outline(client, 2).DrawFrame(dc, m_crFace);
    } else {
      Bevel(dc, client, 1, m_crHighlight, m_crDarkShadow);
      Bevel(dc, client, 2, m_crFace, m_crShadow);
    }
  } else {
    Bevel(dc, client, 0, m_crHighlight, m_crDarkShadow);
    Bevel(dc, client, 1, m_crFace, m_crShadow);
  }
  if (m_nIcon == 0) return;
  const int shift = state.pressed ? 1 : 0;
  const platform::Point at{m_iconPosition.x + shift, m_iconPosition.y + shift};
  if (state.enabled) {
    DrawPreviewBarIcon(dc, m_nIcon, at, kBlack);
  } else {
    // Embossed as the desktop dims a disabled icon: a light copy below and right, grey above.
    DrawPreviewBarIcon(dc, m_nIcon, {at.x + 1, at.y + 1}, m_crHighlight);
    DrawPreviewBarIcon(dc, m_nIcon, at, m_crShadow);
  }
}
