#include "platform/numbers.h"

#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace platform {

namespace {

bool IsSpace(char character) {
  return character == ' ' || (character >= '\t' && character <= '\r');
}

bool IsDigit(char character) {
  return character >= '0' && character <= '9';
}

// The leading integer of the text as atoll reads it, clamped to [minimum, maximum] instead of
// overflowing.
long long LeadingInteger(std::string_view text, long long minimum, long long maximum) {
  std::size_t position = 0;
  while (position < text.size() && IsSpace(text[position])) {
    ++position;
  }
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    negative = text[position] == '-';
    ++position;
  }
  // Accumulate as a negative number: its range holds the minimum of every type used here.
  long long value = 0;
  const long long limit = negative ? minimum : -maximum;
  for (; position < text.size() && IsDigit(text[position]); ++position) {
    const int digit = text[position] - '0';
    if (value < (limit + digit) / 10) {
      value = limit;
      break;
    }
    value = value * 10 - digit;
  }
  return negative ? value : -value;
}

std::size_t SkipDigits(std::string_view text, std::size_t position) {
  while (position < text.size() && IsDigit(text[position])) {
    ++position;
  }
  return position;
}

// The longest decimal number at the start of the text after its blanks: a sign, digits with
// at most one point (a digit beside it), then an exponent when digits follow its sign.
// Empty when there is none.
std::string_view DecimalPrefix(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsSpace(text[start])) {
    ++start;
  }
  std::size_t position = start;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    ++position;
  }
  std::size_t end = SkipDigits(text, position);
  std::size_t digits = end - position;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, end + 1);
    digits += fractionEnd - end - 1;
    end = fractionEnd;
  }
  if (digits == 0) {
    return {};
  }
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
      ++exponent;
    }
    const std::size_t exponentEnd = SkipDigits(text, exponent);
    if (exponentEnd > exponent) {
      end = exponentEnd;
    }
  }
  return text.substr(start, end - start);
}

// The C locale, created once: strtod must not follow the user's decimal separator.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

int AtoI(std::string_view text) {
  return static_cast<int>(LeadingInteger(text, std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max()));
}

long long AtoLL(std::string_view text) {
  return LeadingInteger(text, std::numeric_limits<long long>::min(),
                        std::numeric_limits<long long>::max());
}

double AtoF(std::string_view text) {
  // Only the decimal prefix goes to strtod, which would also read "nan", "inf" and
  // hexadecimal; strtod then rounds it correctly.
  const std::string prefix(DecimalPrefix(text));
  return prefix.empty() ? 0.0 : strtod_l(prefix.c_str(), nullptr, CLocale());
}

}  // namespace platform
