/*
 * Runs the list-cell drawing helpers against a recording drawing context and checks what they
 * would draw. It checks which columns of the 12-column facility list and the 16-column row list
 * are right-aligned. It checks how FitTextToColumn shortens text to a width with "...", keeping
 * double-byte characters whole. It checks that DrawListCell fills the whole cell once and draws
 * the text in the right box, colour and alignment, without its star mark.
 */
#include "shell/pages/list_cell_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"

namespace {

using Kind = platform::RecordingDrawingContext::Kind;

TEST(ListCellDrawingTest, CountAndAmountColumnsAreRightAligned) {
  std::vector<int> facilityList;
  std::vector<int> rowList;
  // One loop covers the widths of both lists; every column index of the shorter list is below 16.
  for (int column = 0; column < 16; ++column) {
    if (IsRightAlignedColumn(12, column)) facilityList.push_back(column);
    if (IsRightAlignedColumn(16, column)) rowList.push_back(column);
  }
  EXPECT_EQ(facilityList, (std::vector<int>{9, 10}));  // 届出物質数, 従業員数
  EXPECT_EQ(rowList, (std::vector<int>{10, 11, 12, 13, 14, 15}));
  // With five columns, column 3 is not right-aligned.
  EXPECT_FALSE(IsRightAlignedColumn(5, 3));
}

TEST(ListCellDrawingTest, FitTextToColumn) {
  // Fixed metrics at height 12: a single-byte character 6 wide, a double-byte one 12, "..." 18.
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::string fitted;
  };
  // "abc" is 18 wide and fits a width of 20 but not 19, so two pixels beyond the text are needed.
  // At 40, "abc..." (36 wide) is kept, while "abcd..." would be 42.
  const std::vector<Case> cases = {
      {"empty", "", 0, ""},
      {"fits with its margin", "abc", 20, "abc"},
      {"one pixel short: the first two bytes stay", "abc", 19, "ab..."},
      {"cut to what fits beside the dots", "abcdefgh", 40, "abc..."},
      {"double-byte characters stay whole", "日本語テキスト", 60, "日本語..."},
      {"odd room never halves a character", "日本語テキスト", 65, "日本語..."},
      {"two bytes are kept whole", "ab", 5, "ab..."},
      {"one double-byte character is kept whole", "日", 5, "日..."},
      {"at least the characters of the first two bytes", "abcdef", 10, "ab..."},
      {"a double-byte character after one byte is dropped", "a日本", 10, "a..."},
      // "ぁ" is 0x82 0x9F: its trail byte looks like a lead byte, so the pair 0x9F 'A' before
      // the cut must not be taken for one character.
      {"trail byte in the lead-byte range", "ぁABBBB", 37, "ぁ..."},
      {"trail byte 0x5C", "ソソソソソ", 50, "ソソ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::RecordingDrawingContext dc;
    EXPECT_EQ(FitTextToColumn(dc, c.text, c.width, 2), c.fitted);
  }
}

struct CellCase {
  const char* name;
  std::string text;
  bool selected;
  bool rightAligned;
  std::string drawn;
  platform::Color textColor;
  platform::Color fill;
  unsigned format;
};

TEST(ListCellDrawingTest, CellColoursMarksAndAlignment) {
  ListColors colors;
  colors.text = 0x111111;
  colors.back = 0xFEFEFE;
  colors.highlightText = 0x222222;
  colors.highlight = 0x993300;
  using platform::FORMAT_LEFT;
  using platform::FORMAT_RIGHT;
  using platform::FORMAT_TOP;
  // The text box is 74 wide, so "too long" keeps nine characters: 54 plus 18 for the dots is 72,
  // while ten characters would need 78.
  const std::vector<CellCase> cases = {
      {"plain", "abc", false, false, "abc", colors.text, colors.back, FORMAT_LEFT | FORMAT_TOP},
      {"marked", "*abc", false, false, "abc", g_colorNegative, colors.back,
       FORMAT_LEFT | FORMAT_TOP},
      {"marked on a selected line", "*abc", true, false, "abc", colors.highlightText,
       colors.highlight, FORMAT_LEFT | FORMAT_TOP},
      {"amount", "12345", false, true, "12345", colors.text, colors.back,
       FORMAT_RIGHT | FORMAT_TOP},
      // The star does not count towards the width: "*" + 12 characters fit a text box of 74.
      {"marked, fitted without its star", "*abcdefghijkl", false, false, "abcdefghijkl",
       g_colorNegative, colors.back, FORMAT_LEFT | FORMAT_TOP},
      {"too long", "abcdefghijklmn", false, false, "abcdefghi...", colors.text, colors.back,
       FORMAT_LEFT | FORMAT_TOP},
  };
  const platform::Rect cell{100, 40, 184, 58};
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::RecordingDrawingContext dc;
    DrawListCell(dc, cell, c.text, c.selected, c.rightAligned, colors);
    // One fill covers the whole cell, in the highlight colour on a selected line and the
    // background colour otherwise.
    const auto fills = dc.CallsOf(Kind::FillSolidRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, cell);
    EXPECT_EQ(fills[0].color, c.fill);
    const auto texts = dc.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.drawn);
    // The text box is the cell less 6 on the left, 2 at the top and 4 on the right.
    EXPECT_EQ(texts[0].rect, (platform::Rect{106, 42, 180, 58}));
    EXPECT_EQ(texts[0].format, c.format);
    EXPECT_EQ(texts[0].state.textColor, c.textColor);
  }
}

}  // namespace
