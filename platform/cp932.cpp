#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>

namespace platform {

namespace {

// One iconv pass; bytes that do not convert (an invalid sequence or an incomplete one at the
// end) are skipped one at a time so that any input yields output.
std::string Convert(std::string_view text, const char* to, const char* from) {
  std::string result;
  if (text.empty()) {
    return result;
  }
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return result;
  }
  result.resize(text.size() * 4 + 16);
  char* input = const_cast<char*>(text.data());
  std::size_t inputLeft = text.size();
  char* output = result.data();
  std::size_t outputLeft = result.size();
  while (inputLeft > 0) {
    if (iconv(converter, &input, &inputLeft, &output, &outputLeft) != static_cast<std::size_t>(-1)) {
      break;
    }
    if (errno == E2BIG) {
      const std::size_t used = result.size() - outputLeft;
      result.resize(result.size() * 2);
      output = result.data() + used;
      outputLeft = result.size() - used;
      continue;
    }
    // EILSEQ or EINVAL: drop the offending byte and go on.
    ++input;
    --inputLeft;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  result.resize(result.size() - outputLeft);
  iconv_close(converter);
  return result;
}

}  // namespace

bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t CharacterLength(std::string_view text, std::size_t position) {
  if (position >= text.size()) {
    return 0;
  }
  if (IsLeadByte(static_cast<unsigned char>(text[position])) && position + 1 < text.size()) {
    return 2;
  }
  return 1;
}

std::size_t CharacterStart(std::string_view text, std::size_t position) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t next = start + CharacterLength(text, start);
    if (position < next) {
      return start;
    }
    start = next;
  }
  return position;
}

std::size_t FindCharacter(std::string_view text, char character, std::size_t from) {
  // Walk from the start so that `from` inside a double-byte character is handled.
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t length = CharacterLength(text, position);
    if (position >= from && length == 1 && text[position] == character) {
      return position;
    }
    position += length;
  }
  return std::string_view::npos;
}

std::string Cp932ToUtf8(std::string_view text) {
  return Convert(text, "UTF-8", "CP932");
}

std::string Utf8ToCp932(std::string_view text) {
  return Convert(text, "CP932", "UTF-8");
}

std::string ToUpperCp932(std::string_view text) {
  std::string result(text);
  std::size_t position = 0;
  while (position < result.size()) {
    const std::size_t length = CharacterLength(result, position);
    const auto first = static_cast<unsigned char>(result[position]);
    if (length == 1) {
      if (first >= 'a' && first <= 'z') {
        result[position] = static_cast<char>(first - 'a' + 'A');
      }
    } else {
      const auto second = static_cast<unsigned char>(result[position + 1]);
      if (first == 0x82 && second >= 0x81 && second <= 0x9A) {
        result[position + 1] = static_cast<char>(second - 0x81 + 0x60);
      }
    }
    position += length;
  }
  return result;
}

}  // namespace platform
