#pragma once
// The only crossing between the program's cp932 text and wx strings, and between file paths and
// wx strings.
#include <filesystem>
#include <string>
#include <string_view>

#include <wx/string.h>

namespace platform {

wxString ToWx(std::string_view cp932);
std::string FromWx(const wxString& text);

// A path as the name a wx control or file dialog shows, and back: both are UTF-8 here.
wxString WxFromPath(const std::filesystem::path& path);
std::filesystem::path PathFromWx(const wxString& name);

}  // namespace platform
