#pragma once
// Finds the comparison row of a facility of another data year. The facility register links a
// facility's reference numbers across the years: in its record, field y - 2000 holds the first
// 14 characters of the facility's reference number in the data of year y. A facility of
// another page is the row's facility when the register record that holds its number for its
// own year holds the row's number for the row's year.
#include <map>
#include <string>
#include <utility>
#include <vector>

class CSearchTypeMaster;
class CTotalDataHikaku;
class CVelmoraData;

class CHikakuFacilityMatcher {
 public:
  // `first` is the store whose main-sheet records the result's row keys are; `plantRegister`
  // may be null (then no facility of another page is found).
  CHikakuFacilityMatcher(const CVelmoraData& first, const CTotalDataHikaku& result,
                         const CSearchTypeMaster* plantRegister);

  // The first result row of facility `plant` (main-sheet record of `page`), -1 when none.
  // The answer is remembered per facility until the page changes.
  int RowOf(const CVelmoraData& page, int plant);

 private:
  // The first 14 characters of the reference number and the data year of a facility.
  static std::pair<int, std::string> RegisterKey(const CVelmoraData& store, int plant);
  int FindRow(const CVelmoraData& page, int plant) const;

  const CSearchTypeMaster* m_pRegister;
  // (year, reference) of every row's facility -> the first such row.
  std::map<std::pair<int, std::string>, int> m_rowOfKey;
  std::vector<int> m_years;  // the distinct years of the rows' facilities
  const CVelmoraData* m_pPage = nullptr;
  std::vector<int> m_rowOfPlant;  // per main-sheet record of m_pPage: row + 2, 0 not yet asked
};
