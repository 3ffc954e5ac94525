#pragma once
// Numbers read from text follow C atoi/atof (leading part, else 0) in the C locale,
// whatever the user's locale is. Only decimal numbers are read: "nan", "inf" and
// hexadecimal give 0.
#include <string_view>

namespace platform {

int AtoI(std::string_view text);
long long AtoLL(std::string_view text);
double AtoF(std::string_view text);

}  // namespace platform
