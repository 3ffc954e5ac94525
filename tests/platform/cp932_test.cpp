#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::CharacterStart;
using platform::Cp932ToUtf8;
using platform::FindCharacter;
using platform::ToUpperCp932;
using platform::Utf8ToCp932;

constexpr std::size_t npos = std::string_view::npos;

std::string_view Utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

TEST(Cp932, LeadBytesAreTheTwoDoubleByteRanges) {
  struct Case {
    unsigned char byte;
    bool lead;
  };
  const Case cases[] = {{0x80, false}, {0x81, true},  {0x9F, true},  {0xA0, false},
                        {0xA1, false}, {0xDF, false}, {0xE0, true},  {0xFC, true},
                        {0xFD, false}, {0x5C, false}, {0x41, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::IsLeadByte(c.byte), c.lead) << std::hex << int{c.byte};
  }
}

TEST(Cp932, FindCharacterSkipsTrailBytes) {
  struct Case {
    std::string_view text;
    char character;
    std::size_t from;
    std::size_t expected;
  };
  // Narrow literals are cp932: "ソ" is 83 5C, "表" 95 5C, "ポ" 83 7C, "ｱ" the single byte A1.
  const Case cases[] = {
      {"ソ", '\\', 0, npos},
      {"表示\\x", '\\', 0, 4},
      {"ソ\\", '\\', 0, 2},
      {"ポ", '|', 0, npos},
      {"ポ|ポ|", '|', 3, 5},
      {"a,ソ,b", ',', 2, 4},
      {"ｱ\\", '\\', 0, 1},           // half-width katakana is one byte
      {"aソ\\", '\\', 2, 3},         // starting on a trail byte does not match it
      {"\\\x83", '\\', 1, npos},     // a lone lead byte at the end
      {"", ',', 0, npos},
      {"ab", 'b', 5, npos},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindCharacter(c.text, c.character, c.from), c.expected)
        << Cp932ToUtf8(c.text) << " from " << c.from;
  }
}

TEST(Cp932, CharacterStartWalksFromTheBeginning) {
  // A backward scan cannot tell whether a 5C after "ソ" (83 5C) is a trail byte; the walk can.
  const std::string_view text = "aソ\\\\\x83";
  const std::size_t expectedStart[] = {0, 1, 1, 3, 4, 5};
  for (std::size_t position = 0; position < text.size(); ++position) {
    EXPECT_EQ(CharacterStart(text, position), expectedStart[position]) << position;
  }
  EXPECT_EQ(platform::CharacterLength(text, 1), 2u);
  EXPECT_EQ(platform::CharacterLength(text, 5), 1u);  // lone lead byte
  EXPECT_EQ(platform::CharacterLength(text, 6), 0u);
}

TEST(Cp932, CharacterEndsFollowTheWalkFromTheStart) {
  struct Case {
    std::string_view text;
    std::vector<std::size_t> ends;
  };
  const Case cases[] = {
      {"", {}},
      {"ab", {1, 2}},
      {"大気", {2, 4}},
      {"aソ\\", {1, 3, 4}},      // the 5C trail byte of "ソ" ends no character of its own
      {"ｱ漢", {1, 3}},          // half-width katakana is one byte
      {"\x83\x83\x5C", {2, 3}},  // a lead byte as trail byte, then a real backslash
      {"x\x83", {1, 2}},         // a lone lead byte at the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::CharacterEnds(c.text), c.ends) << Cp932ToUtf8(c.text);
  }
}

TEST(Cp932, ConvertsWithTheWindowsCodePageMapping) {
  struct Case {
    std::string_view utf8;
    std::string_view cp932;
  };
  const Case cases[] = {
      {Utf8(u8"大気汚染物質"), "大気汚染物質"},
      {Utf8(u8"\\"), "\x5C"},       // backslash, not yen
      {Utf8(u8"~"), "\x7E"},
      {Utf8(u8"～"), "\x81\x60"},   // FULLWIDTH TILDE, the code page's own mapping
      {Utf8(u8"＼"), "\x81\x5F"},
      {Utf8(u8"①"), "\x87\x40"},   // an extension character
      {Utf8(u8"ｱｲｳ"), "\xB1\xB2\xB3"},
      {Utf8(u8"No.12 大気"), "No.12 大気"},  // ASCII before a double-byte character
      {Utf8(u8""), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
  }
  // Every ASCII byte, NUL and control characters included, is the same in both encodings.
  std::string ascii;
  for (int byte = 0; byte < 0x80; ++byte) {
    ascii.push_back(static_cast<char>(byte));
  }
  EXPECT_EQ(Cp932ToUtf8(ascii), ascii);
  EXPECT_EQ(Utf8ToCp932(ascii), ascii);
}

TEST(Cp932, DropsWhatCannotConvert) {
  struct Case {
    std::string_view input;
    std::string_view expected;
  };
  const Case toUtf8[] = {
      {"ab\x83", "ab"},            // lone trailing lead byte
      {"a\x81\x20" "b", "a b"},    // lead byte with an impossible trail
      {"\x85\x40x", "x"},          // an unassigned code
  };
  for (const Case& c : toUtf8) {
    EXPECT_EQ(Cp932ToUtf8(c.input), c.expected);
  }
  EXPECT_EQ(Utf8ToCp932("a\xFF" "b"), "ab");
  EXPECT_EQ(Utf8ToCp932(Utf8(u8"a\U0001F600b")), "ab");
  // A long text converts whole; each half-width katakana becomes three UTF-8 bytes.
  const std::string longText(100000, '\xB1');
  EXPECT_EQ(Cp932ToUtf8(longText).size(), 300000u);
}

TEST(Cp932, UpperCasesAsciiAndFullWidthLettersOnly) {
  struct Case {
    std::string_view input;
    std::string_view expected;
  };
  const Case cases[] = {
      {"abc-XYZ_z", "ABC-XYZ_Z"},
      {"ａｍｚ", "ＡＭＺ"},
      {"ヂ", "ヂ"},          // 83 61: the trail byte is 'a' and stays
      {"\x81\x82\x81", "\x81\x82\x81"},  // 82 81 here is not a character, only a trail and a lead
      {"大気ab", "大気AB"},
      {"x\x82", "X\x82"},    // lone lead byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUpperCp932(c.input), c.expected) << Cp932ToUtf8(c.input);
  }
}

}  // namespace
