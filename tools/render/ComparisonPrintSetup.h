#pragma once
// The renderer's side of the comparison prints: runs the comparison that a comparison print
// kind shows, on the loaded data sets as compared pages, and fills the print request as the
// result window or the graph window would.
#include <string>
#include <vector>

class CVelmoraData;

// What to compare: the prefecture (its record) of the facility kinds, the substance record of
// the one-substance kinds, the medium of PRINT_HIKAKU_TABLE_AWAY_EXHAUST, the area level of
// PRINT_HIKAKU_TABLE_PAIR and the rows (or regional substance lines) shown, -1 all.
struct ComparisonChoice {
  int prefecture = 0;
  int substance = 0;
  int medium = 0;
  int area = 1;
  int top = -1;
};

bool IsComparisonPrintKind(int kind);

// Runs the comparison of print kind `kind` on `pages` (the first holds the result) and stores
// the print request in the first page's store. False, with the reason in `error`, when the
// comparison fails or finds nothing.
bool PrepareComparisonPrint(int kind, const std::vector<CVelmoraData*>& pages,
                            const ComparisonChoice& choice, std::string& error);
