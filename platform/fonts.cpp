#include "platform/fonts.h"

namespace platform {

std::string InstalledFaceName(std::string_view programFace) {
  // Narrow literals are cp932, as the program's face names are.
  if (programFace == "ＭＳ 明朝" || programFace == "ＭＳ Ｐ明朝") {
    return "IPAMincho";
  }
  // The Gothic faces and any face the program does not name fall back to the Gothic one.
  return "IPAGothic";
}

}  // namespace platform
