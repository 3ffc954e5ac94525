#include "datastore/helpers/number_helpers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace {

// Every amount the program shows goes through these two; both round the decimal value as it
// is written, half away from zero.
TEST(Rounding, RoundsTheWrittenDecimalHalfAwayFromZero) {
  const struct {
    double value;
    int exponent;
    double rounded;
  } cases[] = {
      {0.35, -1, 0.4},   {2.05, -1, 2.1},    {2.55, -1, 2.6},   {-1.20, -1, -1.2},
      {-1.26, -1, -1.3}, {2.45, -1, 2.5},    {2.44, -1, 2.4},   {0.05, -1, 0.1},
      {0.04, -1, 0.0},   {0.0, -1, 0.0},     {9.95, -1, 10.0},  {0.96, -1, 1.0},
      {1234.5, 0, 1235}, {-0.5, 0, -1.0},    {1250, 2, 1300},   {123.456, -2, 123.46},
      {1e-9, -1, 0.0},   {0.1 + 0.2, -1, 0.3}, {1234567.0, -1, 1234567.0},
      // A sum of written amounts is read at 15 significant digits, as its decimal sum.
      {13772.4 + 0.05, -1, 13772.5},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(RoundHalfUp(test.value, test.exponent), test.rounded)
        << test.value << " at 10^" << test.exponent;
  }

  const struct {
    double value;
    bool separators;
    const char* text;
  } printed[] = {
      {2.45, false, "3"},         {3.5, false, "4"},     {2.5, false, "3"},
      {0.44, false, "0"},         {0.05, false, "0"},    {1.45, false, "2"},
      {2.449, false, "2"},        {-2.45, false, "-3"},  {1234567.89, false, "1234568"},
      {1234567.89, true, "1,234,568"}, {-1234.5, true, "-1,235"}, {999.4, true, "999"},
      {-0.4, false, "0"},         {-0.04, false, "0"},   {13772.4 + 0.05, false, "13773"},
  };
  for (const auto& test : printed) {
    EXPECT_EQ(FormatRoundNumber(test.value, test.separators), test.text) << test.value;
  }
}

// The rounding worked out on the decimal text, digit by digit: 15 significant digits, the
// kept digits carried by hand, the result read back from "<digits>e<exponent>".
double RoundHalfUpOnText(double value, int exponent) {
  if (value == 0.0 || !std::isfinite(value)) {
    return value == 0.0 ? 0.0 : value;
  }
  char written[64];
  std::snprintf(written, sizeof written, "%.14e", std::fabs(value));
  const std::string text(written);
  const std::size_t mark = text.find('e');
  std::string digits;
  for (char byte : text.substr(0, mark)) {
    if (byte != '.') {
      digits.push_back(byte);
    }
  }
  const int leading = std::stoi(text.substr(mark + 1));
  const int kept = leading - exponent + 1;
  if (kept >= static_cast<int>(digits.size())) {
    return value;
  }
  std::string rounded = kept > 0 ? digits.substr(0, static_cast<std::size_t>(kept)) : "";
  if (kept >= 0 && digits[static_cast<std::size_t>(kept)] >= '5') {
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
  if (rounded.empty()) {
    return 0.0;
  }
  return std::copysign(std::strtod((rounded + "e" + std::to_string(exponent)).c_str(), nullptr),
                       value);
}

std::string FormatOnText(double value) {
  char printed[400];
  std::snprintf(printed, sizeof printed, "%.0f", RoundHalfUpOnText(RoundHalfUpOnText(value, -1), 0));
  return printed;
}

// Every value a file or a screen shows is rounded and printed this way: the quick integer
// path must give, bit for bit and character for character, what the decimal text gives.
TEST(Rounding, GivesWhatTheDecimalTextGivesForEveryKindOfValue) {
  std::vector<double> values = {
      0.05,   0.15,    0.25,    0.35,     0.45,   1.45,   2.05,   2.45,   2.5,    2.675,
      9.95,   99.95,   0.049999999999999996, 0.04999, 1e-7, 5e-8, 4.9e-2, 1e-300,
      5e-324, 0.5,     1.5,     -0.5,     -1.5,   -2.45,  -0.05,  -0.04,  -13772.45,
      13772.4 + 0.05, 0.1 + 0.2, 1234567.89, 999999999999.95, 99999999999999.5,
      1e13 + 0.5, 1e14 + 0.25, 1e14 + 0.75, 999999999999999.0, 1e15 + 0.5,
      4503599627370495.5, 9007199254740992.0, 9007199254740993.0, 1e20, 1.5e22, 1e23, 1e300,
      std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  // Sums of written amounts as the cells add them, in kilograms and as mg-TEQ x 0.000001.
  std::uint64_t seed = 12345;
  double sum = 0.0;
  double dioxin = 0.0;
  for (int step = 0; step < 20000; ++step) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const double amount = static_cast<double>(seed >> 40) / (step % 3 == 0 ? 10.0 : 1000.0);
    sum += step % 7 == 0 ? -amount : amount;
    dioxin += amount * 0.000001;
    values.push_back(sum);
    values.push_back(dioxin);
    values.push_back(amount / 100.0 + 0.05);
  }
  for (const double value : values) {
    for (const int exponent : {-2, -1, 0, 2}) {
      const double expected = RoundHalfUpOnText(value, exponent);
      const double rounded = RoundHalfUp(value, exponent);
      EXPECT_EQ(std::signbit(rounded), std::signbit(expected)) << value << " at 10^" << exponent;
      EXPECT_TRUE(rounded == expected || (std::isnan(rounded) && std::isnan(expected)))
          << value << " at 10^" << exponent;
    }
    EXPECT_EQ(FormatRoundNumber(value, false), FormatOnText(value)) << value;
    // A rounded amount rounds to itself, so it prints as the amount it came from.
    const double tenths = RoundHalfUp(value, -1);
    EXPECT_TRUE(RoundHalfUp(tenths, -1) == tenths || std::isnan(tenths)) << value;
    EXPECT_EQ(FormatRoundNumber(tenths, false), FormatOnText(value)) << value;
  }
  EXPECT_EQ(FormatRoundNumber(std::nan(""), false), FormatOnText(std::nan("")));
}

TEST(InsertThousandsSeparator, GroupsTheIntegerPart) {
  const struct {
    const char* text;
    const char* grouped;
  } cases[] = {
      {"1234567.89", "1,234,567.89"}, {"-1234", "-1,234"}, {"123", "123"},
      {"12.5", "12.5"},               {"1000", "1,000"},   {"100", "100"},
      {"-999", "-999"},               {"1234.5678", "1,234.5678"},
      {"123456", "123,456"},          {"", ""},
  };
  for (const auto& test : cases) {
    std::string text = test.text;
    InsertThousandsSeparator(text);
    EXPECT_EQ(text, test.grouped);
  }
}

TEST(GetTimeStamp, PrintsTheLocalTimeForFileNames) {
  platform::SetClock(platform::LocalTime{2024, 3, 5, 7, 8, 9});
  EXPECT_EQ(GetTimeStamp(), "20240305070809");
  platform::SetClock(std::nullopt);
}

}  // namespace
