/*
 * Wraps the helpers' width splitter into the cell-drawing calls of the printed pages. Every call
 * measures in the font selected into the context, so the font must be selected before the text is
 * cut or drawn.
 */
#include "output/printing/print_text_cells.h"

#include <utility>

#include "datastore/helpers/text_helpers.h"
#include "platform/drawing.h"

std::string CutToWidth(platform::DrawingContext& dc, int width, std::string text) {
  std::string rest;
  // SplitTextByWidth leaves the head that fits in text and the remainder in rest; only the head is
  // returned.
  SplitTextByWidth(dc, width, text, rest);
  return text;
}

std::vector<std::string> SplitIntoLines(platform::DrawingContext& dc, int width,
                                        std::string text, int maxLines) {
  std::vector<std::string> lines;
  // Stops at maxLines or when nothing is left, and drops whatever remains after the last line; a
  // maxLines of 0 or less gives no lines.
  while (!text.empty() && static_cast<int>(lines.size()) < maxLines) {
    std::string rest;
    SplitTextByWidth(dc, width, text, rest);
    lines.push_back(std::move(text));
    text = std::move(rest);
  }
  return lines;
}

void TextOutCut(platform::DrawingContext& dc, int x, int y, int width, std::string text) {
  // An empty text is not drawn at all.
  if (!text.empty()) dc.TextOut(x, y, CutToWidth(dc, width, std::move(text)));
}

void TextOutLines(platform::DrawingContext& dc, int x, int y, int step, int width,
                  std::string text, int maxLines) {
  const std::vector<std::string> lines = SplitIntoLines(dc, width, std::move(text), maxLines);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    dc.TextOut(x, y + step * static_cast<int>(line), lines[line]);
  }
}

void DrawCaptions(platform::DrawingContext& dc, std::span<const PageCaption> captions, int dy) {
  // dy shifts only y, so captions moved down with a grid keep their columns.
  for (const PageCaption& caption : captions) dc.TextOut(caption.x, caption.y + dy, caption.text);
}
