/*
 * Tests the cp932-aware text helpers. Each check uses text where a byte split, a trail byte that
 * looks like ASCII, or a trail byte in the lead-byte range would give a wrong cut or match. Width
 * splitting runs on a recording drawing context, so no screen is needed.
 */
#include "datastore/helpers/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/RecordingDrawingContext.h"

namespace {

// "メ" is 0x83 0x81 in cp932: its trail byte lies in the lead-byte range.
constexpr const char* kMe = "メ";

TEST(SplitTextByWidth, CutsAtTheLongestPrefixOfWholeCharacters) {
  // Font height 10: a single-byte character is 5 wide, a double-byte one 10.
  const struct {
    std::string text;
    int width;
    bool cut;
    std::string kept;
    std::string rest;
  } cases[] = {
      {"abcd", 20, false, "abcd", ""},
      {"", 0, false, "", ""},
      {"abcdef", 20, true, "abcd", "ef"},
      {"あいう", 25, true, "あい", "う"},
      {"aあい", 12, true, "a", "あい"},     // never ends on a lead byte
      {std::string(kMe) + "a", 12, true, kMe, "a"},
      {std::string(kMe) + kMe + kMe, 25, true, std::string(kMe) + kMe, kMe},
      {"あいう", 5, true, "あ", "いう"},     // not even one character fits: nothing is lost
      {"あ", 5, false, "あ", ""},
  };
  for (const auto& test : cases) {
    // A fresh context per case keeps the font and any recorded calls from leaking between cases.
    platform::RecordingDrawingContext context;
    platform::FontSpec font;
    font.height = 10;
    context.SetFont(font);
    std::string text = test.text;
    // rest starts as "old" to prove it is always overwritten, also with an empty string.
    std::string rest = "old";
    EXPECT_EQ(SplitTextByWidth(context, test.width, text, rest), test.cut) << test.text;
    EXPECT_EQ(text, test.kept) << test.text;
    EXPECT_EQ(rest, test.rest) << test.text;
  }
}

TEST(DrawLine, MovesThenDrawsWithTheCurrentPen) {
  platform::RecordingDrawingContext context;
  // DrawLine must record exactly one Line call, from the first point to the second.
  DrawLine(context, 1, 2, 30, 40);
  const auto lines = context.CallsOf(platform::RecordingDrawingContext::Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].from, (platform::Point{1, 2}));
  EXPECT_EQ(lines[0].to, (platform::Point{30, 40}));
}

// n is 1-based: 0 or a count past the last separator gives -1.
TEST(FindNthChar, CountsOnlyWholeSingleByteCharacters) {
  const struct {
    std::string text;
    char character;
    int n;
    int position;
  } cases[] = {
      {"a,b,c", ',', 1, 1},
      {"a,b,c", ',', 2, 3},
      {"a,b,c", ',', 3, -1},
      {"a,b,c", ',', 0, -1},
      {"ポ|x", '|', 1, 2},     // 0x83 0x7C: the trail byte is not a '|'
      {"ソ\\", '\\', 1, 2},    // 0x83 0x5C: nor a backslash
  };
  for (const auto& test : cases) {
    EXPECT_EQ(FindNthChar(test.text, test.character, test.n), test.position) << test.text;
  }
}

TEST(InsertAfterNth, InsertsAfterTheSeparatorOrLeavesTheLine) {
  std::string line = "a,b,c";
  // The text goes right after the nth comma; a count of 0 or past the last comma leaves the line
  // as it was.
  InsertAfterNthComma(line, "X", 2);
  EXPECT_EQ(line, "a,b,Xc");
  InsertAfterNthComma(line, "Y", 5);
  EXPECT_EQ(line, "a,b,Xc");
  InsertAfterNthComma(line, "Y", 0);
  EXPECT_EQ(line, "a,b,Xc");

  std::string tabs = "a\tb\tc";
  InsertAfterNthTab(tabs, "大気", 1);
  EXPECT_EQ(tabs, "a\t大気b\tc");
  InsertAfterNthTab(tabs, "Z", 3);
  EXPECT_EQ(tabs, "a\t大気b\tc");
}

TEST(LeftString, CutsAtTheLastWholeCharacter) {
  const struct {
    // count is in bytes: in "aあい" a limit of 2 falls inside あ, so only "a" is kept.
    std::string text;
    int count;
    std::string left;
  } cases[] = {
      {"abc", 5, "abc"},
      {"abcdef", 3, "abc"},
      {"aあい", 2, "a"},  // the limit falls inside あ
      {"aあい", 3, "aあ"},
      {std::string(kMe) + kMe, 3, kMe},
      {"abc", 0, ""},
      {"abc", -1, ""},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(LeftString(test.text, test.count), test.left) << test.text;
  }
}

TEST(RightAligned, PadsOnTheLeftAndNeverCuts) {
  const struct {
    std::string text;
    std::size_t width;
    std::string aligned;
  } cases[] = {
      {"7", 3, "  7"},
      {"", 2, "  "},
      {"大", 4, "  大"},  // width counts bytes, as printf does
      {"123", 3, "123"},
      {"12345", 3, "12345"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(RightAligned(test.text, test.width), test.aligned) << test.text;
  }
}

TEST(TruncateTo250, KeepsAtMost250BytesOfWholeCharacters) {
  EXPECT_EQ(TruncateTo250("short"), "short");
  EXPECT_EQ(TruncateTo250(std::string(300, 'a')), std::string(250, 'a'));
  // 249 bytes plus a two-byte あ make 251, and a cut at 250 would split あ, so it is dropped; 248
  // plus あ is exactly 250 and is kept.
  EXPECT_EQ(TruncateTo250(std::string(249, 'a') + "あ"), std::string(249, 'a'));
  EXPECT_EQ(TruncateTo250(std::string(248, 'a') + "あ"), std::string(248, 'a') + "あ");
}

}  // namespace
