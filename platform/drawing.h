#pragma once
// The one drawing interface of the program: tables, graphs, printed pages and custom controls
// draw on it. WxDrawingContext (platform_gui) draws on any wxDC; RecordingDrawingContext
// records the calls with fixed metrics so layouts can be asserted without a display.
// Coordinates are logical units of the context; text is cp932.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A colour as the program writes it: 0x00BBGGRR.
using Color = std::uint32_t;
constexpr Color MakeColor(int red, int green, int blue) {
  return static_cast<Color>(red) | (static_cast<Color>(green) << 8) |
         (static_cast<Color>(blue) << 16);
}
constexpr int RedOf(Color color) { return color & 0xFF; }
constexpr int GreenOf(Color color) { return (color >> 8) & 0xFF; }
constexpr int BlueOf(Color color) { return (color >> 16) & 0xFF; }

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// Left and top inside, right and bottom outside, as the program's rectangles are.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// A font as the program asks for it: its face name (cp932, for example "ＭＳ ゴシック"),
// height in logical units, weight (400 normal, 700 bold), underline.
struct FontSpec {
  std::string face;
  int height = 12;
  int weight = 400;
  bool underline = false;
  bool operator==(const FontSpec&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, Null };
enum class BackgroundMode { Transparent, Opaque };

// The sunken frames of graphs and table cells: the outer line alone (one pixel, shadow at the
// top and left, highlight at the bottom and right) or outer and inner lines (two pixels).
enum class Edge { SunkenOuter, Sunken };

// Text alignment of TextOut, as flags: one horizontal and one vertical choice.
enum TextAlign : unsigned {
  ALIGN_LEFT = 0,
  ALIGN_RIGHT = 2,
  ALIGN_CENTER = 6,
  ALIGN_TOP = 0,
  ALIGN_BOTTOM = 8,
  ALIGN_BASELINE = 24,
};

// Placement of DrawText in its rectangle, as flags: one horizontal and one vertical choice.
// The text is one line and is not clipped to the rectangle.
enum TextFormat : unsigned {
  FORMAT_LEFT = 0,
  FORMAT_CENTER = 1,
  FORMAT_RIGHT = 2,
  FORMAT_TOP = 0,
  FORMAT_VCENTER = 4,
  FORMAT_BOTTOM = 8,
};

// What a context draws with. A new context starts as the desktop platform's did: a black pen
// of one pixel, a white brush, black text on an opaque white background, left/top alignment.
struct DrawingState {
  FontSpec font;
  Color penColor = 0x000000;
  int penWidth = 1;
  PenStyle penStyle = PenStyle::Solid;
  bool nullBrush = false;
  Color brushColor = 0xFFFFFF;
  Color textColor = 0x000000;
  Color backgroundColor = 0xFFFFFF;
  BackgroundMode backgroundMode = BackgroundMode::Opaque;
  unsigned textAlign = ALIGN_LEFT | ALIGN_TOP;
  bool operator==(const DrawingState&) const = default;
};

class DrawingContext {
 public:
  virtual ~DrawingContext() = default;

  virtual void SetFont(const FontSpec& font) = 0;
  virtual void SetPen(Color color, int width, PenStyle style = PenStyle::Solid) = 0;
  virtual void SetBrush(Color color) = 0;
  virtual void SetNullBrush() = 0;
  virtual void SetTextColor(Color color) = 0;
  virtual void SetBackgroundColor(Color color) = 0;
  virtual void SetBackgroundMode(BackgroundMode mode) = 0;
  virtual void SetTextAlign(unsigned align) = 0;

  // Remember the font, pen, brush, colours, mode and alignment; RestoreState brings back the
  // latest remembered ones (drawing code leaves the context as it found it). Unbalanced
  // restores are ignored.
  virtual void SaveState() = 0;
  virtual void RestoreState() = 0;

  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual Size GetTextExtent(std::string_view text) = 0;
  // The part of a line of the current font below its baseline.
  virtual int GetTextDescent() = 0;
  // One line of text placed in `rect` by TextFormat flags, in the current font and colours.
  virtual void DrawText(const Rect& rect, std::string_view text, unsigned format) = 0;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Outline with the pen, inside with the brush.
  virtual void Rectangle(const Rect& rect) = 0;
  virtual void Ellipse(const Rect& rect) = 0;
  // Pie sector of the ellipse in `rect`, counter-clockwise from the ray towards `start`
  // to the ray towards `end`.
  virtual void Pie(const Rect& rect, Point start, Point end) = 0;
  // Fills without outline; the background colour stays as it was.
  virtual void FillSolidRect(const Rect& rect, Color color) = 0;
  // A frame inside `rect` in the fixed shadow and highlight colours of the program's frames.
  virtual void DrawEdge(const Rect& rect, Edge edge) = 0;
  virtual void SetPixel(int x, int y, Color color) = 0;

  // True when drawing goes to a printer (raster printers get doubled sizes in graphs).
  virtual bool IsPrinter() const = 0;
};

}  // namespace platform
