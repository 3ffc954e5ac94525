#include "datastore/helpers/number_helpers.h"

#include <gtest/gtest.h>

#include <string>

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
