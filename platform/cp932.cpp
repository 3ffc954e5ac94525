#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// A converter opened once per thread and direction: conversions are frequent,
// and an iconv descriptor must not be shared between threads.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (IsValid()) {
      iconv_close(handle_);
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool IsValid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Handle() const { return handle_; }

 private:
  iconv_t handle_;
};

// Bytes to drop where a cp932 sequence does not convert: an unassigned double-byte code goes
// whole, so that its trail byte does not come out as a stray ASCII character.
std::size_t Cp932SkipLength(const char* bytes, std::size_t left) {
  if (left >= 2 && IsLeadByte(static_cast<unsigned char>(bytes[0]))) {
    const auto trail = static_cast<unsigned char>(bytes[1]);
    if (trail >= 0x40 && trail <= 0xFC && trail != 0x7F) {
      return 2;
    }
  }
  return 1;
}

// A UTF-8 character that does not convert leaves its continuation bytes, which are dropped
// one by one in turn.
std::size_t Utf8SkipLength(const char*, std::size_t) {
  return 1;
}

// One iconv pass; sequences that do not convert (invalid, unassigned or cut short at the end)
// are dropped so that any input yields output.
std::string Convert(const Converter& converter, std::string_view text,
                    std::size_t (*skipLength)(const char*, std::size_t)) {
  std::string result;
  if (text.empty() || !converter.IsValid()) {
    return result;
  }
  // Both encodings write ASCII as the same single bytes, and most texts (numbers, codes)
  // are ASCII only: they are copied without the converter's per-call cost.
  if (std::all_of(text.begin(), text.end(),
                  [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
    result.assign(text);
    return result;
  }
  iconv_t handle = converter.Handle();
  iconv(handle, nullptr, nullptr, nullptr, nullptr);
  result.resize(text.size() * 4 + 16);
  char* input = const_cast<char*>(text.data());
  std::size_t inputLeft = text.size();
  char* output = result.data();
  std::size_t outputLeft = result.size();
  while (inputLeft > 0) {
    if (iconv(handle, &input, &inputLeft, &output, &outputLeft) != static_cast<std::size_t>(-1)) {
      break;
    }
    if (errno == E2BIG) {
      const std::size_t used = result.size() - outputLeft;
      result.resize(result.size() * 2);
      output = result.data() + used;
      outputLeft = result.size() - used;
      continue;
    }
    // EILSEQ or EINVAL: drop the offending sequence and go on.
    const std::size_t skip = skipLength(input, inputLeft);
    input += skip;
    inputLeft -= skip;
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
  }
  result.resize(result.size() - outputLeft);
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

std::vector<std::size_t> CharacterEnds(std::string_view text) {
  std::vector<std::size_t> ends;
  for (std::size_t position = 0; position < text.size();) {
    position += CharacterLength(text, position);
    ends.push_back(position);
  }
  return ends;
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
  thread_local const Converter converter("UTF-8", "CP932");
  return Convert(converter, text, Cp932SkipLength);
}

std::string Utf8ToCp932(std::string_view text) {
  thread_local const Converter converter("CP932", "UTF-8");
  return Convert(converter, text, Utf8SkipLength);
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
