/*
 * Round-trips text between cp932 byte strings, wxString and filesystem paths. Each UTF-8 literal
 * is first turned into cp932 by Utf8ToCp932. ToWx must then equal the UTF-8 decoding, and FromWx
 * must return the exact cp932 bytes.
 */
#include "platform/wx_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/cp932.h"
#include "tests/gui_test_environment.h"

namespace {

// Reinterprets the char8_t literal as the same UTF-8 bytes seen as char.
std::string_view Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(WxText, JapaneseTextCrossesToWxAndBackUnchanged) {
  // Cases cover the empty string, a second byte equal to 0x5C, half-width kana with cp932-only
  // symbols, and an embedded CRLF that FromWx must give back unchanged.
  const char8_t* const texts[] = {
      u8"",
      u8"VIZIぽるもん",
      u8"表示",                   // trail byte 0x5C
      u8"ｶﾅ漢字ひらがな①～",     // half-width kana and characters special to cp932
      u8"排出量\r\n移動量",
  };
  for (const char8_t* text : texts) {
    const std::string cp932 = platform::Utf8ToCp932(Utf8(text));
    const std::string_view utf8 = Utf8(text);
    const wxString shown = platform::ToWx(cp932);
    EXPECT_EQ(shown, wxString::FromUTF8(utf8.data(), utf8.size())) << utf8;
    EXPECT_EQ(platform::FromWx(shown), cp932) << utf8;
  }
}

TEST(WxText, JapanesePathsCrossToWxAndBackUnchanged) {
  const std::string_view utf8 = Utf8(u8"/tmp/届出 データ/本紙_2023.csv");
  const std::filesystem::path path{std::string(utf8)};
  const wxString shown = platform::WxFromPath(path);
  EXPECT_EQ(shown, wxString::FromUTF8(utf8.data(), utf8.size()));
  EXPECT_EQ(platform::PathFromWx(shown), path);
  // An empty path gives an empty wxString.
  EXPECT_TRUE(platform::WxFromPath({}).empty());
}

TEST(WxText, NarrowLiteralsAreCp932AndShowAsJapanese) {
  const std::string_view title = Utf8(u8"VIZIぽるもん");
  EXPECT_EQ(platform::ToWx("VIZIぽるもん"), wxString::FromUTF8(title.data(), title.size()));
  // length counts characters: 4 ASCII letters plus 4 kana make 8. In cp932 bytes the same title
  // takes 4 + 8 = 12.
  EXPECT_EQ(platform::ToWx("VIZIぽるもん").length(), 8u);
}

}  // namespace
