#pragma once
// Text tests of the conditions the user types into the search dialog and its pickers. Text is
// cp932: blanks are single bytes, and a part is only found where a whole character starts.
#include <string_view>

// `text` without its leading and trailing white space (blank, TAB, line ends).
std::string_view TrimBlanks(std::string_view text);

// True when `part` occurs in `text` starting at a character boundary, so that a single-byte
// part never matches the trail byte of a double-byte character. An empty part is found.
bool ContainsText(std::string_view text, std::string_view part);
