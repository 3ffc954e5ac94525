#include "platform/fonts.h"

#include <gtest/gtest.h>

namespace {

TEST(Fonts, ProgramFacesMapToTheInstalledIpaFaces) {
  struct Case {
    std::string_view programFace;  // cp932, as the program names it
    std::string expected;
  };
  const Case cases[] = {
      {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      // A control's font already names its stand-in.
      {"IPAPGothic", "IPAPGothic"},
      {"IPAPMincho", "IPAPMincho"},
      {"Arial", "IPAGothic"},
      {"", "IPAGothic"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::InstalledFaceName(c.programFace), c.expected);
  }
}

}  // namespace
