#include "datastore/helpers/text_helpers.h"

#include <vector>

#include "platform/cp932.h"
#include "platform/drawing.h"

namespace {

void InsertAfterNth(std::string& line, char separator, std::string_view text, int n) {
  const int position = FindNthChar(line, separator, n);
  if (position >= 0) {
    line.insert(static_cast<std::size_t>(position) + 1, text);
  }
}

}  // namespace

bool SplitTextByWidth(platform::DrawingContext& context, int width, std::string& text,
                      std::string& rest) {
  if (context.GetTextExtent(text).width <= width) {
    rest.clear();
    return false;
  }
  const std::vector<std::size_t> ends = platform::CharacterEnds(text);
  if (ends.size() <= 1) {
    rest.clear();  // a single character that does not fit cannot be cut further
    return false;
  }
  // A prefix never gets narrower by adding a character, so the longest prefix that fits is
  // found by bisection over the character ends instead of measuring every shorter prefix.
  // Candidates are ends[0 .. size - 2]; the whole text is known not to fit.
  std::size_t low = 0;               // candidates below `low` fit
  std::size_t high = ends.size() - 1;  // candidates from `high` on do not
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (context.GetTextExtent(std::string_view(text).substr(0, ends[middle])).width <= width) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // Not even the first character fits: keep it on this line so that no text is lost.
  const std::size_t cut = low == 0 ? ends[0] : ends[low - 1];
  rest = text.substr(cut);
  text.resize(cut);
  return true;
}

void DrawLine(platform::DrawingContext& context, int x1, int y1, int x2, int y2) {
  context.MoveTo(x1, y1);
  context.LineTo(x2, y2);
}

int FindNthChar(std::string_view text, char character, int n) {
  if (n < 1) {
    return -1;
  }
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t length = platform::CharacterLength(text, position);
    if (length == 1 && text[position] == character && --n == 0) {
      return static_cast<int>(position);
    }
    position += length;
  }
  return -1;
}

void InsertAfterNthComma(std::string& line, std::string_view text, int n) {
  InsertAfterNth(line, ',', text, n);
}

void InsertAfterNthTab(std::string& line, std::string_view text, int n) {
  InsertAfterNth(line, '\t', text, n);
}

std::string LeftString(std::string_view text, int count) {
  if (count <= 0) {
    return std::string();
  }
  const std::size_t limit = static_cast<std::size_t>(count);
  if (text.size() <= limit) {
    return std::string(text);
  }
  // The character holding the first byte past the limit starts the cut-off part.
  return std::string(text.substr(0, platform::CharacterStart(text, limit)));
}

std::string RightAligned(std::string_view text, std::size_t width) {
  std::string aligned(text.size() < width ? width - text.size() : 0, ' ');
  aligned += text;
  return aligned;
}

std::string TruncateTo250(std::string_view text) { return LeftString(text, 250); }
