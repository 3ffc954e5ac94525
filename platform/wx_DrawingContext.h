#pragma once
// The drawing interface over any wx device context: a window, a memory bitmap, a printer or
// a print preview. It draws as the desktop platform the program was designed for did: shapes
// without anti-aliasing, text smoothed, lines without their end point, text placed by its
// alignment flags.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <wx/dc.h>
#include <wx/font.h>

#include "platform/drawing.h"

namespace platform {

class WxDrawingContext : public DrawingContext {
 public:
  // `drawsForPrinter` makes the context report itself as a printer although `dc` is not a
  // printer context: the print preview draws its pages as the printer would.
  explicit WxDrawingContext(wxDC& dc, bool drawsForPrinter = false);
  WxDrawingContext(const WxDrawingContext&) = delete;
  WxDrawingContext& operator=(const WxDrawingContext&) = delete;

  void SetFont(const FontSpec& font) override;
  void SetPen(Color color, int width, PenStyle style = PenStyle::Solid) override;
  void SetBrush(Color color) override;
  void SetNullBrush() override;
  void SetTextColor(Color color) override;
  void SetBackgroundColor(Color color) override;
  void SetBackgroundMode(BackgroundMode mode) override;
  void SetTextAlign(unsigned align) override;
  void SaveState() override;
  void RestoreState() override;

  void TextOut(int x, int y, std::string_view text) override;
  Size GetTextExtent(std::string_view text) override;
  int GetTextDescent() override;
  void DrawText(const Rect& rect, std::string_view text, unsigned format) override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(const Rect& rect) override;
  void Ellipse(const Rect& rect) override;
  void Pie(const Rect& rect, Point start, Point end) override;
  void FillSolidRect(const Rect& rect, Color color) override;
  void DrawEdge(const Rect& rect, Edge edge) override;
  void SetPixel(int x, int y, Color color) override;

  bool IsPrinter() const override { return printer_; }

  // The wx font that stands for `font` (created once per font).
  const wxFont& FontFor(const FontSpec& font);

 private:
  using FontKey = std::tuple<std::string, int, int, bool>;

  void ApplyState();
  // Draws `text` with its box's top-left corner at (left, top), opaque when the mode says so.
  void DrawTextAt(int left, int top, const wxString& text, wxCoord width, wxCoord height);

  wxDC& dc_;
  bool printer_;
  DrawingState state_;
  std::vector<DrawingState> saved_;
  Point position_;
  std::map<FontKey, wxFont> fonts_;
};

}  // namespace platform
