#pragma once
// How the dialogs show a list condition (the selection of one code table) in their condition
// displays: "条件指定なし" when the table sets no condition (none or all of its records
// selected), else the names of the selected records one per line, or for substances their
// numbers with runs of neighbouring records written as ranges.
#include <string>

class CSearchTypeMaster;

enum class ListConditionStyle {
  Names,         // field 1 of each selected record, joined by "\r\n"
  NumberRanges,  // field 0, joined by ", "; three or more neighbouring records as "first-last"
};

std::string ListConditionText(const CSearchTypeMaster& table, ListConditionStyle style);
