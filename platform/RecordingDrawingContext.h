#pragma once
// A drawing context without a device: it remembers every drawing call together with the font,
// pen, brush, colours and alignment in force, and measures text with fixed metrics, so the
// layout of tables, graphs and printed pages can be asserted exactly and headless.
//
// Fixed metrics: a text is as high as its font; a single-byte character is half the font
// height wide (integer halving), a double-byte character the full height. The text box has
// no descent, so baseline alignment places its bottom on the reference point.
//
// A rectangle whose right lies left of its left or whose bottom lies above its top is refused
// with std::invalid_argument: the toolkit rejects such a rectangle (and logs it), so drawing
// code that computes one is a fault the headless tests should find.
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"

namespace platform {

class RecordingDrawingContext : public DrawingContext {
 public:
  enum class Kind { TextOut, DrawText, Line, Rectangle, Ellipse, Pie, FillSolidRect, Edge, Pixel };

  // One drawing call. Fields that the kind does not use keep their defaults.
  struct Call {
    Kind kind = Kind::TextOut;
    // TextOut: the reference point; Line: the start; Pie: the start ray's point; Pixel: where.
    Point from;
    // Line: the end (not drawn); Pie: the end ray's point.
    Point to;
    // Rectangle, Ellipse, Pie, FillSolidRect, Edge, DrawText: the rectangle given.
    Rect rect;
    // TextOut, DrawText: the box the text covers after alignment, by the fixed metrics.
    Rect box;
    std::string text;
    unsigned format = 0;  // DrawText
    Color color = 0;      // FillSolidRect, Pixel
    Edge edge = Edge::Sunken;
    DrawingState state;   // what the call was drawn with
  };

  // A text as placed by TextOut or DrawText and the box it covers.
  struct PlacedText {
    std::string text;
    Rect box;
    bool operator==(const PlacedText&) const = default;
  };

  explicit RecordingDrawingContext(bool printer = false) : printer_(printer) {}

  const std::vector<Call>& Calls() const { return calls_; }
  std::vector<Call> CallsOf(Kind kind) const;
  std::vector<PlacedText> Texts() const;
  const DrawingState& State() const { return state_; }
  void Clear() { calls_.clear(); }

  void SetFont(const FontSpec& font) override { state_.font = font; }
  void SetPen(Color color, int width, PenStyle style = PenStyle::Solid) override;
  void SetBrush(Color color) override;
  void SetNullBrush() override { state_.nullBrush = true; }
  void SetTextColor(Color color) override { state_.textColor = color; }
  void SetBackgroundColor(Color color) override { state_.backgroundColor = color; }
  void SetBackgroundMode(BackgroundMode mode) override { state_.backgroundMode = mode; }
  void SetTextAlign(unsigned align) override { state_.textAlign = align; }
  void SaveState() override { saved_.push_back(state_); }
  void RestoreState() override;

  void TextOut(int x, int y, std::string_view text) override;
  Size GetTextExtent(std::string_view text) override;
  int GetTextDescent() override { return 0; }
  void DrawText(const Rect& rect, std::string_view text, unsigned format) override;

  void MoveTo(int x, int y) override { position_ = {x, y}; }
  void LineTo(int x, int y) override;
  void Rectangle(const Rect& rect) override { Record(Kind::Rectangle, rect); }
  void Ellipse(const Rect& rect) override { Record(Kind::Ellipse, rect); }
  void Pie(const Rect& rect, Point start, Point end) override;
  void FillSolidRect(const Rect& rect, Color color) override;
  void DrawEdge(const Rect& rect, Edge edge) override;
  void SetPixel(int x, int y, Color color) override;

  bool IsPrinter() const override { return printer_; }

 private:
  Call& Record(Kind kind, const Rect& rect);

  bool printer_;
  DrawingState state_;
  std::vector<DrawingState> saved_;
  Point position_;
  std::vector<Call> calls_;
};

}  // namespace platform
