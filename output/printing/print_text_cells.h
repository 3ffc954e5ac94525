#pragma once
// How the printed forms and lists fit a text into its cell: cut to the cell's width in the
// current font (whole characters only), or broken into a few lines of that width with
// whatever is left after the last line not printed. Toolkit-free.
#include <span>
#include <string>
#include <vector>

namespace platform {
class DrawingContext;
}

// The longest head of `text` whose extent is at most `width`.
std::string CutToWidth(platform::DrawingContext& dc, int width, std::string text);

// Up to `maxLines` lines of at most `width` each: the head that fits, then the head of the
// rest, and so on; an empty text gives no line.
std::vector<std::string> SplitIntoLines(platform::DrawingContext& dc, int width,
                                        std::string text, int maxLines);

// Draws `text` cut to `width` at (x, y) with the context's alignment.
void TextOutCut(platform::DrawingContext& dc, int x, int y, int width, std::string text);

// Draws up to `maxLines` lines of `text` of `width` each at (x, y), (x, y + step), ...
void TextOutLines(platform::DrawingContext& dc, int x, int y, int step, int width,
                  std::string text, int maxLines);

// A fixed caption of a printed page and where it stands.
struct PageCaption {
  int x;
  int y;
  const char* text;
};

// Draws the captions, `dy` lower than where they stand (a grid that moves down the page).
void DrawCaptions(platform::DrawingContext& dc, std::span<const PageCaption> captions, int dy = 0);
