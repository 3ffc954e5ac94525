#include "shell/controls/RoundButtonPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/cp932.h"
#include "platform/text_placement.h"

namespace {

using platform::Rect;

Rect Inset(const Rect& rect, int left, int top, int right, int bottom) {
  return Rect{rect.left + left, rect.top + top, rect.right - right, rect.bottom - bottom};
}

Rect Offset(const Rect& rect, int dx, int dy) {
  return Rect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

constexpr platform::Color kBlack = 0x000000;
// Room kept between a caption and the outline beside it.
constexpr int kCaptionRoom = 3;
constexpr platform::Color kWhite = 0xFFFFFF;

// Underlines the mnemonic character of `line`, placed in `rect` by `format`, in `color`: one
// pixel high on the first row below the baseline, as wide as the character, as the desktop
// marks the mnemonics of its own buttons.
void UnderlineMnemonic(platform::DrawingContext& dc, const Rect& rect,
                       const RoundButtonPainter::CaptionLine& line, unsigned format,
                       platform::Color color) {
  if (line.mnemonic >= line.text.size()) return;
  const std::string_view text = line.text;
  const Rect box = platform::DrawTextBox(rect, format, dc.GetTextExtent(text));
  const int left = box.left + dc.GetTextExtent(text.substr(0, line.mnemonic)).width;
  const int width =
      dc.GetTextExtent(text.substr(line.mnemonic, platform::CharacterLength(text, line.mnemonic)))
          .width;
  const int row = box.bottom - dc.GetTextDescent();
  dc.FillSolidRect(Rect{left, row, left + width, row + 1}, color);
}

}  // namespace

RoundButtonPainter::RoundButtonPainter(const RoundButtonColors& colors)
    : m_crFace(colors.face),
      m_crBack(colors.back),
      m_crText(colors.text),
      m_crTextDisabled(colors.textDisabled),
      m_crHighlight(colors.highlight),
      m_crFaceInner(colors.face),
      m_crDarkShadow(colors.darkShadow),
      m_crShadow(colors.shadow) {
  RebuildShapes();
}

void RoundButtonPainter::SetClientRect(const Rect& rect) {
  m_rectClient = rect;
  SetCornerRadius(m_nRadius);
}

void RoundButtonPainter::SetCornerRadius(int radius) {
  // The limit follows the face shape, which is 2 pixels inside the client rectangle.
  const int faceHeight = m_rectClient.Height() - 4;
  m_nRadius = std::max(0, std::min(radius, faceHeight / 2 - 1));
  RebuildShapes();
}

void RoundButtonPainter::RebuildShapes() {
  const int r = m_nRadius;
  const Rect& client = m_rectClient;
  m_shapes[0].SetRect(Inset(client, 2, 2, 2, 2), r);
  m_shapes[0].SetColors(m_crHighlight, m_crDarkShadow);
  m_shapes[1].SetRect(Inset(client, 6, 6, 7, 7), r - 2);
  m_shapes[2].SetRect(Inset(client, 3, 3, 3, 3), r - 1);
  m_shapes[2].SetColors(m_crFace, m_crShadow);
  m_shapes[3].SetRect(Inset(client, 3, 3, 3, 3), r - 1);
  m_shapes[3].SetColors(m_crHighlight, m_crDarkShadow);
  m_shapes[4].SetRect(Inset(client, 4, 4, 4, 4), r - 2);
  m_shapes[4].SetColors(m_crFaceInner, m_crShadow);
}

void RoundButtonPainter::SetCaption(std::string_view text, std::size_t mnemonic) {
  m_caption.assign(1, CaptionLine{std::string(text), platform::Point{-1, 0}, mnemonic});
}

void RoundButtonPainter::SetTextAt(std::string_view text, platform::Point offset) {
  m_caption.assign(1, CaptionLine{std::string(text), offset});
}

void RoundButtonPainter::Draw(platform::DrawingContext& dc, const State& state,
                              const platform::FontSpec& font) const {
  dc.SaveState();
  dc.SetFont(font);
  dc.FillSolidRect(m_rectClient, m_crBack);
  m_shapes[0].Fill(dc, m_crFace);
  if (state.focused) m_shapes[1].DrawDotted(dc, kBlack);
  if (state.pressed) {
    m_shapes[2].DrawOuterCorners(dc, m_crShadow);
    m_shapes[2].DrawFrame(dc, m_crShadow);
    m_shapes[0].DrawFrame(dc, kBlack);
  } else if (state.focused) {
    m_shapes[4].DrawOuterCornersBevel(dc);
    m_shapes[4].DrawBevel(dc);
    m_shapes[3].DrawOuterCornersBevel(dc);
    m_shapes[3].DrawBevel(dc);
    m_shapes[0].DrawFrame(dc, kBlack);
  } else {
    m_shapes[2].DrawOuterCornersBevel(dc);
    m_shapes[2].DrawBevel(dc);
    m_shapes[0].DrawBevel(dc);
  }
  DrawCaption(dc, state);
  dc.RestoreState();
}

int RoundButtonPainter::GetFittingWidth(platform::DrawingContext& dc,
                                        const platform::FontSpec& font) const {
  const int width = m_rectClient.Width();
  if (m_caption.empty() || m_caption.front().offset.x != -1) return width;
  dc.SaveState();
  dc.SetFont(font);
  const platform::Size text = dc.GetTextExtent(m_caption.front().text);
  dc.RestoreState();
  // The face lies 2 pixels inside the client; beside the caption's top and bottom rows its
  // rounded ends come in by what the corner's curve covers there.
  const int face = m_rectClient.Height() - 4;
  const int above = std::max(0, (face - text.height) / 2);
  const int r = m_nRadius;
  int curve = 0;
  if (above < r) {
    const int rise = r - above;
    curve = r - static_cast<int>(std::floor(std::sqrt(static_cast<double>(r * r - rise * rise))));
  }
  return text.width + 2 * (2 + curve + kCaptionRoom);
}

void RoundButtonPainter::DrawCaption(platform::DrawingContext& dc, const State& state) const {
  using platform::FORMAT_CENTER;
  using platform::FORMAT_LEFT;
  using platform::FORMAT_TOP;
  using platform::FORMAT_VCENTER;
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  // The text rectangle carries each line's move on to the next, as the lines were laid out.
  Rect rect = m_rectClient;
  // A pressed caption moves by `shift`; a disabled one is drawn embossed, white below.
  const auto drawLine = [&](const CaptionLine& line, unsigned format, int shift) {
    const auto drawAt = [&](const Rect& at, platform::Color color) {
      dc.SetTextColor(color);
      dc.DrawText(at, line.text, format);
      if (state.mnemonicShown) UnderlineMnemonic(dc, at, line, format, color);
    };
    if (state.enabled) {
      if (state.pressed) rect = Offset(rect, shift, shift);
      drawAt(rect, m_crText);
    } else {
      drawAt(Offset(rect, shift, shift), kWhite);
      drawAt(rect, m_crTextDisabled);
    }
  };
  for (const CaptionLine& line : m_caption) {
    if (line.offset.x == -1) {
      drawLine(line, FORMAT_CENTER | FORMAT_VCENTER, 2);
    } else {
      rect.left += line.offset.x;
      rect.top += line.offset.y;
      drawLine(line, FORMAT_LEFT | FORMAT_TOP, 1);
    }
  }
}
