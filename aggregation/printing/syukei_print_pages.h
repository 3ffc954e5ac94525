#pragma once
// How an aggregation table or graph print is cut into pages: the print request the result
// window fills before the preview (page count, lines per page, pages per area) and what one
// page of it holds. Toolkit-free.
//
// By destination (print kind 3) a page holds up to 24 areas of two lines each. By industry
// (4) and by substance (5) every area starts on a page of its own; a page holds 47 or 48
// item lines, and the area's 合計 line follows its last item. Where the last page of an
// area is full, the 合計 goes alone onto one more page: on an industry page it would stand on
// the line of the page number, on a substance page below it. So both kinds count
// N / lines + 1 pages an area (N items), and no page is ever left with its header alone.
#include "datastore/store/COutputSettings.h"

class CTotalDataSyukei;

// Lines (areas for kind 3, items for kinds 4 and 5) on one page of a table print kind.
int SyukeiTableLinesPerPage(int kind);

// Fills the table print request of `kind` (3, 4 or 5) for `areaCount` areas with
// `displayCount` items shown each: kind, lines per page, total lines (kind 3), pages per
// area (kinds 4 and 5), page count and item count. Other fields stay as they were.
void FillSyukeiTablePrintInfo(int kind, int areaCount, int displayCount,
                              COutputSettings& settings);

// What one page of a table print holds. Kind 3: the areas firstLine to
// firstLine + lineCount - 1 of the result's present order. Kinds 4 and 5: area `area`, its
// items firstLine onwards, and whether the area's 合計 line closes the page.
struct SyukeiTablePage {
  int area = -1;  // kinds 4 and 5; -1 for kind 3 and for a page outside the print
  int firstLine = 0;
  int lineCount = 0;
  bool hasTotal = false;
};

// The content of page `page` (1-based) of the request, for a result of `areaCount` areas
// and `itemCount` items per area; empty (no lines, no total) for a page outside the print.
SyukeiTablePage PlanSyukeiTablePage(const COutputSettings& settings, int page, int areaCount,
                                    int itemCount);

// What one page of a graph print holds: area `area`'s pie (kind 13) or its bars firstBar to
// firstBar + barCount - 1 (kinds 14 and 15, lines per page bars a page, as many pages an area
// as its bars need).
struct SyukeiGraphPage {
  int area = -1;  // -1 for a page outside the print
  int firstBar = 0;
  int barCount = 0;
};

// The content of page `page` (1-based) of a graph request over `areaCount` areas of
// `itemCount` items each.
SyukeiGraphPage PlanSyukeiGraphPage(const COutputSettings& settings, int page, int areaCount,
                                    int itemCount);
