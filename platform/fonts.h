#pragma once
// The program names its faces as the platform it was designed for did ("ＭＳ ゴシック",
// "ＭＳ 明朝"); on Linux they are IPA Gothic and IPA Mincho.
#include <string>
#include <string_view>

namespace platform {

// The installed face (UTF-8 family name) standing in for a face the program names (cp932);
// the name of a stand-in gives that stand-in.
std::string InstalledFaceName(std::string_view programFace);

}  // namespace platform
