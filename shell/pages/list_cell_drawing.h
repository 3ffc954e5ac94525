#pragma once
// How a cell of the data pages' list (CListCtrlEx) is drawn: selection colours, a red text for
// values marked with a leading "*", texts that do not fit shortened with "...", and the count
// and amount columns right-aligned. Toolkit-free.
#include <string>
#include <string_view>

#include "platform/drawing.h"

// The desktop's colours a list is drawn in.
struct ListColors {
  platform::Color text = 0x000000;           // window text
  platform::Color back = 0xFFFFFF;           // window
  platform::Color highlightText = 0xFFFFFF;  // highlight text
  platform::Color highlight = 0xD77800;      // highlight
  platform::Color face = 0xF0F0F0;           // header face
  platform::Color faceText = 0x000000;       // header text
  platform::Color shadow = 0xA0A0A0;         // header dividers
  platform::Color grid = 0xF0F0F0;           // grid lines between cells
};

// The count and amount columns of the two page lists: columns 9 and 10 of the 12-column
// facility list, columns 10 to 15 of the 16-column row list; no other column.
bool IsRightAlignedColumn(int columnCount, int column);

// `text` as it is drawn in `width` with `margin` to spare: unchanged when it fits, otherwise cut
// back by whole characters and ended with "...". A text of two bytes or less, or whose first
// characters make up two bytes or less, keeps those and gets "..." even if that overflows.
std::string FitTextToColumn(platform::DrawingContext& dc, std::string_view text, int width,
                            int margin);

// Draws the text cell `cell` (a column after the check-box column) of a line, in the font
// already selected into `dc`: its background, then the text, without a leading "*" and in
// g_colorNegative when it had one (unless the line is selected).
void DrawListCell(platform::DrawingContext& dc, const platform::Rect& cell, std::string_view text,
                  bool selected, bool rightAligned, const ListColors& colors);
