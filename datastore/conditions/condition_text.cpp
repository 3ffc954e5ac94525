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
  for (std::size_t position = 0; position + part.size() <= text.size();
       position += platform::CharacterLength(text, position)) {
    if (text.compare(position, part.size(), part) == 0) {
      return true;
    }
  }
  return false;
}
