#pragma once
// Page arithmetic of the comparison's table prints: the print request each table gives for
// the rows it shows, and which rows and lines fall on a page. Counts are 32-bit; a count
// that is an exact multiple of a page's lines fills its last page, and no page is left with
// nothing but its head. Toolkit-free.
#include <vector>

#include "datastore/store/COutputSettings.h"

class CTotalDataHikaku;

// Lines per page of each comparison print kind.
inline constexpr int kPairLinesPerPage = 100;         // PRINT_HIKAKU_TABLE_PAIR
inline constexpr int kAwayLinesPerPage = 96;          // PRINT_HIKAKU_TABLE_AWAY
inline constexpr int kAwayMatterRowsPerPage = 32;     // PRINT_HIKAKU_TABLE_AWAY_MATTER
inline constexpr int kAwayExhaustRowsPerPage = 15;    // PRINT_HIKAKU_TABLE_AWAY_EXHAUST
inline constexpr int kIncsLinesPerPage = 56;          // PRINT_HIKAKU_TABLE_INCS
inline constexpr int kIncsMatterRowsPerPage = 34;     // PRINT_HIKAKU_TABLE_INCS_MATTER

// A facility of the facility tables takes one line per substance, at least five.
inline constexpr int kFacilityMinimumLines = 5;
int FacilityLineCount(const CTotalDataHikaku& result, int row);

// Fills the print request of table print kind `kind` (7 to 11, 18) for a table that shows
// `displayCount` rows (the regional table: substance lines per region): kind, lines per page,
// total lines, pages per region (kind 7), item count and page count. Other fields stay.
void FillHikakuTablePrintInfo(int kind, const CTotalDataHikaku& result, int displayCount,
                              COutputSettings& settings);

// One printed line of a facility table: the result row and the line within its block.
struct FacilityLine {
  int row = 0;
  int line = 0;
  bool operator==(const FacilityLine&) const = default;
};

// The lines of page `page` (from 1) of a facility table of the first `shownRows` rows with
// `linesPerPage` lines a page; empty for a page outside the print.
std::vector<FacilityLine> FacilityPageLines(const CTotalDataHikaku& result, int shownRows,
                                            int linesPerPage, int page);

// The rows of page `page` of a table of one row per line: the first row and how many.
struct PageRows {
  int first = 0;
  int count = 0;
};
PageRows RowsOfPage(int shownRows, int rowsPerPage, int page);
