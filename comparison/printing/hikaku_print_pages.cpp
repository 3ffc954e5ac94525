/*
 * Turns a comparison result into page counts, and a page number back into the rows or lines it
 * holds, for the comparison's table prints. FillHikakuTablePrintInfo writes the page count from
 * the kind's page size. At print time, FacilityPageLines and RowsOfPage map the current page back
 * to its rows. The facility tables count pages and fill them through the same FacilityLineCount,
 * so the page count and the page contents agree.
 */
#include "comparison/printing/hikaku_print_pages.h"

#include <algorithm>
#include <climits>

#include "comparison/CTotalDataHikaku.h"

namespace {

int ClampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }

// Pages of `lines` lines at `perPage` a page; an empty print still has its one page.
int PagesFor(long long lines, int perPage) {
  if (lines <= 0 || perPage <= 0) return 1;
  // This is ceiling division: 200 lines at 100 a page give 199/100+1 = 2 pages, and 201 lines give
  // 3. Zero lines, or a page size that is not positive, give one page.
  return ClampToInt((lines - 1) / perPage + 1);
}

long long FacilityLinesOf(const CTotalDataHikaku& result, int shownRows) {
  long long total = 0;
  for (int row = 0; row < shownRows; ++row) total += FacilityLineCount(result, row);
  return total;
}

int LinesPerPageOf(int kind) {
  switch (kind) {
    case PRINT_HIKAKU_TABLE_PAIR: return kPairLinesPerPage;
    case PRINT_HIKAKU_TABLE_AWAY: return kAwayLinesPerPage;
    case PRINT_HIKAKU_TABLE_AWAY_MATTER: return kAwayMatterRowsPerPage;
    case PRINT_HIKAKU_TABLE_AWAY_EXHAUST: return kAwayExhaustRowsPerPage;
    case PRINT_HIKAKU_TABLE_INCS: return kIncsLinesPerPage;
    case PRINT_HIKAKU_TABLE_INCS_MATTER: return kIncsMatterRowsPerPage;
    // Kinds with no page size return 0, and FillHikakuTablePrintInfo then leaves the request
    // untouched.
    default: return 0;
  }
}

}  // namespace

int FacilityLineCount(const CTotalDataHikaku& result, int row) {
  // A row with 3 items takes 5 lines; a row with 8 items takes 8.
  return std::max(kFacilityMinimumLines, result.GetItemCount(row));
}

void FillHikakuTablePrintInfo(int kind, const CTotalDataHikaku& result, int displayCount,
                              COutputSettings& settings) {
  const int perPage = LinesPerPageOf(kind);
  if (perPage == 0) return;
  settings.m_nKind = kind;
  settings.m_nLinesPerPage = perPage;
  settings.m_nDisplayCount = displayCount;
  if (kind == PRINT_HIKAKU_TABLE_PAIR) {
    // Every region starts on a page of its own.
    settings.m_nPagesPerGroup = PagesFor(displayCount, perPage);
    // For 250 shown lines and 3 rows, each region takes 3 pages, 9 in all. The product is computed
    // in 64 bits and then clamped.
    settings.m_nPageCount =
        ClampToInt(static_cast<long long>(settings.m_nPagesPerGroup) * result.GetRowCount());
    return;
  }
  const int shownRows = result.GetShownRowCount(displayCount);
  // The facility tables sum the lines of each shown row; the other kinds count one line per row.
  const long long lines = kind == PRINT_HIKAKU_TABLE_AWAY || kind == PRINT_HIKAKU_TABLE_INCS
                              ? FacilityLinesOf(result, shownRows)
                              : shownRows;
  settings.m_nTotalLines = ClampToInt(lines);
  settings.m_nPageCount = PagesFor(lines, perPage);
}

std::vector<FacilityLine> FacilityPageLines(const CTotalDataHikaku& result, int shownRows,
                                            int linesPerPage, int page) {
  std::vector<FacilityLine> lines;
  if (page < 1 || linesPerPage < 1) return lines;
  const long long first = static_cast<long long>(page - 1) * linesPerPage;
  long long before = 0;  // lines of the rows before `row`
  int row = 0;
  while (row < shownRows && before + FacilityLineCount(result, row) <= first) {
    before += FacilityLineCount(result, row);
    ++row;
  }
  int line = static_cast<int>(first - before);
  while (row < shownRows && static_cast<int>(lines.size()) < linesPerPage) {
    lines.push_back({row, line});
    if (++line == FacilityLineCount(result, row)) {
      ++row;
      line = 0;
    }
  }
  return lines;
}

PageRows RowsOfPage(int shownRows, int rowsPerPage, int page) {
  if (page < 1 || rowsPerPage < 1) return {};
  const long long first = static_cast<long long>(page - 1) * rowsPerPage;
  // With 40 rows at 15 a page, page 3 gives first 30 and count 10, while page 4 gives the empty
  // default.
  if (first >= shownRows) return {};
  return {static_cast<int>(first),
          static_cast<int>(std::min<long long>(rowsPerPage, shownRows - first))};
}
