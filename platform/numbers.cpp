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
  // strtod needs a terminated string; numbers in the data are short.
  const std::string terminated(text.substr(0, text.find('\0')));
  return strtod_l(terminated.c_str(), nullptr, CLocale());
}

}  // namespace platform
