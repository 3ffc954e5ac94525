/*
 * Draws the two list prints of search results, one for substance entries and one for facility
 * entries. Each public print draws its frame first: the shaded head row, column heads, titles,
 * data year, print date and page number. It then draws its rows: the current page's slice of the
 * list, each entry's cells inside fixed column bounds. Both kinds share PrintListFrame and
 * PrintListRows and differ only in their bounds, captions and per-entry lambda. Frame and rows
 * each save and restore the drawing state, so no font or alignment carries from one to the other.
 */
#include "output/printing/search_result_list.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/helpers/text_helpers.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/operator_name.h"
#include "output/printing/print_preparation.h"
#include "output/printing/print_text_cells.h"
#include "output/printing/printed_fields.h"
#include "platform/numbers.h"
#include "platform/shared_resources.h"

namespace {

// The head row spans y 250 to 300 and x 90 to 2800. Row k starts at 300 + 75k, and 75 is three
// text lines of 25.
constexpr int kLeft = 90;
constexpr int kRight = 2800;
constexpr int kHeadTop = 250;
constexpr int kRowsTop = 300;
constexpr int kRowHeight = 75;
constexpr int kLineStep = 25;
constexpr platform::Color kHeadShade = 0xC0C0C0;

// Each x gets a vertical line and the first and last equal kLeft and kRight. The 11 plant bounds
// make 10 columns. Captions and cells start 5 right of a bound, and right-aligned cells end 5 left
// of the next one.
const std::vector<int> kPlantListBounds = {90, 260, 390, 520, 940, 1360, 1560, 2210, 2355, 2500,
                                           2800};
// These 15 bounds make 14 columns. The last six, from 1930 on, are the amount columns, each 145
// wide.
const std::vector<int> kMatterListBounds = {90,   260,  390,  520,  780,  1040, 1360, 1560,
                                            1930, 2075, 2220, 2365, 2510, 2655, 2800};

// Captions sit at y 255, 5 below the head row's top line, and a second caption line sits 25 lower
// at 280. The operator column at 525 has no entry here, because its head depends on the data
// format.
constexpr PageCaption kPlantListHeads[] = {
    {95, 255, "整理番号"},      {265, 255, "届出先大臣"},  {395, 255, "提出先"},
    {945, 255, "事業所名称"},    {1365, 255, "郵便番号"},   {1565, 255, "事業所所在地"},
    {2215, 255, "届出物質数"},   {2360, 255, "従業員数"},   {2505, 255, "主たる業種"},
};
constexpr PageCaption kMatterListHeads[] = {
    {95, 255, "整理番号"},        {265, 255, "届出先大臣"},     {395, 255, "提出先"},
    {785, 255, "事業所名称"},      {1045, 255, "事業所所在地"},  {1365, 255, "主たる業種"},
    {1565, 255, "第一種指定化学物質"}, {1935, 255, "大気への排出"}, {2080, 255, "公共用水域へ"},
    {2080, 280, "の排出"},        {2225, 255, "土壌への排出"},  {2370, 255, "埋立処分"},
    {2515, 255, "下水道への移動"}, {2660, 255, "当該事業所の"},  {2660, 280, "外への移動"},
};

void ColumnLines(platform::DrawingContext& dc, const std::vector<int>& bounds, int top,
                 int bottom) {
  for (const int x : bounds) DrawLine(dc, x, top, x, bottom);
}

// Titles, head row and page number of one list page.
void PrintListFrame(const ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc,
                    const std::vector<int>& bounds, std::span<const PageCaption> heads) {
  // IsNewFormatData is compared with 0, so any nonzero value selects the 23-column layout.
  const bool isNew = store.IsNewFormatData() != 0;
  dc.SaveState();
  // The shade is filled before the head row's lines so that the lines stay visible on top of it.
  dc.FillSolidRect({kLeft, kHeadTop, kRight, kRowsTop}, kHeadShade);
  dc.SetFont(g_fontMincho18);
  DrawLine(dc, kLeft, kHeadTop, kRight, kHeadTop);
  DrawLine(dc, kLeft, kRowsTop, kRight, kRowsTop);
  ColumnLines(dc, bounds, kHeadTop, kRowsTop);
  dc.SaveState();
  // Any background painted behind the captions then matches the shaded row.
  dc.SetBackgroundColor(kHeadShade);
  DrawCaptions(dc, heads);
  // The operator's column names the corporate number above the name for new data.
  if (isNew) {
    dc.TextOut(525, 255, "法人番号");
    dc.TextOut(525, 276, "事業者名称");
  } else {
    dc.TextOut(525, 255, "事業者名称");
  }
  // This undoes the 18-point font and background colour set after the second save. The outer save
  // set up at the start stays open for the titles.
  dc.RestoreState();

  dc.SetFont(g_fontMincho33);
  dc.TextOut(100, 120, "VIZI データ検索結果一覧");
  dc.TextOut(90, 210, "排出年度：");
  char text[64];
  // The year comes from plant record 0 and goes through platform::AtoI, so a year of 2020 prints
  // as "2020年度".
  std::snprintf(text, sizeof text, "%d年度",
                platform::AtoI(ReadPlantField(store, 0, kPlantYearColumn)));
  dc.TextOut(270, 210, text);
  // With right alignment, the date and the page number end at x 2780, 20 left of kRight. The final
  // RestoreState puts the previous alignment back.
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  dc.TextOut(2780, 70, view.m_strPrintDate);
  // For page 3 of 5 this gives "3/5ページ".
  std::snprintf(text, sizeof text, "%d/%dページ", view.m_nCurrentPrintPage,
                view.m_printSettings.m_nPageCount);
  dc.TextOut(2780, 210, text);
  dc.RestoreState();
}

// The entries of the current page, each drawn by `drawEntry` (row, the row's top), with a
// line under each and the column lines down to the last.
void PrintListRows(const ViewPrintState& view, platform::DrawingContext& dc, int entryCount,
                   const std::function<int(int entry)>& rowOfEntry,
                   const std::vector<int>& bounds,
                   const std::function<void(int row, int top)>& drawEntry) {
  // The product is taken in long long so that a large page number cannot overflow int before the
  // range check.
  const long long first = static_cast<long long>(view.m_nCurrentPrintPage - 1) * kListEntriesPerPage;
  // A page before 1 or past the last entry draws nothing, not even column lines.
  if (view.m_nCurrentPrintPage < 1 || first >= entryCount) return;
  // With 45 entries and a page size of 20, page 3 starts at entry 40 and draws 5 rows.
  const int count = static_cast<int>(std::min<long long>(kListEntriesPerPage, entryCount - first));
  dc.SaveState();
  dc.SetFont(g_fontMincho18);
  for (int k = 0; k < count; ++k) {
    const int top = kRowsTop + kRowHeight * k;
    // rowOfEntry turns a list position into a row index, and drawEntry then reads that row's
    // records.
    drawEntry(rowOfEntry(static_cast<int>(first) + k), top);
    DrawLine(dc, kLeft, top + kRowHeight, kRight, top + kRowHeight);
  }
  // The column lines stop at the bottom of the last drawn row, so a short last page has no empty
  // grid below it.
  ColumnLines(dc, bounds, kRowsTop, kRowsTop + kRowHeight * count);
  dc.RestoreState();
}

// A cell right-aligned at x: up to three lines of `width`.
void RightCellLines(platform::DrawingContext& dc, int x, int top, int width, std::string text,
                    int maxLines) {
  // The alignment is reset to left-top afterwards, whatever it was before. The left-aligned cells
  // drawn next depend on this.
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  TextOutLines(dc, x, top, kLineStep, width, std::move(text), maxLines);
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
}

// The cells both lists begin with: reference number, notified minister, submitted office and
// the operator with its corporate number.
void DrawLeadingCells(platform::DrawingContext& dc, const CVelmoraData& store, int plant,
                      bool isNew, int top, int operatorWidth) {
  // Each text width is 10 less than its column's width: 170, 130 and 130 wide.
  TextOutCut(dc, 95, top, 160, ReadPlantItem(store, plant, kReferenceColumn, isNew));
  TextOutCut(dc, 265, top, 120, ReadPlantItem(store, plant, kPlantNoticeColumn, isNew));
  TextOutCut(dc, 395, top, 120, ReadPlantItem(store, plant, kPlantSubmitColumn, isNew));
  // The corporate number and the operator name share x 525. The name may take up to four 25-unit
  // lines.
  DrawCorporateNumber(store, plant, &dc, 525, top, isNew);
  DrawOperatorName(store, plant, &dc, 525, top, isNew, operatorWidth, kLineStep, 4);
}

// The three parts are joined with no separator between them.
std::string AddressOf(const CVelmoraData& store, int plant, bool isNew) {
  return ReadPlantItem(store, plant, kPlantPrefectureColumn, isNew) +
         ReadPlantItem(store, plant, kPlantMunicipalityColumn, isNew) +
         ReadPlantItem(store, plant, kPlantTownColumn, isNew);
}

// Code and name are joined by one space, so two empty fields still yield " ".
std::string MainIndustryOf(const CVelmoraData& store, int plant, bool isNew) {
  return ReadPlantItem(store, plant, kPlantIndustryCodeColumn, isNew) + " " +
         ReadPlantItem(store, plant, kPlantIndustryNameColumn, isNew);
}

}  // namespace

void PrintListFrameMatter(const ViewPrintState& view, CVelmoraData& store,
                          platform::DrawingContext& dc) {
  PrintListFrame(view, store, dc, kMatterListBounds, kMatterListHeads);
}

void PrintListFrameJigyosyo(const ViewPrintState& view, CVelmoraData& store,
                            platform::DrawingContext& dc) {
  PrintListFrame(view, store, dc, kPlantListBounds, kPlantListHeads);
}

void PrintListRowsJigyosyo(const ViewPrintState& view, CVelmoraData& store,
                           platform::DrawingContext& dc) {
  // The format is read once per page and used for every row's column lookups.
  const bool isNew = store.IsNewFormatData() != 0;
  PrintListRows(
      view, dc, store.GetPlantListCount(),
      [&](int entry) { return store.GetPlantListValue(LIST_ROW, entry); }, kPlantListBounds,
      [&](int row, int top) {
        // ROW_PLANT_REC maps the list's row to the record whose fields are printed.
        const int plant = store.GetRowValue(ROW_PLANT_REC, row);
        const auto item = [&](int column) { return ReadPlantItem(store, plant, column, isNew); };
        // Text starts 5 below the row's top line.
        const int y = top + 5;
        // 410 fits the operator column between bounds 520 and 940.
        DrawLeadingCells(dc, store, plant, isNew, y, 410);
        TextOutLines(dc, 945, y, kLineStep, 410, item(kPlantFacilityNameColumn), 3);
        TextOutLines(dc, 1365, y, kLineStep, 190, item(kPlantPostalCodeColumn), 3);
        TextOutLines(dc, 1565, y, kLineStep, 640, AddressOf(store, plant, isNew), 3);
        // The counts are right-aligned to end at 2350 and 2495, 5 left of bounds 2355 and 2500.
        RightCellLines(dc, 2350, y, 135, item(kPlantMatterCountColumn), 3);
        RightCellLines(dc, 2495, y, 135, item(kPlantEmployeesColumn), 3);
        TextOutLines(dc, 2505, y, kLineStep, 290, MainIndustryOf(store, plant, isNew), 3);
      });
}

void PrintListRowsMatter(const ViewPrintState& view, CVelmoraData& store,
                         platform::DrawingContext& dc) {
  const bool isNew = store.IsNewFormatData() != 0;
  // The year and the search item are fetched once and used by every row to format the substance's
  // number and name.
  const int year = store.GetDataYear();
  const CSearchItem& search = store.GetSearchItem();
  PrintListRows(
      view, dc, store.GetRowListCount(),
      [&](int entry) { return store.GetRowListValue(LIST_ROW, entry); }, kMatterListBounds,
      [&](int row, int top) {
        const int plant = store.GetRowValue(ROW_PLANT_REC, row);
        // A matter row carries both a plant record for the leading cells and a matter record for
        // the substance and its amounts.
        const int matter = store.GetRowValue(ROW_MATTER_REC, row);
        const auto item = [&](int column) { return ReadPlantItem(store, plant, column, isNew); };
        const auto amount = [&](int column) { return ReadMatterField(store, matter, column); };
        const int y = top + 5;
        DrawLeadingCells(dc, store, plant, isNew, y, 250);
        TextOutLines(dc, 785, y, kLineStep, 250, item(kPlantFacilityNameColumn), 3);
        TextOutLines(dc, 1045, y, kLineStep, 310, AddressOf(store, plant, isNew), 3);
        TextOutLines(dc, 1365, y, kLineStep, 190, MainIndustryOf(store, plant, isNew), 3);
        std::string substance;
        // FormatNumberName writes the printed substance text into `substance`.
        search.FormatNumberName(year, amount(kMatterNumberColumn), amount(kMatterNameColumn),
                                substance);
        TextOutLines(dc, 1565, y, kLineStep, 360, substance, 3);
        // The off-site transfer column depends on the matter index's column layout for this
        // record. The other five amount columns are fixed.
        const int offsite =
            MatterOffsiteColumn(store.GetMatterIndexValue(MATTERIDX_COLUMNS, matter));
        // Each pair holds a right edge (5 left of a bound) and the matter column printed there.
        const int cells[][2] = {{2070, kMatterAirColumn},      {2215, kMatterWaterColumn},
                                {2360, kMatterSoilColumn},     {2505, kMatterLandfillColumn},
                                {2650, kMatterSewerColumn},    {2795, offsite}};
        // Amounts take a single line each, 135 wide.
        for (const auto& cell : cells) RightCellLines(dc, cell[0], y, 135, amount(cell[1]), 1);
      });
}

// The frame is drawn before the rows, and both draw on the same page.
void PrintListMatter(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc) {
  PrintListFrameMatter(view, store, dc);
  PrintListRowsMatter(view, store, dc);
}

void PrintListJigyosyo(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc) {
  PrintListFrameJigyosyo(view, store, dc);
  PrintListRowsJigyosyo(view, store, dc);
}
