#include "platform/wx_DrawingContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <cairo.h>
#include <wx/dcprint.h>
#include <wx/graphics.h>

#include "platform/fonts.h"
#include "platform/text_placement.h"
#include "platform/wx_text.h"

namespace platform {

namespace {

wxColour ToColour(Color color) {
  return wxColour(static_cast<unsigned char>(RedOf(color)),
                  static_cast<unsigned char>(GreenOf(color)),
                  static_cast<unsigned char>(BlueOf(color)));
}

// The fixed colours of sunken frames: shadow and highlight of the outer line, dark shadow
// and light of the inner one. Fixed rather than the desktop theme's, so that saved graph
// images look the same everywhere.
constexpr Color kEdgeShadow = MakeColor(160, 160, 160);
constexpr Color kEdgeHighlight = MakeColor(255, 255, 255);
constexpr Color kEdgeDarkShadow = MakeColor(105, 105, 105);
constexpr Color kEdgeLight = MakeColor(227, 227, 227);

wxPenStyle ToPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return wxPENSTYLE_SHORT_DASH;
    case PenStyle::Dot:
      return wxPENSTYLE_DOT;
    case PenStyle::Null:
      return wxPENSTYLE_TRANSPARENT;
    case PenStyle::Solid:
      break;
  }
  return wxPENSTYLE_SOLID;
}

// Angle in degrees, counter-clockwise from three o'clock, of the ellipse point that lies on
// the ray from the centre of `rect` towards `point`, as the angle of the circle the ellipse
// is stretched from.
double RayAngle(const Rect& rect, Point point) {
  const double halfWidth = rect.Width() / 2.0;
  const double halfHeight = rect.Height() / 2.0;
  const double dx = point.x - (rect.left + halfWidth);
  const double dy = (rect.top + halfHeight) - point.y;  // device y grows downwards
  if (halfWidth == 0 || halfHeight == 0) return 0;
  return std::atan2(dy / halfHeight, dx / halfWidth) * 180.0 / std::numbers::pi;
}

}  // namespace

WxDrawingContext::WxDrawingContext(wxDC& dc, bool drawsForPrinter)
    : dc_(dc), printer_(drawsForPrinter || dc.IsKindOf(wxCLASSINFO(wxPrinterDC))) {
  // Shapes are drawn pixel-exact as the program specifies them (text is smoothed on its own,
  // in DrawTextAt).
  if (wxGraphicsContext* graphics = dc_.GetGraphicsContext()) {
    graphics->SetAntialiasMode(wxANTIALIAS_NONE);
    // A page drawn for the printer on a screen's device (a print preview) measures and sets
    // text with the face's own widths, as the printer does, not with widths rounded to the
    // screen's pixels: at a preview's small zoom those add a tenth to a line of digits, and
    // the preview cut texts the printed page shows whole.
    if (printer_) {
      auto* cairo = static_cast<cairo_t*>(graphics->GetNativeContext());
      if (cairo != nullptr) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_get_font_options(cairo, options);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(cairo, options);
        cairo_font_options_destroy(options);
      }
    }
  }
  // Opaque text is filled by this class, so the device never paints a text background.
  dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  ApplyState();
}

const wxFont& WxDrawingContext::FontFor(const FontSpec& font) {
  const FontKey key{font.face, font.height, font.weight, font.underline};
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  // The height is the em of the face in logical units, as the program's faces had it: a
  // double-byte character is as wide as the font is high, a single-byte one half as wide.
  // Point sizes map to logical units differently on screens, bitmaps and printers, so the
  // first guess is checked by measuring a double-byte character and corrected.
  const std::string face = InstalledFaceName(font.face);
  const double points = font.height * 72.0 / std::max(dc_.GetPPI().y, 1);
  wxFont created(wxFontInfo(points)
                     .FaceName(wxString::FromUTF8(face.data(), face.size()))
                     .Weight(font.weight)
                     .Underlined(font.underline));
  const wxFont selected = dc_.GetFont();
  dc_.SetFont(created);
  const wxCoord em = dc_.GetTextExtent(ToWx("漢")).GetWidth();
  if (em > 0 && std::abs(em - font.height) > 1) {
    created.SetFractionalPointSize(points * font.height / em);
  }
  dc_.SetFont(selected);
  return fonts_.emplace(key, created).first->second;
}

void WxDrawingContext::SetFont(const FontSpec& font) {
  state_.font = font;
  dc_.SetFont(FontFor(font));
}

void WxDrawingContext::SetPen(Color color, int width, PenStyle style) {
  state_.penColor = color;
  state_.penWidth = width;
  state_.penStyle = style;
  // A pen is never thinner than one device pixel, as the platform's thin pens were, also where
  // the logical page is scaled down (a print preview, a rendered page). Thin lines end
  // squarely so that their end point stays undrawn; wide ones have round ends and joins as
  // the program's wide pens had.
  double scaleX = 1.0;
  double scaleY = 1.0;
  dc_.GetUserScale(&scaleX, &scaleY);
  const double scale = std::min(scaleX, scaleY);
  const int onePixel = scale > 0 && scale < 1 ? static_cast<int>(std::ceil(1.0 / scale)) : 1;
  wxPen pen(ToColour(color), std::max(width, onePixel), ToPenStyle(style));
  pen.SetCap(width > 1 ? wxCAP_ROUND : wxCAP_BUTT);
  pen.SetJoin(width > 1 ? wxJOIN_ROUND : wxJOIN_MITER);
  dc_.SetPen(pen);
}

void WxDrawingContext::SetBrush(Color color) {
  state_.nullBrush = false;
  state_.brushColor = color;
  dc_.SetBrush(wxBrush(ToColour(color)));
}

void WxDrawingContext::SetNullBrush() {
  state_.nullBrush = true;
  dc_.SetBrush(*wxTRANSPARENT_BRUSH);
}

void WxDrawingContext::SetTextColor(Color color) {
  state_.textColor = color;
  dc_.SetTextForeground(ToColour(color));
}

void WxDrawingContext::SetBackgroundColor(Color color) {
  state_.backgroundColor = color;
  dc_.SetTextBackground(ToColour(color));
}

void WxDrawingContext::SetBackgroundMode(BackgroundMode mode) { state_.backgroundMode = mode; }

void WxDrawingContext::SetTextAlign(unsigned align) { state_.textAlign = align; }

void WxDrawingContext::SaveState() { saved_.push_back(state_); }

void WxDrawingContext::RestoreState() {
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
  ApplyState();
}

void WxDrawingContext::ApplyState() {
  const DrawingState state = state_;
  SetFont(state.font);
  SetPen(state.penColor, state.penWidth, state.penStyle);
  if (state.nullBrush) {
    SetNullBrush();
  } else {
    SetBrush(state.brushColor);
  }
  SetTextColor(state.textColor);
  SetBackgroundColor(state.backgroundColor);
}

Size WxDrawingContext::GetTextExtent(std::string_view text) {
  wxCoord width = 0;
  wxCoord height = 0;
  dc_.GetTextExtent(ToWx(text), &width, &height);
  return Size{width, height};
}

int WxDrawingContext::GetTextDescent() {
  wxCoord width = 0;
  wxCoord height = 0;
  wxCoord descent = 0;
  dc_.GetTextExtent("x", &width, &height, &descent);
  return descent;
}

void WxDrawingContext::TextOut(int x, int y, std::string_view text) {
  const wxString shown = ToWx(text);
  wxCoord width = 0;
  wxCoord height = 0;
  wxCoord descent = 0;
  dc_.GetTextExtent(shown, &width, &height, &descent);
  const Rect box = TextOutBox(x, y, state_.textAlign, Size{width, height}, descent);
  DrawTextAt(box.left, box.top, shown, width, height);
}

void WxDrawingContext::DrawText(const Rect& rect, std::string_view text, unsigned format) {
  const wxString shown = ToWx(text);
  wxCoord width = 0;
  wxCoord height = 0;
  dc_.GetTextExtent(shown, &width, &height);
  const Rect box = DrawTextBox(rect, format, Size{width, height});
  DrawTextAt(box.left, box.top, shown, width, height);
}

void WxDrawingContext::DrawTextAt(int left, int top, const wxString& text, wxCoord width,
                                  wxCoord height) {
  if (state_.backgroundMode == BackgroundMode::Opaque) {
    FillSolidRect(Rect{left, top, left + width, top + height}, state_.backgroundColor);
  }
  // The shapes' setting would draw text unsmoothed as well, and the IPA faces' small digits
  // then break up (a 0 reads like a θ): text alone is drawn smoothed.
  wxGraphicsContext* graphics = dc_.GetGraphicsContext();
  if (graphics != nullptr) graphics->SetAntialiasMode(wxANTIALIAS_DEFAULT);
  dc_.DrawText(text, left, top);
  if (graphics != nullptr) graphics->SetAntialiasMode(wxANTIALIAS_NONE);
}

void WxDrawingContext::MoveTo(int x, int y) { position_ = {x, y}; }

void WxDrawingContext::LineTo(int x, int y) {
  // The device covers a line's pixels from its lower to its higher coordinate, leaving out
  // the higher one; the program's lines leave out their end point. A line running left or
  // up is therefore moved by one pixel so that it keeps its start and drops its end.
  const int shiftX = x < position_.x ? 1 : 0;
  const int shiftY = y < position_.y ? 1 : 0;
  dc_.DrawLine(position_.x + shiftX, position_.y + shiftY, x + shiftX, y + shiftY);
  position_ = {x, y};
}

void WxDrawingContext::Rectangle(const Rect& rect) {
  dc_.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void WxDrawingContext::Ellipse(const Rect& rect) {
  dc_.DrawEllipse(rect.left, rect.top, rect.Width(), rect.Height());
}

void WxDrawingContext::Pie(const Rect& rect, Point start, Point end) {
  // Equal angles draw the whole ellipse, as a pie whose two rays coincide does.
  dc_.DrawEllipticArc(rect.left, rect.top, rect.Width(), rect.Height(), RayAngle(rect, start),
                      RayAngle(rect, end));
}

void WxDrawingContext::FillSolidRect(const Rect& rect, Color color) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  const wxPen pen = dc_.GetPen();
  const wxBrush brush = dc_.GetBrush();
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(ToColour(color)));
  dc_.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
  dc_.SetBrush(brush);
  dc_.SetPen(pen);
}

void WxDrawingContext::DrawEdge(const Rect& rect, Edge edge) {
  // Each line is a strip of one pixel: top and left in the dark colour, bottom and right
  // (with the bottom-left and top-right corners) in the light one.
  auto frame = [this](const Rect& box, Color topLeft, Color bottomRight) {
    FillSolidRect({box.left, box.top, box.right - 1, box.top + 1}, topLeft);
    FillSolidRect({box.left, box.top + 1, box.left + 1, box.bottom - 1}, topLeft);
    FillSolidRect({box.left, box.bottom - 1, box.right, box.bottom}, bottomRight);
    FillSolidRect({box.right - 1, box.top, box.right, box.bottom - 1}, bottomRight);
  };
  frame(rect, kEdgeShadow, kEdgeHighlight);
  if (edge == Edge::Sunken) {
    frame({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, kEdgeDarkShadow,
          kEdgeLight);
  }
}

void WxDrawingContext::SetPixel(int x, int y, Color color) {
  FillSolidRect({x, y, x + 1, y + 1}, color);
}

}  // namespace platform
