/*
 * Prints one page of an aggregation table. DrawSyukeiTablePage lays out the columns from the
 * view's flags and checks that the result's dynamic type matches the print kind. It then calls the
 * by-destination or the by-item page drawer. Each drawer draws the shared frame, asks
 * PlanSyukeiTablePage what the page holds, draws its rows from the top and ends with the body
 * column lines. The drawing context is saved before the page and restored after it.
 */
#include "aggregation/printing/syukei_table_print.h"

#include "aggregation/CTotalDataSyukeiExhaust.h"
#include "aggregation/CTotalDataSyukeiIndustry.h"
#include "aggregation/CTotalDataSyukeiMatter.h"
#include "aggregation/aggregation_jobs.h"
#include "aggregation/printing/syukei_print_pages.h"
#include "aggregation/printing/syukei_table_frame.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/text_helpers.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/print_text_cells.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kLeft = 40;
constexpr int kAreaBlockHeight = 72;
constexpr int kLineHeight = 36;

// By destination: each area of the page an amount line and a 割合 line.
void DrawExhaustRows(const CTotalDataSyukeiExhaust& result, const SyukeiPrintColumns& columns,
                     const SyukeiTablePage& page, platform::DrawingContext& dc) {
  const int right = columns.right;
  for (int i = 0; i < page.lineCount; ++i) {
    const int area = page.firstLine + i;
    const int y = kSyukeiBodyTop + 6 + kAreaBlockHeight * i;
    const CSyukeiCell& cell = result.Cell(0, area);
    DrawSyukeiAmountCells(
        columns, y + kLineHeight,
        [&](int column) { return result.GetShareText(area, column); }, dc);
    DrawSyukeiAmountCells(
        columns, y,
        [&](int column) { return FormatRoundNumber(cell.ColumnValue(column), true); }, dc);
    // Cut to 290 wide, the name ends at 336, left of the line at 340 that boxes the 割合 caption.
    TextOutCut(dc, 46, y, 290, result.GetAreaName(result.GetAreaRecord(area)));
    dc.TextOut(360, y + kLineHeight, "割合(%)");
    if (columns.notice) {
      dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
      dc.TextOut(664, y, FormatSyukeiCount(cell.nNoticeCount));
      dc.SetTextAlign(platform::ALIGN_CENTER | platform::ALIGN_TOP);
      // The count has no share, so its 割合 cell shows a dash.
      dc.TextOut(595, y + kLineHeight, "-");
      dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
    }
    const int middle = y + 30;
    const int bottom = middle + kLineHeight;
    // This divider starts at 340, so the area name keeps one cell spanning both its lines.
    DrawLine(dc, 340, middle, right, middle);
    DrawLine(dc, 340, middle, 340, bottom);
    // Only the last area's bottom is thick, closing the table. The pen goes back to thin for the
    // next area.
    if (i + 1 == page.lineCount) {
      SelectSyukeiThickPen(dc);
    }
    DrawLine(dc, kLeft, bottom, right, bottom);
    SelectSyukeiThinPen(dc);
  }
  DrawSyukeiBodyColumnLines(columns, kSyukeiBodyTop,
                            kSyukeiBodyTop + kAreaBlockHeight * page.lineCount, dc);
}

void DrawExhaustPage(const ViewPrintState& view, const CTotalDataSyukeiExhaust& result,
                     const SyukeiPrintColumns& columns, platform::DrawingContext& dc) {
  const COutputSettings& settings = view.m_printSettings;
  // The page number sits just below the last possible block: 24 × 72 + 228 = 1956.
  DrawSyukeiTableFrame(view, result, columns,
                       settings.m_nLinesPerPage * kAreaBlockHeight + 228, dc);
  // A missing condition counts as level 0. Every level other than the nation and prefecture is
  // captioned 市区町村.
  const int level = result.GetCondition() != nullptr ? result.GetCondition()->m_nArea : 0;
  if (level != AREA_NATION) {
    dc.SetTextAlign(platform::ALIGN_CENTER | platform::ALIGN_TOP);
    dc.TextOut(280, 174, level == AREA_PREFECTURE ? "都道府県" : "市区町村");
    dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  }
  const SyukeiTablePage page = PlanSyukeiTablePage(settings, view.m_nCurrentPrintPage,
                                                   result.GetAreaCount(), 0);
  DrawExhaustRows(result, columns, page, dc);
}

// The label of an item line: "code name" by industry, the number right-aligned before the
// name by substance.
void DrawItemLabel(const CTotalDataSyukei& result, const CSearchItem* search,
                   const CSyukeiCell& cell, int y, platform::DrawingContext& dc) {
  const CSearchTypeMaster* items = result.GetItemMaster();
  if (items == nullptr) {
    return;
  }
  const std::string code(items->CellView(0, cell.nMasterRecord));
  const std::string name(items->CellView(1, cell.nMasterRecord));
  // With no search (industry) the label is code and name together. Otherwise the number comes from
  // the result's year and the code.
  if (search == nullptr) {
    TextOutCut(dc, 46, y, 470, code + " " + name);
    return;
  }
  std::string number;
  search->FormatNumber(result.m_nYear, code, number);
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  // The number ends at 138 and the name starts at 142, so the two stay apart whatever the number's
  // width.
  dc.TextOut(138, y, number);
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  TextOutCut(dc, 142, y, 375, name);
}

// The 合計 of an area over its first `itemCount` items: unrounded sums, rounded once.
struct AreaTotals {
  long long count = 0;
  double amounts[SYUKEI_COLUMN_COUNT] = {};
};

// Each value is converted to the total's unit and summed unrounded. Rounding happens once when
// printing, so the 合計 is not a sum of rounded figures.
AreaTotals SumArea(const CTotalDataSyukei& result, int area, int itemCount) {
  AreaTotals totals;
  for (int item = 0; item < itemCount; ++item) {
    const CSyukeiCell& cell = result.Cell(area, item);
    totals.count += cell.nNoticeCount;
    for (int column = COLUMN_AIR; column < SYUKEI_COLUMN_COUNT; ++column) {
      totals.amounts[column] += result.InTotalUnit(cell, cell.ColumnValue(column));
    }
  }
  return totals;
}

void DrawCountCell(const SyukeiPrintColumns& columns, int y, long long count,
                   platform::DrawingContext& dc) {
  if (!columns.notice) {
    return;
  }
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  dc.TextOut(664, y, FormatSyukeiCount(count));
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
}

// By industry or substance: the items of the page, then the area's 合計 when it closes it.
void DrawItemPage(const ViewPrintState& view, const CTotalDataSyukei& result,
                  const CSearchItem* search, const SyukeiPrintColumns& columns,
                  platform::DrawingContext& dc) {
  const COutputSettings& settings = view.m_printSettings;
  // 47 × 36 + 228 = 1920 by industry and 48 × 36 + 228 = 1956 by substance, just below the last
  // full item line.
  DrawSyukeiTableFrame(view, result, columns, settings.m_nLinesPerPage * kLineHeight + 228, dc);
  const SyukeiTablePage page = PlanSyukeiTablePage(settings, view.m_nCurrentPrintPage,
                                                   result.GetAreaCount(), result.GetCols());
  // A page outside the print keeps its frame but gets no rows.
  if (page.area < 0) {
    return;
  }
  TextOutCut(dc, 44, 174, 470, result.GetAreaName(result.GetAreaRecord(page.area)));
  const int right = columns.right;
  for (int j = 0; j < page.lineCount; ++j) {
    const int y = kSyukeiBodyTop + 6 + kLineHeight * j;
    const CSyukeiCell& cell = result.Cell(page.area, page.firstLine + j);
    DrawSyukeiAmountCells(
        columns, y,
        [&](int column) { return FormatRoundNumber(cell.ColumnValue(column), true); }, dc);
    DrawItemLabel(result, search, cell, y, dc);
    DrawCountCell(columns, y, cell.nNoticeCount, dc);
    DrawLine(dc, kLeft, y + 30, right, y + 30);
  }
  int lines = page.lineCount;
  if (page.hasTotal) {
    // On the 合計 page, firstLine + lineCount equals the area's shown item count, so the sum
    // includes the items printed on earlier pages.
    const AreaTotals totals = SumArea(result, page.area, page.firstLine + page.lineCount);
    const int y = kSyukeiBodyTop + 6 + kLineHeight * lines;
    DrawSyukeiAmountCells(
        columns, y,
        [&](int column) { return FormatRoundNumber(totals.amounts[column], true); }, dc);
    dc.TextOut(46, y, "合計");
    DrawCountCell(columns, y, totals.count, dc);
    SelectSyukeiThickPen(dc);
    // The thick line at y - 6 lies on the top of the 合計 line and separates it from the items.
    DrawLine(dc, kLeft, y - 6, right, y - 6);
    SelectSyukeiThinPen(dc);
    // The 合計 counts as a line so that the bottom border goes below it.
    ++lines;
  }
  // Each row line lies at 222 + 36(j + 1), so this bottom redraws the last one thick: 3 items and
  // the 合計 give 366.
  const int bottom = kSyukeiBodyTop + kLineHeight * lines;
  SelectSyukeiThickPen(dc);
  DrawLine(dc, kLeft, bottom, right, bottom);
  DrawSyukeiBodyColumnLines(columns, kSyukeiBodyTop, bottom, dc);
}

}  // namespace

void DrawSyukeiTablePage(const ViewPrintState& view, const CTotalDataSyukei& result,
                         const CSearchItem& search, platform::DrawingContext& dc) {
  const SyukeiPrintColumns columns = LayoutSyukeiPrintColumns(view.m_syukeiPrintLayout);
  dc.SaveState();
  dc.SetFont(g_fontGothic24);
  dc.SetBackgroundColor(g_colorWhite);
  SelectSyukeiThinPen(dc);
  switch (view.m_printSettings.m_nKind) {
    case PRINT_SYUKEI_TABLE_EXHAUST:
      // A result of another type draws nothing, but the saved context state is still restored
      // below.
      if (const auto* exhaust = dynamic_cast<const CTotalDataSyukeiExhaust*>(&result)) {
        DrawExhaustPage(view, *exhaust, columns, dc);
      }
      break;
    case PRINT_SYUKEI_TABLE_INDUSTRY:
      if (dynamic_cast<const CTotalDataSyukeiIndustry*>(&result) != nullptr) {
        DrawItemPage(view, result, nullptr, columns, dc);
      }
      break;
    case PRINT_SYUKEI_TABLE_MATTER:
      if (dynamic_cast<const CTotalDataSyukeiMatter*>(&result) != nullptr) {
        DrawItemPage(view, result, &search, columns, dc);
      }
      break;
    default:
      break;
  }
  dc.RestoreState();
}

void PrintSyukeiTable(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc) {
  // Without a stored result the page stays blank.
  if (const CTotalDataSyukei* result = GetAggregateResult(store)) {
    DrawSyukeiTablePage(view, *result, store.GetSearchItem(), dc);
  }
}
