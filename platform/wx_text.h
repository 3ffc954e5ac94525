#pragma once
// The only crossing between the program's cp932 text and wx strings.
#include <string>
#include <string_view>

#include <wx/string.h>

namespace platform {

wxString ToWx(std::string_view cp932);
std::string FromWx(const wxString& text);

}  // namespace platform
