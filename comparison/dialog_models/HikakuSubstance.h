#pragma once
// The substance a comparison set-up keeps between openings: the substance itself, by its number
// in the numbering of the data year it was chosen in. Its position in that year's substance
// table would name another substance on a page of another year, whose table orders its
// substances otherwise or, in another numbering era, numbers them otherwise.
#include <string>

class CSyukeiItem;

struct HikakuSubstance {
  std::string m_strNumber;  // empty: none chosen yet
  int m_nYear = 0;          // data year of the page it was chosen on

  // The substance at `record` of the substance table of `condition`; none for a record outside
  // the table.
  static HikakuSubstance At(const CSyukeiItem& condition, int record);
  // The record of the same substance in the substance table of `condition`: across numbering
  // eras the number's counterpart, when the comparison compares the two (the same substance or
  // a comparable one); -1 when that year has no such substance.
  int RecordIn(const CSyukeiItem& condition) const;
  // The substance list position and its switch for a set-up opened on the page of `condition`:
  // the same substance's record; where that year has none, the switch off and the list on its
  // first line, so that no comparison runs on a substance the user did not choose. Nothing
  // chosen yet leaves both as they are.
  void PlaceOn(const CSyukeiItem& condition, int& matterIndex, int& matterSwitch) const;
};
