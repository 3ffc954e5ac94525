#pragma once
// The parts of the names of written result files.
#include <string>

// A name part may not name a folder: "/" (never a cp932 trail byte) becomes "_".
std::string FileNameSafe(std::string text);
