#pragma once
// How amounts are rounded, printed and grouped, and the time stamp of written file names.
#include <string>
#include <string_view>

// Rounds `value` at the digit of 10 to the power `exponent` (-1: one decimal), half away from
// zero, on the value read at 15 significant digits as a spreadsheet reads it, so 2.05 gives
// 2.1, -1.26 gives -1.3 and 13772.4 + 0.05 gives 13772.5. A value that rounds to zero gives +0, so it
// never prints as "-0"; infinities and NaN stay as they are.
double RoundHalfUp(double value, int exponent);

// An amount as screens, prints and files show it: rounded at one decimal, then printed as a
// whole number with .5 going away from zero (2.45 -> 2.5 -> "3"); with `withSeparators` the
// digits are grouped by InsertThousandsSeparator.
std::string FormatRoundNumber(double value, bool withSeparators);

// Groups the integer part of a number text with commas: "1234567.89" -> "1,234,567.89",
// "-1234" -> "-1,234"; "123" and "12.5" stay.
void InsertThousandsSeparator(std::string& text);

// The local time as "YYYYMMDDhhmmss", used in the names of written files.
std::string GetTimeStamp();

// True when a substance line's unit field (単位) says mg-TEQ: the field read as an integer
// is 2. Any other value is kilograms.
bool IsMgTeqUnit(std::string_view unitField);
