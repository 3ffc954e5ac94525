#pragma once
// Documents of the folder "csvfiles" beside the program, opened by the links of the bars and
// pickers (for example "新旧物質対照表.pdf"). Toolkit-free.
#include <string_view>

// Opens the document `name` (cp932) of "csvfiles" with the desktop's program for it; the name
// is found without regard to letter case. False, and nothing happens, when it is missing.
bool OpenCsvfilesDocument(std::string_view name);
