#pragma once
// What a rounded push button (CVisualButtonRectCornerRound) looks like: its colours, corner
// radius, the five rounded shapes it is drawn with and its caption lines, and the drawing of
// the button in each state. Toolkit-free; the button window only tells it its size and state.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"
#include "shell/controls/ButtonDrawState.h"
#include "shell/controls/CRectRound.h"

class RoundButtonPainter {
 public:
  using State = ButtonDrawState;

  // A caption line and its offset from the button's top-left corner; x = -1 centres it.
  struct CaptionLine {
    std::string text;  // cp932
    platform::Point offset;
    // Byte offset in `text` of the mnemonic character, underlined while the button's window
    // shows mnemonics; npos: none.
    std::size_t mnemonic = std::string::npos;
  };

  explicit RoundButtonPainter(const RoundButtonColors& colors = RoundButtonColors());

  // The button's client rectangle: the shapes are computed anew for it, with the radius in
  // force limited to what the new height allows.
  void SetClientRect(const platform::Rect& rect);
  // Asks for rounded corners; a radius above half the face height minus 1 is limited to that.
  void SetCornerRadius(int radius);
  // The caption becomes one centred line, with its mnemonic character at byte `mnemonic`.
  void SetCaption(std::string_view text, std::size_t mnemonic = std::string::npos);
  // The caption becomes one line at `offset` from the button's top-left corner.
  void SetTextAt(std::string_view text, platform::Point offset);
  void SetTextColor(platform::Color color) { m_crText = color; }

  void Draw(platform::DrawingContext& dc, const State& state, const platform::FontSpec& font) const;

  // The width at which a centred caption, measured in `font` on `dc`, stays inside the rounded
  // outline at the present height and radius, with a little room to spare; the present width
  // for a caption placed at an offset, which its layout chose.
  int GetFittingWidth(platform::DrawingContext& dc, const platform::FontSpec& font) const;

  int GetRadius() const { return m_nRadius; }
  const platform::Rect& GetClientRect() const { return m_rectClient; }
  const std::vector<CaptionLine>& GetCaption() const { return m_caption; }
  platform::Color GetTextColor() const { return m_crText; }
  // 0 face, 1 focus frame, 2 the frame of the plain and the pressed look, 3 and 4 the bevels
  // of the focused look.
  const CRectRound& GetShape(int index) const { return m_shapes[index]; }

 private:
  void RebuildShapes();
  void DrawCaption(platform::DrawingContext& dc, const State& state) const;

  std::vector<CaptionLine> m_caption;
  platform::Color m_crFace;
  platform::Color m_crBack;
  platform::Color m_crText;
  platform::Color m_crTextDisabled;
  platform::Color m_crHighlight;
  platform::Color m_crFaceInner;
  platform::Color m_crDarkShadow;
  platform::Color m_crShadow;
  int m_nRadius = 0;
  platform::Rect m_rectClient;
  std::array<CRectRound, 5> m_shapes;
};
