/*
 * Records each drawing call with a copy of the drawing state in force, and measures text by fixed
 * metrics. Setters change state_. SaveState and RestoreState push and pop copies of it. Every
 * drawing method goes through Record, which checks the rectangle, appends the call and hands it
 * back so the method can fill in its kind-specific fields. CallsOf and Texts filter the recorded
 * calls and keep them in call order.
 */
#include "platform/RecordingDrawingContext.h"

#include <stdexcept>

#include "platform/cp932.h"
#include "platform/text_placement.h"

namespace platform {

namespace {

// Used only to name the call in the exception message. A value outside the enum gives "?".
const char* KindName(RecordingDrawingContext::Kind kind) {
  using Kind = RecordingDrawingContext::Kind;
  switch (kind) {
    case Kind::TextOut: return "TextOut";
    case Kind::DrawText: return "DrawText";
    case Kind::Line: return "Line";
    case Kind::Rectangle: return "Rectangle";
    case Kind::Ellipse: return "Ellipse";
    case Kind::Pie: return "Pie";
    case Kind::FillSolidRect: return "FillSolidRect";
    case Kind::Edge: return "Edge";
    case Kind::Pixel: return "Pixel";
  }
  return "?";
}

}  // namespace

std::vector<RecordingDrawingContext::Call> RecordingDrawingContext::CallsOf(Kind kind) const {
  std::vector<Call> found;
  for (const Call& call : calls_) {
    if (call.kind == kind) found.push_back(call);
  }
  return found;
}

// Only TextOut and DrawText calls carry text, and each is returned with the box computed when it
// was recorded.
std::vector<RecordingDrawingContext::PlacedText> RecordingDrawingContext::Texts() const {
  std::vector<PlacedText> texts;
  for (const Call& call : calls_) {
    if (call.kind == Kind::TextOut || call.kind == Kind::DrawText) {
      texts.push_back({call.text, call.box});
    }
  }
  return texts;
}

void RecordingDrawingContext::SetPen(Color color, int width, PenStyle style) {
  state_.penColor = color;
  state_.penWidth = width;
  state_.penStyle = style;
}

void RecordingDrawingContext::SetBrush(Color color) {
  // Clearing nullBrush means a colour set after SetNullBrush takes effect again.
  state_.nullBrush = false;
  state_.brushColor = color;
}

void RecordingDrawingContext::RestoreState() {
  // With nothing saved, the current state stays in place instead of failing.
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
}

// At font height 18, "AB" plus one double-byte character measures 9 + 9 + 18 = 36 wide and 18
// high. At odd height 33 a single byte is 16 wide. A lone lead byte at the end counts as
// single-byte.
Size RecordingDrawingContext::GetTextExtent(std::string_view text) {
  const int height = state_.font.height;
  int width = 0;
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t length = CharacterLength(text, position);
    width += length == 2 ? height : height / 2;
    position += length;
  }
  return Size{width, height};
}

void RecordingDrawingContext::TextOut(int x, int y, std::string_view text) {
  // The empty Rect{} passes the negative-size check. The box is aligned with a descent of 0.
  Call& call = Record(Kind::TextOut, Rect{});
  call.from = {x, y};
  call.text = std::string(text);
  call.box = TextOutBox(x, y, state_.textAlign, GetTextExtent(text), 0);
}

void RecordingDrawingContext::DrawText(const Rect& rect, std::string_view text,
                                       unsigned format) {
  Call& call = Record(Kind::DrawText, rect);
  call.text = std::string(text);
  call.format = format;
  call.box = DrawTextBox(rect, format, GetTextExtent(text));
}

void RecordingDrawingContext::LineTo(int x, int y) {
  // The line starts at the last MoveTo or LineTo point and then becomes the new position, so
  // successive LineTo calls chain.
  Call& call = Record(Kind::Line, Rect{});
  call.from = position_;
  call.to = {x, y};
  position_ = {x, y};
}

void RecordingDrawingContext::Pie(const Rect& rect, Point start, Point end) {
  Call& call = Record(Kind::Pie, rect);
  call.from = start;
  call.to = end;
}

void RecordingDrawingContext::FillSolidRect(const Rect& rect, Color color) {
  Record(Kind::FillSolidRect, rect).color = color;
}

void RecordingDrawingContext::DrawEdge(const Rect& rect, Edge edge) {
  Record(Kind::Edge, rect).edge = edge;
}

void RecordingDrawingContext::SetPixel(int x, int y, Color color) {
  Call& call = Record(Kind::Pixel, Rect{});
  call.from = {x, y};
  call.color = color;
}

RecordingDrawingContext::Call& RecordingDrawingContext::Record(Kind kind, const Rect& rect) {
  // The check runs before anything is appended, so a refused call leaves calls_ unchanged.
  if (rect.Width() < 0 || rect.Height() < 0) {
    throw std::invalid_argument(std::string(KindName(kind)) + " of a negative rectangle (" +
                                std::to_string(rect.left) + ", " + std::to_string(rect.top) +
                                ")-(" + std::to_string(rect.right) + ", " +
                                std::to_string(rect.bottom) + ")");
  }
  // The returned reference is invalidated by the next Record, so callers fill in their fields at
  // once.
  Call& call = calls_.emplace_back();
  call.kind = kind;
  call.rect = rect;
  call.state = state_;
  return call;
}

}  // namespace platform
