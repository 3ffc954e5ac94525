#include "platform/fonts.h"

namespace platform {

std::string InstalledFaceName(std::string_view programFace) {
  // Narrow literals are cp932, as the program's face names are. The proportional faces
  // ("Ｐ") have proportional stand-ins, so captions keep the width they were laid out for.
  if (programFace == "ＭＳ 明朝") {
    return "IPAMincho";
  }
  if (programFace == "ＭＳ Ｐ明朝") {
    return "IPAPMincho";
  }
  if (programFace == "ＭＳ Ｐゴシック") {
    return "IPAPGothic";
  }
  // A stand-in named as such (the face of a control's font) stays itself.
  for (const std::string_view installed : {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho"}) {
    if (programFace == installed) return std::string(installed);
  }
  // The Gothic face and any face the program does not name fall back to the Gothic one.
  return "IPAGothic";
}

}  // namespace platform
