#include "datastore/helpers/number_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/clock.h"
#include "platform/numbers.h"

namespace {

constexpr int kSignificantDigits = 15;

// 10^0 .. 10^15, the divisors of a 15-digit decimal.
constexpr std::uint64_t kPowersOfTen[kSignificantDigits + 1] = {
    1ULL,           10ULL,           100ULL,           1000ULL,
    10000ULL,       100000ULL,       1000000ULL,       10000000ULL,
    100000000ULL,   1000000000ULL,   10000000000ULL,   100000000000ULL,
    1000000000000ULL, 10000000000000ULL, 100000000000000ULL, 1000000000000000ULL};

// The double nearest to `digits` x 10^exponent. Powers of ten up to 10^22 are exact doubles
// and `digits` (below 2^53) is exact too, so one multiplication or division, rounded once,
// gives what reading the decimal text gives; other exponents read the text.
double DecimalToDouble(std::uint64_t digits, int exponent) {
  constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int kLargestExact = 22;
  if (exponent >= 0 && exponent <= kLargestExact) {
    return static_cast<double>(digits) * kExactPowers[exponent];
  }
  if (exponent < 0 && exponent >= -kLargestExact) {
    return static_cast<double>(digits) / kExactPowers[-exponent];
  }
  const std::string text = std::to_string(digits) + 'e' + std::to_string(exponent);
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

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
  char written[64];
  const auto [end, error] =
      std::to_chars(written, written + sizeof written, std::fabs(value),
                    std::chars_format::scientific, kSignificantDigits - 1);
  if (error != std::errc()) {
    return value;
  }
  // "d.dddddddddddddde±x": the fifteen digits as one integer, the first at 10^leading.
  std::uint64_t digits = static_cast<std::uint64_t>(written[0] - '0');
  for (int position = 2; position <= kSignificantDigits; ++position) {
    digits = digits * 10 + static_cast<std::uint64_t>(written[position] - '0');
  }
  const char* exponentText = written + kSignificantDigits + 2;
  int leading = 0;
  std::from_chars(exponentText + (*exponentText == '+'), end, leading);

  // Digits standing at 10^exponent or above are kept; the first dropped one decides.
  const int kept = leading - exponent + 1;
  if (kept >= kSignificantDigits) {
    return value;
  }
  if (kept < 0) {
    return 0.0;  // a rounded zero has no sign, so it never prints as "-0"
  }
  const std::uint64_t divisor = kPowersOfTen[kSignificantDigits - kept];
  std::uint64_t rounded = digits / divisor;
  if (digits % divisor >= divisor / 2) {
    ++rounded;
  }
  if (rounded == 0) {
    return 0.0;
  }
  return std::copysign(DecimalToDouble(rounded, exponent), value);
}

std::string FormatRoundNumber(double value, bool withSeparators) {
  // Whole numbers are printed with .5 going away from zero, as the amounts were always shown;
  // "%.0f" alone would round a tie to even.
  const double whole = RoundHalfUp(RoundHalfUp(value, -1), 0);
  std::string text;
  // A whole number below 2^53 is its integer's digits, as "%.0f" prints it.
  constexpr double kExactIntegers = 9007199254740992.0;
  const bool negativeZero = whole == 0.0 && std::signbit(whole);
  if (std::fabs(whole) < kExactIntegers && whole == std::trunc(whole) && !negativeZero) {
    char printed[24];
    char* end =
        std::to_chars(printed, printed + sizeof printed, static_cast<long long>(whole)).ptr;
    text.assign(printed, end);
  } else {
    char printed[400];
    std::snprintf(printed, sizeof printed, "%.0f", whole);
    text = printed;
  }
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
