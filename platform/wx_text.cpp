/*
 * Converts cp932 text to and from wxString by way of UTF-8, with Cp932ToUtf8 and Utf8ToCp932 doing
 * the code-page work.
 */
#include "platform/wx_text.h"

#include "platform/cp932.h"

namespace platform {

wxString ToWx(std::string_view cp932) {
  const std::string utf8 = Cp932ToUtf8(cp932);
  return wxString::FromUTF8(utf8.data(), utf8.size());
}

std::string FromWx(const wxString& text) {
  // The view is sized by length(), so an embedded NUL stays in the text.
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return Utf8ToCp932(std::string_view(utf8.data(), utf8.length()));
}

wxString WxFromPath(const std::filesystem::path& path) {
  return wxString::FromUTF8(path.string());
}

std::filesystem::path PathFromWx(const wxString& name) {
  return std::filesystem::path(name.utf8_string());
}

}  // namespace platform
