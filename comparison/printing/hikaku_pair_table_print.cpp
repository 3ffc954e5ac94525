/*
 * Prints one page of the regional multi-year table. PageOfRegion maps the page number to a region
 * row and a slice of that region's substance lines. DrawHead draws the title, the region name and
 * the year captions, and PrintHikakuTablePair fills and rules the body. Every region takes
 * m_nPagesPerGroup pages whatever its length, so a page beyond a region's lines prints its head
 * over an empty body. The body's rules are drawn after the texts and run only down to the last
 * printed line.
 */
#include "comparison/printing/hikaku_pair_table_print.h"

#include <algorithm>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_kinds.h"
#include "comparison/hikaku_region_texts.h"
#include "comparison/printing/hikaku_print_basis.h"
#include "comparison/printing/hikaku_print_pages.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kLeft = 40;
constexpr int kNumberRight = 100;  // the border between substance number and name
constexpr int kYearLeft = 340;
// One year's block holds six amount columns of 80, with rules at 80, 160, 240, 320 and 400.
constexpr int kYearWidth = 480;
constexpr int kColumn = 80;
constexpr int kHeadTop = 105;
constexpr int kBodyTop = 159;
constexpr int kLineHeight = 18;

// The region's page, and which of its substance lines it holds.
struct PairPage {
  // A row of -1 means there is no page to print.
  int row = -1;
  int firstLine = 0;
  int lineCount = 0;
};

PairPage PageOfRegion(const ViewPrintState& view, const CTotalDataHikaku& result) {
  // A page setting of zero or less is treated as one page per region.
  const int pagesPerRegion = std::max(1, view.m_printSettings.m_nPagesPerGroup);
  const int page = view.m_nCurrentPrintPage;
  PairPage found;
  if (page < 1) return found;
  // With 3 pages per region, page 5 gives row 4 / 3 = 1 and slice 4 % 3 = 1, so it begins at line
  // kPairLinesPerPage of region 1.
  found.row = (page - 1) / pagesPerRegion;
  // A page beyond the last region returns the empty page, whose row is -1.
  if (found.row >= result.GetRowCount()) return PairPage{};
  found.firstLine = ((page - 1) % pagesPerRegion) * kPairLinesPerPage;
  // The lines are limited by the display count as well as by the region's items; a slice beyond
  // them clamps to 0 lines.
  const int lines =
      std::min(view.m_printSettings.m_nDisplayCount, result.GetItemCount(found.row));
  found.lineCount = std::clamp(lines - found.firstLine, 0, kPairLinesPerPage);
  return found;
}

void DrawHead(platform::DrawingContext& dc, const ViewPrintState& view,
              const HikakuPrintBasis& basis, const PairPage& page, int right) {
  const CTotalDataHikaku& result = *basis.result;
  TextLeft(dc, 45, 75, PairTitle(basis.condition->m_nArea));
  TextRight(dc, right, 75, view.m_strPrintDate);
  TextRight(dc, right, 88, result.m_strUnit);
  // The page number sits below a full page's body, whatever number of lines this page holds.
  TextRight(dc, right, kLineHeight * kPairLinesPerPage + kBodyTop + 3, PageNumberText(view));
  // The region name is cut to its first piece within 290.
  TextLeft(dc, 42, 126,
           CellPieces(dc, 290, RegionName(*basis.condition, result.Row(page.row).m_nKey))[0]);

  UseThickPen(dc, 2);
  DrawLine(dc, kLeft, kHeadTop, right, kHeadTop);
  DrawLine(dc, kLeft, kBodyTop, right, kBodyTop);
  for (const int x : {kLeft, kYearLeft}) DrawLine(dc, x, kHeadTop, x, kBodyTop);
  UseThinPen(dc);
  DrawLine(dc, kYearLeft, 123, right, 123);
  DrawLine(dc, kYearLeft, 141, right, 141);
  for (std::size_t year = 0; year < basis.yearColumns.size(); ++year) {
    const int left = kYearLeft + kYearWidth * static_cast<int>(year);
    TextCentre(dc, left + 240, 108, FiscalYearText(result.GetColumnYear(basis.yearColumns[year])));
    TextCentre(dc, left + 160, 126, "排出量");
    TextCentre(dc, left + 400, 126, "移動量");
    for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
      TextCentre(dc, left + 40 + kColumn * medium, 144, MediumName(medium));
    }
    UseThinPen(dc);
    for (const int x : {80, 160, 240, 400}) DrawLine(dc, left + x, 141, left + x, kBodyTop);
    DrawLine(dc, left + 320, 123, left + 320, kBodyTop);
    UseThickPen(dc, 2);
    // Each year closes its block with a thick rule, and the last of these is the table's right
    // edge.
    DrawLine(dc, left + kYearWidth, kHeadTop, left + kYearWidth, kBodyTop);
  }
}

}  // namespace

void PrintHikakuTablePair(ViewPrintState& view, CVelmoraData& store,
                          platform::DrawingContext& dc) {
  const std::optional<HikakuPrintBasis> found = ReadPrintBasis(view, store);
  // A comparison needs a second year.
  if (!found || found->result->GetYearColumns() < 2) return;
  const HikakuPrintBasis& basis = *found;
  const CTotalDataHikaku& result = *basis.result;
  const PairPage page = PageOfRegion(view, result);
  if (page.row < 0) return;
  const int years = static_cast<int>(basis.yearColumns.size());
  // With two years, right is 340 + 2 × 480 = 1300.
  const int right = kYearLeft + kYearWidth * years;
  BeginHikakuPage(dc, g_fontGothic12);
  DrawHead(dc, view, basis, page, right);

  const int bottom = kBodyTop + kLineHeight * page.lineCount;
  UseThinPen(dc);
  for (int line = 0; line < page.lineCount; ++line) {
    const int top = kBodyTop + kLineHeight * line;
    // The thin rule under each line is drawn before its texts, with the pen set just above the
    // loop.
    DrawLine(dc, kLeft, top + kLineHeight, right, top + kLineHeight);
    const int item = page.firstLine + line;
    const int y = top + 3;
    // The number ends at 98, and the name starts at 102, cut to 230 so it ends at 332, before the
    // year columns at 340.
    TextRight(dc, kNumberRight - 2, y, MatterNumberText(basis, page.row, item));
    TextLeft(dc, kNumberRight + 2, y, CellPieces(dc, 230, result.GetMatterName(page.row, item))[0]);
    for (int year = 0; year < years; ++year) {
      const int column = basis.yearColumns[static_cast<std::size_t>(year)];
      for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
        // Amounts end 3 short of their column's rule: year 0, medium 0 ends at 340 + 77 = 417,
        // while its column ends at 420.
        TextRight(dc, kYearLeft + kYearWidth * year + 77 + kColumn * medium, y,
                  YearAmountText(basis, page.row, item, column, medium));
      }
    }
  }
  // The vertical rules come after all the lines, with bottom taken from the lines actually
  // printed.
  DrawLine(dc, kNumberRight, kBodyTop, kNumberRight, bottom);
  for (int year = 0; year < years; ++year) {
    for (int medium = 1; medium < MEDIUM_COUNT; ++medium) {
      const int x = kYearLeft + kYearWidth * year + kColumn * medium;
      DrawLine(dc, x, kBodyTop, x, bottom);
    }
  }
  UseThickPen(dc, 2);
  // The loop runs up to years inclusive so the table's right edge is ruled too.
  for (int year = 0; year <= years; ++year) {
    const int x = kYearLeft + kYearWidth * year;
    DrawLine(dc, x, kBodyTop, x, bottom);
  }
  DrawLine(dc, kLeft, kBodyTop, kLeft, bottom);
  DrawLine(dc, kLeft, bottom, right, bottom);
  EndHikakuPage(dc);
}
