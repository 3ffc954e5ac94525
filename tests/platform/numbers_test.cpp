/*
 * Tests number parsing that reads the leading part of a text the way atoi and atof do. Integers
 * are clamped to the limits of their type on overflow. Floats accept decimal notation only, match
 * strtod bit for bit, and do not depend on the LC_NUMERIC locale.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using platform::AtoF;
using platform::AtoI;
using platform::AtoLL;

TEST(Numbers, IntegersReadTheLeadingPartLikeAtoi) {
  struct Case {
    std::string_view text;
    long long expected;
  };
  // A string_view can contain an embedded NUL, and parsing stops there, as it would for a C
  // string.
  const Case cases[] = {
      {"123", 123},
      {"  \t-42abc", -42},
      {"+7", 7},
      {"0012", 12},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"- 5", 0},
      {"1.9", 1},
      {"1,234", 1},
      {"１２", 0},  // full-width digits are not digits
      {std::string_view("12\0" "3", 4), 12},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AtoI(c.text), c.expected) << c.text;
    EXPECT_EQ(AtoLL(c.text), c.expected) << c.text;
  }
}

// AtoI clamps to the int range while AtoLL reads the same text in full, and any longer run of
// digits clamps to the limit of its sign.
TEST(Numbers, OverflowClampsToTheLimits) {
  EXPECT_EQ(AtoI("2147483648"), INT_MAX);
  EXPECT_EQ(AtoI("-2147483649"), INT_MIN);
  EXPECT_EQ(AtoI("99999999999999999999999"), INT_MAX);
  EXPECT_EQ(AtoLL("2147483648"), 2147483648LL);
  EXPECT_EQ(AtoLL("9223372036854775807"), LLONG_MAX);
  EXPECT_EQ(AtoLL("-9223372036854775808"), LLONG_MIN);
  EXPECT_EQ(AtoLL("9223372036854775808"), LLONG_MAX);
  EXPECT_EQ(AtoLL("-99999999999999999999999"), LLONG_MIN);
}

struct FloatCase {
  std::string_view text;
  double expected;
};

// These cases are shared with the locale test, so the comma-locale run expects exactly the same
// results.
const FloatCase kFloatCases[] = {
    {"1.5", 1.5},
    {" -0.25t", -0.25},
    {"1,5", 1.0},  // the comma is never a decimal separator
    {"12.5e2", 1250.0},
    {".5", 0.5},
    {"", 0.0},
    {"x1", 0.0},
    {std::string_view("2.5\0" "9", 5), 2.5},
    // Decimal only: what strtod would also take as a special value or in hexadecimal is 0 or
    // its leading decimal part.
    {"nan", 0.0},
    {"-INF", 0.0},
    {" infinity", 0.0},
    {"0x10", 0.0},
    {"1e3", 1000.0},
    {" 12abc", 12.0},
    {"\t+4.5E-1x", 0.45},
    {"3.", 3.0},
    {"1e", 1.0},
    {"2E+", 2.0},
    {"-.e1", 0.0},
    {"+", 0.0},
};

TEST(Numbers, FloatsReadTheLeadingPartLikeAtof) {
  for (const FloatCase& c : kFloatCases) {
    EXPECT_DOUBLE_EQ(AtoF(c.text), c.expected) << c.text;
  }
}

// Every decimal text reads as strtod reads it, to the last bit: long digit runs, points and
// exponents near the limits of a double, with a stop character behind them.
TEST(Numbers, DecimalTextsReadToTheSameBitsAsStrtod) {
  // A fixed seed and a 64-bit linear congruential step produce the same 20000 texts on every run;
  // the upper bits are taken because the low bits of such a step repeat quickly.
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  const auto next = [&state](unsigned bound) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<unsigned>(state >> 33) % bound;
  };
  for (int round = 0; round < 20000; ++round) {
    // Each text has up to two leading spaces, an optional sign, and up to 21 digits, so it is
    // sometimes empty of digits or longer than a double holds exactly.
    std::string text(next(3), ' ');
    text += "+- "[next(3)];
    if (text.back() == ' ') text.pop_back();
    for (unsigned digits = next(22); digits > 0; --digits) text += static_cast<char>('0' + next(10));
    if (next(2) == 0) {
      text += '.';
      for (unsigned digits = next(22); digits > 0; --digits) {
        text += static_cast<char>('0' + next(10));
      }
    }
    if (next(2) == 0) {
      text += "eE"[next(2)];
      if (next(2) == 0) text += "+-"[next(2)];
      // Exponents go up to 339, which is past the largest and smallest powers a double reaches, so
      // results that overflow and underflow are compared too.
      text += std::to_string(next(340));
    }
    // The comma is a stop character that must end the number in every locale.
    text += ",5";
    const double read = AtoF(text);
    const double expected = std::strtod(text.c_str(), nullptr);
    // Comparing the bytes makes a one-bit rounding difference or a zero of the other sign fail,
    // where == would let the sign of zero pass.
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
  }
}

TEST(Numbers, FloatsIgnoreTheUsersLocale) {
  const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  // The current setting is copied into a string because setlocale may overwrite the buffer it
  // returned.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  const char* chosen = nullptr;
  for (const char* locale : locales) {
    if (std::setlocale(LC_NUMERIC, locale) != nullptr) {
      chosen = locale;
      break;
    }
  }
  // The test is skipped rather than failed when none of the listed locales can be set.
  if (chosen == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  for (const FloatCase& c : kFloatCases) {
    EXPECT_DOUBLE_EQ(AtoF(c.text), c.expected) << c.text << " in " << chosen;
  }
  // This puts LC_NUMERIC back so that later tests in the process read numbers as before.
  std::setlocale(LC_NUMERIC, previous.c_str());
}

}  // namespace
