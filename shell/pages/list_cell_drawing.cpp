#include "shell/pages/list_cell_drawing.h"

#include <vector>

#include "platform/cp932.h"
#include "platform/shared_resources.h"

namespace {

constexpr std::string_view kEllipsis = "...";

}  // namespace

bool IsRightAlignedColumn(int columnCount, int column) {
  if (columnCount == 12) return column == 9 || column == 10;
  if (columnCount == 16) return column >= 10 && column <= 15;
  return false;
}

std::string FitTextToColumn(platform::DrawingContext& dc, std::string_view text, int width,
                            int margin) {
  if (text.empty() || dc.GetTextExtent(text).width + margin <= width) return std::string(text);
  std::size_t keep = text.size();
  if (text.size() > 2) {
    // The longest whole-character prefix of more than two bytes that fits together with
    // "..."; when none does, the whole characters within the first two bytes. Widths grow with
    // the prefix, so the search halves the candidates instead of trying each one.
    const int room = width - dc.GetTextExtent(kEllipsis).width - margin;
    const std::vector<std::size_t> ends = platform::CharacterEnds(text);
    int shortest = 0;  // first candidate longer than two bytes
    while (ends[shortest] <= 2) ++shortest;
    keep = shortest > 0 ? ends[shortest - 1] : 0;
    int low = shortest;
    int high = static_cast<int>(ends.size()) - 2;  // the whole text is known not to fit
    while (low <= high) {
      const int middle = low + (high - low) / 2;
      if (dc.GetTextExtent(text.substr(0, ends[middle])).width <= room) {
        keep = ends[middle];
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
  }
  std::string fitted(text.substr(0, keep));
  fitted += kEllipsis;
  return fitted;
}

void DrawListCell(platform::DrawingContext& dc, const platform::Rect& cell, std::string_view text,
                  bool selected, bool rightAligned, const ListColors& colors) {
  const platform::Rect textRect{cell.left + 6, cell.top + 2, cell.right - 4, cell.bottom};
  const bool marked = !text.empty() && text.front() == '*';
  if (marked) text.remove_prefix(1);
  const std::string shown = FitTextToColumn(dc, text, textRect.Width(), 2);
  dc.FillSolidRect(cell, selected ? colors.highlight : colors.back);
  dc.SetTextColor(selected ? colors.highlightText : marked ? g_colorNegative : colors.text);
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  dc.DrawText(textRect, shown,
              (rightAligned ? platform::FORMAT_RIGHT : platform::FORMAT_LEFT) | platform::FORMAT_TOP);
}
