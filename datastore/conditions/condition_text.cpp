#include "datastore/conditions/condition_text.h"

#include "platform/cp932.h"

namespace {

bool IsBlank(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  // Trail bytes of cp932 are 0x40 and above, so a white-space byte is always a character.
  std::size_t begin = 0;
  while (begin < text.size() && IsBlank(text[begin])) {
    ++begin;
  }
  std::size_t end = text.size();
  while (end > begin && IsBlank(text[end - 1])) {
    --end;
  }
  return text.substr(begin, end - begin);
}

bool ContainsText(std::string_view text, std::string_view part) {
  if (part.empty()) {
    return true;
  }
  // Each place the bytes occur, left to right, counts when a character starts there; the
  // characters are walked only as far as the places found.
  std::size_t character = 0;
  for (std::size_t found = text.find(part); found != std::string_view::npos;
       found = text.find(part, found + 1)) {
    while (character < found) {
      character += platform::CharacterLength(text, character);
    }
    if (character == found) {
      return true;
    }
  }
  return false;
}
