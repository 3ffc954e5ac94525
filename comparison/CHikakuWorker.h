#pragma once
// The comparison workers: they run on the job thread of the store the comparison was started
// on, read every compared page's store through its accessors and fill that store's comparison
// result, one year column per compared page (column 0 the store's own page).
//
// Lines of another page count for a row when their facility is the row's facility through
// the facility register (CHikakuFacilityMatcher), and for an item when their substance number,
// converted into the first page's numbering era where the eras differ, is the item's.
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "comparison/CHikakuLineReader.h"

class CHikakuItem;
class CSearchTypeMaster;
class CSyukeiItem;
class CTotalDataHikaku;
class CVelmoraData;

// One listed row of a page as the facility passes need it, read once: the joined row, its
// facility's main-sheet record and its attachment record.
struct CHikakuListedRow {
  int row = 0;
  int plant = 0;
  int matter = 0;
};
using CHikakuPageRows = std::vector<std::vector<CHikakuListedRow>>;  // per page
// One listed line of a page as the regional passes need it: its attachment record and the
// region it counts for.
struct CHikakuRegionLine {
  int matter = 0;
  int region = 0;
};
using CHikakuPageRegionLines = std::vector<std::vector<CHikakuRegionLine>>;  // per page

class CHikakuWorker {
 public:
  // The store's comparison result, condition, compared pages and register must be set.
  explicit CHikakuWorker(CVelmoraData& store);

  // Facility multi-year comparison: every substance of the facilities, or the condition's one.
  void CompareAway();
  // Facility comparison of every substance (multi-year, or increase/decrease followed by the
  // range filter when the condition has a range).
  void CompareAllSubstances();
  // The same for the one substance of the condition.
  void CompareOneSubstance();
  void CompareIncsOneSubstance();
  // Regional multi-year comparison over the country, prefectures or municipalities.
  void ComparePair();
  // Ends the job with the condition error: the pages or the kind are not ones a worker does.
  [[noreturn]] void RejectCondition();

 private:
  // Facility comparisons of one substance record, or of all (-1).
  void CompareFacilities(int substance);
  // Listed rows of every page that lie in the chosen prefecture (and on the first page among
  // the chosen facilities), in row order; the others lose their mark.
  CHikakuPageRows KeepFacilityRows();
  void AddFirstPageLines(const std::vector<CHikakuListedRow>& rows, int substance);
  void AddOtherPageLines(const CHikakuPageRows& rows, int substance);
  void FilterRangeWhenAsked();

  void ComparePairNation();
  void ComparePairPrefecture();
  void ComparePairCity();
  // Per page, the listed rows (in row or list order) with the region record `regionOf` gives
  // their facility (main-sheet record of the page); rows of no taken region (-1) lose their
  // mark. Counts the rows as the work of the pass.
  CHikakuPageRegionLines KeepRegionRows(bool inRowOrder,
                                        const std::function<int(CVelmoraData&, int)>& regionOf);
  // Adds every kept row into the row of its region (`rowOfRegion` by region record) and, for a
  // ward, into its chosen city's row (`parentRowOfRegion`), then totals.
  void AddPairLines(const CHikakuPageRegionLines& lines, const std::vector<int>& rowOfRegion,
                    const std::vector<int>& parentRowOfRegion);
  // Regional rows all carry the same items: the chosen substances of the first page's table.
  void CreatePairItems();
  // Adds the line of attachment record `matter` of page `page` into the item of its substance
  // in `regionRow` and, when it is not -1, `parentRow`.
  void AddPairLine(int page, int matter, int regionRow, int parentRow);

  // ---- shared ------------------------------------------------------------------------------
  // The line's substance number in the first page's numbering; empty when it has none there.
  const std::string& FirstNumber(int page, const std::string& number);
  // The record of a first-page number in the first page's substance table, -1 when absent.
  int FirstRecord(const std::string& number);
  // FirstRecord of FirstNumber, remembered per page and line number.
  int PageRecord(int page, const std::string& number);
  // The same for a line, remembered by its number's value where that is its whole text.
  int PageRecord(int page, const CHikakuLine& line);
  void AddLine(CHikakuItem& item, int column, const CHikakuLine& line);
  void ReadLine(int page, int matter);
  // Counts one unit of work of the pass and tests the cancel request.
  void Step();
  void SetUnitLabel();
  // Marks the page's listed rows for the comparison (SelectListedRows) and returns the line
  // `keep` makes of each row it keeps, in row order when `inRowOrder`, else in list order; the
  // others lose their mark. `keep` runs under the page's lock, may read the page without
  // taking it again, and answers the same whenever it is asked about a row.
  template <typename Line>
  static std::vector<Line> KeepListedRows(
      CVelmoraData& page, bool inRowOrder,
      const std::function<bool(const CHikakuListedRow&, Line&)>& keep);
  static void Unmark(CVelmoraData& page, int row);

  CVelmoraData& m_store;
  const CSyukeiItem& m_condition;
  std::vector<CVelmoraData*> m_pages;
  std::vector<int> m_years;  // data year of each page
  const CSearchTypeMaster* m_pRegister;
  CTotalDataHikaku& m_result;

  CHikakuLineReader m_reader;
  CHikakuLine m_line;
  bool m_bKilograms = false;
  bool m_bTeq = false;
  int m_nProcessed = 0;
  int m_nTotal = 0;
  // Per page: line number -> first-page number; first-page number -> record.
  std::vector<std::unordered_map<std::string, std::string>> m_firstNumbers;
  std::unordered_map<std::string, int> m_firstRecords;
  std::vector<std::unordered_map<std::string, int>> m_pageRecords;
  // Per page: the PageRecord of each small plain number, kUnknownRecord until asked.
  std::vector<std::vector<int>> m_pageRecordOfNumber;
  // Regional kinds: the item of each record of the first page's substance table, -1 none.
  std::vector<int> m_itemOfRecord;
};
