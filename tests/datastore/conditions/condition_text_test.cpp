#include "datastore/conditions/condition_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(ConditionTextTest, TrimBlanksRemovesWhiteSpaceAroundText) {
  EXPECT_EQ(TrimBlanks("  東京 化学\t"), "東京 化学");
  EXPECT_EQ(TrimBlanks(" \t "), "");
  EXPECT_EQ(TrimBlanks(""), "");
  EXPECT_EQ(TrimBlanks("\x83\x5C"), "\x83\x5C");  // ソ: its trail byte is no blank
}

TEST(ConditionTextTest, ContainsTextMatchesOnlyAtCharacterBoundaries) {
  const struct {
    std::string text;
    std::string part;
    bool found;
  } cases[] = {
      {"東京化学 本社工場", "本社", true},
      {"東京化学", "大阪", false},
      {"abc", "", true},
      {"ab", "abc", false},
      // 表 is 0x95 0x5C: a search for '\' must not find its trail byte.
      {"表", "\\", false},
      {"表\\", "\\", true},
      // ポ is 0x83 0x7C and ｱ is 0xB1 (single byte): "|ｱ" lies across two characters.
      {"ポｱ", "|ｱ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.part);
    EXPECT_EQ(ContainsText(c.text, c.part), c.found);
  }
}
