/*
 * Turns the selection of a code table into the text of a condition display. When IsPartial reports
 * 0, the text is the no-condition text. Otherwise it is the selected names, one per line, or the
 * selected numbers with runs of neighbouring records shortened to ranges.
 */
#include "datastore/dialog_models/list_condition_text.h"

#include "datastore/masters/CSearchTypeMaster.h"

namespace {

const char* const kNoCondition = "条件指定なし";

std::string SelectedNames(const CSearchTypeMaster& table) {
  std::string text;
  for (int record = 0; record < table.m_nRecords; ++record) {
    if (table.IsSelected(record) == 1) {
      if (!text.empty()) {
        text += "\r\n";
      }
      text += table.CellView(1, record);
    }
  }
  return text;
}

// Runs go by position in the table, not by the value of the numbers.
std::string SelectedNumberRanges(const CSearchTypeMaster& table) {
  std::string text;
  bool first = true;
  bool skipped = false;
  for (int record = 0; record < table.m_nRecords; ++record) {
    if (table.IsSelected(record) != 1) {
      continue;
    }
    // A selected record between two selected neighbours is left out and marks the gap, so the next
    // number written follows "-". Selected records 3, 4, 5 and 7 give "n3-n5, n7", while records 3
    // and 4 alone give "n3, n4".
    const bool inner = record > 0 && record < table.m_nRecords - 1 &&
                       table.IsSelected(record - 1) == 1 && table.IsSelected(record + 1) == 1;
    if (inner) {
      skipped = true;
      continue;
    }
    if (!first) {
      text += skipped ? "-" : ", ";
    }
    text += table.CellView(0, record);
    first = false;
    skipped = false;
  }
  return text;
}

}  // namespace

std::string ListConditionText(const CSearchTypeMaster& table, ListConditionStyle style) {
  if (table.IsPartial() == 0) {
    return kNoCondition;
  }
  return style == ListConditionStyle::NumberRanges ? SelectedNumberRanges(table)
                                                   : SelectedNames(table);
}
