#include "datastore/helpers/number_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/clock.h"
#include "platform/numbers.h"

double RoundHalfUp(double value, int exponent) {
  if (value == 0.0) {
    return 0.0;
  }
  if (!std::isfinite(value)) {
    return value;
  }
  // The value at 15 significant digits, as d.ddde±x, as a spreadsheet reads it: this is the
  // value as written in the data, so 2.05 is rounded as 2.05 and not as 2.04999..., and a sum
  // of written amounts as their decimal sum (13772.4 + 0.05 as 13772.45).
  constexpr int kDigitsAfterThePoint = 14;
  char written[64];
  const auto [end, error] = std::to_chars(written, written + sizeof written, std::fabs(value),
                                          std::chars_format::scientific, kDigitsAfterThePoint);
  if (error != std::errc()) {
    return value;
  }
  const std::string_view text(written, static_cast<std::size_t>(end - written));
  const std::size_t exponentMark = text.find('e');
  std::string digits;
  for (char byte : text.substr(0, exponentMark)) {
    if (byte != '.') {
      digits.push_back(byte);
    }
  }
  int leading = 0;  // the first digit stands at 10^leading
  std::from_chars(text.data() + exponentMark + 1 + (text[exponentMark + 1] == '+'),
                  text.data() + text.size(), leading);

  // Digits standing at 10^exponent or above are kept; the first dropped one decides.
  const int kept = leading - exponent + 1;
  if (kept >= static_cast<int>(digits.size())) {
    return value;
  }
  std::string rounded;
  if (kept >= 0) {
    rounded = digits.substr(0, static_cast<std::size_t>(kept));
    if (digits[static_cast<std::size_t>(kept)] >= '5') {
      std::size_t position = rounded.size();
      while (position > 0 && rounded[position - 1] == '9') {
        rounded[--position] = '0';
      }
      if (position == 0) {
        rounded.insert(rounded.begin(), '1');
      } else {
        ++rounded[position - 1];
      }
    }
  }
  if (rounded.empty()) {
    return 0.0;  // a rounded zero has no sign, so it never prints as "-0"
  }
  // Reading "<digits>e<exponent>" gives the double nearest to the rounded decimal.
  rounded += 'e' + std::to_string(exponent);
  double magnitude = 0.0;
  std::from_chars(rounded.data(), rounded.data() + rounded.size(), magnitude);
  return std::copysign(magnitude, value);
}

std::string FormatRoundNumber(double value, bool withSeparators) {
  // Whole numbers are printed with .5 going away from zero, as the amounts were always shown;
  // "%.0f" alone would round a tie to even.
  const double whole = RoundHalfUp(RoundHalfUp(value, -1), 0);
  char printed[400];
  std::snprintf(printed, sizeof printed, "%.0f", whole);
  std::string text(printed);
  if (withSeparators) {
    InsertThousandsSeparator(text);
  }
  return text;
}

void InsertThousandsSeparator(std::string& text) {
  const bool negative = !text.empty() && text.front() == '-';
  std::string number = negative ? text.substr(1) : text;
  const std::size_t integerLength = std::min(number.find('.'), number.size());
  if (integerLength > 3) {
    std::string grouped;
    grouped.reserve(number.size() + integerLength / 3);
    const std::size_t firstGroup = integerLength % 3 == 0 ? 3 : integerLength % 3;
    for (std::size_t position = 0; position < integerLength; ++position) {
      if (position >= firstGroup && (position - firstGroup) % 3 == 0) {
        grouped.push_back(',');
      }
      grouped.push_back(number[position]);
    }
    grouped.append(number, integerLength, std::string::npos);
    number = std::move(grouped);
  }
  text = negative ? '-' + number : number;
}

std::string GetTimeStamp() {
  const platform::LocalTime now = platform::Now();
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  return stamp;
}

bool IsMgTeqUnit(std::string_view unitField) { return platform::AtoI(unitField) == 2; }
