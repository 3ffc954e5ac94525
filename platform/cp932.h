#pragma once
// Text inside the program is cp932 bytes. A trail byte may be any of 0x40..0xFC (including
// '\\' and '|'), so character boundaries are found by walking from the start of a string.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// True for the first byte of a double-byte cp932 character (0x81..0x9F, 0xE0..0xFC).
bool IsLeadByte(unsigned char byte);

// Bytes of the character that starts at `position`: 2 for a lead byte followed by a byte,
// 1 otherwise (a lone lead byte at the end of the text counts as one character).
std::size_t CharacterLength(std::string_view text, std::size_t position);

// Start of the character that holds byte `position`, found by walking from the start.
std::size_t CharacterStart(std::string_view text, std::size_t position);

// End positions of the characters of `text`, one per character in order (the last is the
// text's size; none for an empty text), found by walking from the start.
std::vector<std::size_t> CharacterEnds(std::string_view text);

// Position of the first character equal to the single byte `character` at or after `from`
// that is not the trail byte of a double-byte character; npos when none.
std::size_t FindCharacter(std::string_view text, char character, std::size_t from = 0);

// Conversions through iconv "CP932". A lone trailing lead byte or an unconvertible sequence
// is dropped, never an error, so any byte string converts.
std::string Cp932ToUtf8(std::string_view text);
std::string Utf8ToCp932(std::string_view text);

// Upper-cases ASCII a-z and full-width ａ-ｚ (0x8281..0x829A); other characters are unchanged.
std::string ToUpperCp932(std::string_view text);

}  // namespace platform
