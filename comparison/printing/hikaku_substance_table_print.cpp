/*
 * Draws one page of each of the three facility tables of a chosen substance. Each routine reads
 * its basis and returns with nothing drawn if there is none. It then opens the page, draws the
 * head's text and lines, and picks the page's rows with RowsOfPage from the current print page.
 * DrawBlockBody then draws the body's lines and calls the routine's lambda once per row to fill
 * that row's three-line block. EndHikakuPage closes the page.
 */
#include "comparison/printing/hikaku_substance_table_print.h"

#include <functional>
#include <string>
#include <vector>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_kinds.h"
#include "comparison/printing/hikaku_print_basis.h"
#include "comparison/printing/hikaku_print_pages.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/text_helpers.h"
#include "output/printing/operator_name.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kItem = 0;  // every row of these results has its one substance as item 0

// The body of a page: one block of three lines per row.
struct BlockBody {
  int top;           // under the head
  int firstText;     // the first block's first text line
  int pitch;         // from one text line to the next
  // The right end of each block's separator and of the closing line.
  int right;
  int separatorWidth;  // of the line above each block; 0 thin
  // Drawn with a pen of width 2 from top to bottom; thinColumns are drawn with the thin pen.
  std::vector<int> thickColumns;
  std::vector<int> thinColumns;
};

// Draws the row's cells; y1 is its block's first text line.
using BlockDrawing = std::function<void(int row, int y1)>;

// The column lines, a line above each block and under the last, and the blocks' cells.
void DrawBlockBody(platform::DrawingContext& dc, PageRows rows, const BlockBody& body,
                   const BlockDrawing& drawRow) {
  // With pitch 36 a block is 108 high, so 15 rows end at 252 + 1620 = 1872.
  const int blockHeight = 3 * body.pitch;
  const int bottom = body.top + blockHeight * rows.count;
  UseThickPen(dc, 2);
  for (const int x : body.thickColumns) DrawLine(dc, x, body.top, x, bottom);
  UseThinPen(dc);
  for (const int x : body.thinColumns) DrawLine(dc, x, body.top, x, bottom);
  for (int index = 0; index < rows.count; ++index) {
    const int y1 = body.firstText + blockHeight * index;
    // The separator sits as far above each block's first text line as firstText lies below top. In
    // the exhaust table that gap is 258 - 252 = 6, so block 0's separator is at 252 and block 1's
    // is at 366 - 6 = 360.
    const int separator = y1 - (body.firstText - body.top);
    // The pen is set before each separator, rather than once before the loop, so each separator
    // gets the asked-for width whatever drawRow ran before it.
    if (body.separatorWidth == 0) UseThinPen(dc); else UseThickPen(dc, body.separatorWidth);
    DrawLine(dc, 5, separator, body.right, separator);
    drawRow(rows.first + index, y1);
  }
  // The table is closed under its last block.
  if (body.separatorWidth == 0) UseThinPen(dc); else UseThickPen(dc, body.separatorWidth);
  // With no rows, bottom equals top and no closing line is drawn.
  if (rows.count > 0) DrawLine(dc, 5, bottom, body.right, bottom);
}

// A facility cell's three pieces on the block's three lines.
void DrawPieces(platform::DrawingContext& dc, int x, int y1, int pitch, int width,
                const std::string& text, void (*draw)(platform::DrawingContext&, int, int,
                                                      const std::string&)) {
  const auto pieces = CellPieces(dc, width, text);
  // Pieces 0 to 2 go one per text line, pitch apart, starting at y1.
  for (int line = 0; line < 3; ++line) draw(dc, x, y1 + pitch * line, pieces[static_cast<std::size_t>(line)]);
}

void DrawOperator(platform::DrawingContext& dc, const HikakuPrintBasis& basis, int row, int x,
                  int y1, int width, int pitch, int lift) {
  // The result row's key is the plant whose corporate number and operator name are drawn.
  const int plant = basis.result->Row(row).m_nKey;
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  DrawCorporateNumber(*basis.store, plant, &dc, x, y1, basis.newFormat);
  DrawOperatorName(*basis.store, plant, &dc, x, y1, basis.newFormat, width, pitch, lift);
}

// The chosen substance in the head's first cell: its number, then its name in two lines.
void DrawChosenSubstance(platform::DrawingContext& dc, const HikakuPrintBasis& basis, int record,
                         int nameWidth) {
  // The number and the two name lines sit at 83, 101 and 119, 18 apart, between the head lines at
  // 80, 98, 116 and 134 of both matter tables.
  TextLeft(dc, 7, 83, RecordNumberText(basis, record));
  const auto pieces = CellPieces(dc, nameWidth, RecordName(basis, record));
  TextLeft(dc, 7, 101, pieces[0]);
  TextLeft(dc, 7, 119, pieces[1]);
}

// ---- PRINT_HIKAKU_TABLE_AWAY_EXHAUST ----------------------------------------------------

constexpr int kExhaustYearLeft = 855;
// Year columns start at kExhaustYearLeft and are each this wide. The head runs from 180 to 252,
// and the first text line lies 6 below the body top.
constexpr int kExhaustYearWidth = 170;
constexpr int kExhaustHeadTop = 180;
constexpr int kExhaustBodyTop = 252;
constexpr int kExhaustFirstText = 258;
constexpr int kExhaustPitch = 36;

void DrawAwayExhaustHead(platform::DrawingContext& dc, const ViewPrintState& view,
                         const HikakuPrintBasis& basis) {
  const CSyukeiItem& condition = *basis.condition;
  const CTotalDataHikaku& result = *basis.result;
  TextLeft(dc, 45, 42, TitleWithPrefecture("物質別経年比較(事業所別) ( %s )", condition));
  TextLeft(dc, kExhaustYearLeft, 150, std::string(kRoundingNote) + "  " + result.m_strUnit);
  TextRight(dc, 2855, 42, view.m_strPrintDate);
  // The page number sits just below a full page of blocks: 3 × 36 × 15 + 258 = 1878, against the
  // last block's bottom at 252 + 1620 = 1872.
  TextRight(dc, 2855, 3 * kExhaustPitch * kAwayExhaustRowsPerPage + kExhaustFirstText,
            PageNumberText(view));
  const std::vector<int>& years = basis.yearColumns;
  // With no year columns the range is empty; otherwise it runs from the first year column's fiscal
  // year to the last one's.
  const std::string yearRange =
      years.empty() ? std::string()
                    : FiscalYearText(result.GetColumnYear(years.front())) + " - " +
                          FiscalYearText(result.GetColumnYear(years.back()));
  const std::string substance =
      RecordNumberText(basis, condition.m_nAwayMatter) + " " + RecordName(basis, condition.m_nAwayMatter);
  const std::pair<const char*, std::string> lines[] = {
      {"排出先", MediumName(condition.m_nAwayExhaust)}, {"年度", yearRange}, {"物質", substance}};
  // The three labelled lines, medium, years and substance, go at y 42, 78 and 114.
  for (int line = 0; line < 3; ++line) {
    const int y = 42 + 36 * line;
    TextLeft(dc, 745, y, lines[line].first);
    TextLeft(dc, 825, y, ":");
    TextLeft(dc, 845, y, lines[line].second);
  }
  DrawFacilityCaptions(dc, basis, {204, 45, 125, 444, 644, 258, 262, 190, 220, 803, 192, 216});
  for (std::size_t year = 0; year < years.size(); ++year) {
    // Each year is centred in its column: 940 = 855 + 170/2.
    TextCentre(dc, 940 + kExhaustYearWidth * static_cast<int>(year), 204,
               FiscalYearText(result.GetColumnYear(years[year])));
  }
}

// ---- PRINT_HIKAKU_TABLE_AWAY_MATTER and PRINT_HIKAKU_TABLE_INCS_MATTER --------------------

constexpr int kMatterHeadTop = 80;
// The matter head runs from 80 to 134. Blocks are 3 × 18 = 54 high, and their text starts 3 below
// the body top.
constexpr int kMatterBodyTop = 134;
constexpr int kMatterFirstText = 137;
constexpr int kMatterPitch = 18;

// The year blocks of the six-media tables: "排出量" and "移動量" over the media and their lines.
void DrawMediaBlockHead(platform::DrawingContext& dc, int left, int column) {
  // "排出量" is centred over the first four media columns and "移動量" over the two after them. With
  // 80-wide columns, the line at left + 320 divides the two groups.
  TextCentre(dc, left + 2 * column, 101, "排出量");
  TextCentre(dc, left + 5 * column, 101, "移動量");
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    // Each medium's name is centred in its own column, at left + column/2 + column × medium.
    TextCentre(dc, left + column / 2 + column * medium, 119, MediumName(medium));
  }
}

// A year block is 480 wide: six media columns of 80.
constexpr int kAwayMatterBlockLeft = 429;
constexpr int kAwayMatterBlockWidth = 480;
constexpr int kAwayMatterColumn = 80;

constexpr int kIncsMatterRight = 2850;
// The three blocks are each 744 wide (six columns of 124), and the last ends at 2106 + 744 =
// kIncsMatterRight.
constexpr int kIncsMatterBlocks[3] = {598, 1352, 2106};
constexpr int kIncsMatterBlockWidth = 744;
constexpr int kIncsMatterColumn = 124;

}  // namespace

void PrintHikakuTableAwayExhaust(ViewPrintState& view, CVelmoraData& store,
                                 platform::DrawingContext& dc) {
  const std::optional<HikakuPrintBasis> found = ReadPrintBasis(view, store);
  // Without a basis the routine returns before BeginHikakuPage, so the page stays blank.
  if (!found) return;
  const HikakuPrintBasis& basis = *found;
  const int years = static_cast<int>(basis.yearColumns.size());
  // With 3 year columns the table ends at 855 + 510 = 1365.
  const int right = kExhaustYearLeft + kExhaustYearWidth * years;
  const int medium = basis.condition->m_nAwayExhaust;
  BeginHikakuPage(dc, g_fontGothic24);
  DrawAwayExhaustHead(dc, view, basis);

  // The facility columns have thin lines at fixed x, while the outer edges are thick. Separators
  // use the thin pen (width 0).
  BlockBody body{kExhaustBodyTop, kExhaustFirstText, kExhaustPitch, right, 0,
                 {5, right}, {85, 165, 351, 537, 751}};
  for (int year = 0; year < years; ++year) {
    // Every year column's left edge gets a thin line; the right edge closes the last column.
    body.thinColumns.push_back(kExhaustYearLeft + kExhaustYearWidth * year);
  }
  UseThickPen(dc, 2);
  // The head frame runs from 180 to 252, and its verticals match the body's columns.
  DrawLine(dc, 5, kExhaustHeadTop, right, kExhaustHeadTop);
  DrawLine(dc, 5, kExhaustBodyTop, right, kExhaustBodyTop);
  for (const int x : body.thickColumns) DrawLine(dc, x, kExhaustHeadTop, x, kExhaustBodyTop);
  UseThinPen(dc);
  for (const int x : body.thinColumns) DrawLine(dc, x, kExhaustHeadTop, x, kExhaustBodyTop);

  // With 40 shown rows, page 3 prints rows 30 to 39.
  const PageRows rows =
      RowsOfPage(basis.shownRows, kAwayExhaustRowsPerPage, view.m_nCurrentPrintPage);
  DrawBlockBody(dc, rows, body, [&](int row, int y1) {
    const FacilityTexts texts = ReadFacilityTexts(basis, row);
    DrawPieces(dc, 45, y1, kExhaustPitch, 74, texts.notice, TextCentre);
    DrawPieces(dc, 125, y1, kExhaustPitch, 74, texts.submit, TextCentre);
    DrawOperator(dc, basis, row, 169, y1, 178, kExhaustPitch, 6);
    DrawPieces(dc, 355, y1, kExhaustPitch, 178, texts.facility, TextLeft);
    DrawPieces(dc, 541, y1, kExhaustPitch, 206, texts.address, TextLeft);
    // The industry code takes the first line; the industry name's first two pieces take the second
    // and third lines.
    TextCentre(dc, 803, y1, CellPieces(dc, 96, texts.industryCode)[0]);
    const auto industry = CellPieces(dc, 96, texts.industryName);
    TextLeft(dc, 755, y1 + kExhaustPitch, industry[0]);
    TextLeft(dc, 755, y1 + 2 * kExhaustPitch, industry[1]);
    // The facility cells are drawn for every row. Amounts are drawn only when the condition's
    // medium is a valid index and the row has items.
    if (medium < 0 || medium >= MEDIUM_COUNT || basis.result->GetItemCount(row) == 0) return;
    for (int year = 0; year < years; ++year) {
      // The amounts are right-aligned 4 inside their year column's right edge (855 + 170 = 1025)
      // on the block's middle line.
      TextRight(dc, 1021 + kExhaustYearWidth * year, y1 + kExhaustPitch,
                YearAmountText(basis, row, kItem, basis.yearColumns[static_cast<std::size_t>(year)],
                               medium));
    }
  });
  EndHikakuPage(dc);
}

void PrintHikakuTableAwayMatter(ViewPrintState& view, CVelmoraData& store,
                                platform::DrawingContext& dc) {
  const std::optional<HikakuPrintBasis> found = ReadPrintBasis(view, store);
  if (!found) return;
  const HikakuPrintBasis& basis = *found;
  const int years = static_cast<int>(basis.yearColumns.size());
  // Each year column adds a 480-wide block after the facility columns, which end at 429.
  const int right = kAwayMatterBlockLeft + kAwayMatterBlockWidth * years;
  BeginHikakuPage(dc, g_fontGothic12);
  TextLeft(dc, 25, 47, TitleWithPrefecture("物質別経年比較(事業所別) ( %s )", *basis.condition));
  TextLeft(dc, kAwayMatterBlockLeft, 65, kRoundingNote);
  TextRight(dc, right, 47, view.m_strPrintDate);
  TextRight(dc, right, 65, basis.result->m_strUnit);
  // The page number's y is 3 × 18 × 32 + 137 = 1865, just below a full page's last block, which
  // ends at 134 + 54 × 32 = 1862.
  TextRight(dc, right, 3 * kMatterPitch * kAwayMatterRowsPerPage + kMatterFirstText,
            PageNumberText(view));
  // The 168 width fits the name into the first column, 5 to 177.
  DrawChosenSubstance(dc, basis, basis.condition->m_nAwayMatter, 168);
  TextCentre(dc, 263, 101, "事業所名称");
  TextCentre(dc, 369, 101, "届出先");
  TextCentre(dc, 409, 101, "提出先");

  UseThickPen(dc, 2);
  DrawLine(dc, 5, kMatterHeadTop, right, kMatterHeadTop);
  DrawLine(dc, 5, kMatterBodyTop, right, kMatterBodyTop);
  for (const int x : {5, right}) DrawLine(dc, x, kMatterHeadTop, x, kMatterBodyTop);
  UseThinPen(dc);
  // Horizontal lines at 98 and 116 run across the year blocks only. They split each block's head
  // into the year, the two group captions and the media names.
  DrawLine(dc, kAwayMatterBlockLeft, 98, right, 98);
  DrawLine(dc, kAwayMatterBlockLeft, 116, right, 116);
  // These split the operator, facility name, notice and submit columns. The captions at 263, 369
  // and 409 are the centres of the last three.
  for (const int x : {177, 349, 389}) DrawLine(dc, x, kMatterHeadTop, x, kMatterBodyTop);
  BlockBody body{kMatterBodyTop, kMatterFirstText, kMatterPitch, right, 0, {5, right},
                 {177, 349, 389}};
  for (int year = 0; year < years; ++year) {
    const int left = kAwayMatterBlockLeft + kAwayMatterBlockWidth * year;
    // The year is centred over its block, at half of 480.
    TextCentre(dc, left + 240, 83,
               FiscalYearText(basis.result->GetColumnYear(basis.yearColumns[static_cast<std::size_t>(year)])));
    DrawMediaBlockHead(dc, left, kAwayMatterColumn);
    UseThickPen(dc, 2);
    DrawLine(dc, left, kMatterHeadTop, left, kMatterBodyTop);
    UseThinPen(dc);
    // Media lines start at 116, below the group captions. Only the line at 320 starts at 98,
    // because it divides the two groups.
    for (const int x : {80, 160, 240, 400}) DrawLine(dc, left + x, 116, left + x, kMatterBodyTop);
    DrawLine(dc, left + 320, 98, left + 320, kMatterBodyTop);
    // The body repeats the head's verticals: the block's left edge is thick, and each medium
    // boundary after the first is thin.
    body.thickColumns.push_back(left);
    for (int medium = 1; medium < MEDIUM_COUNT; ++medium) {
      body.thinColumns.push_back(left + kAwayMatterColumn * medium);
    }
  }

  const PageRows rows =
      RowsOfPage(basis.shownRows, kAwayMatterRowsPerPage, view.m_nCurrentPrintPage);
  DrawBlockBody(dc, rows, body, [&](int row, int y1) {
    const FacilityTexts texts = ReadFacilityTexts(basis, row);
    DrawOperator(dc, basis, row, 7, y1, 168, kMatterPitch, 3);
    DrawPieces(dc, 179, y1, kMatterPitch, 168, texts.facility, TextLeft);
    DrawPieces(dc, 369, y1, kMatterPitch, 37, texts.notice, TextCentre);
    DrawPieces(dc, 409, y1, kMatterPitch, 37, texts.submit, TextCentre);
    if (basis.result->GetItemCount(row) == 0) return;
    for (int year = 0; year < years; ++year) {
      const int left = kAwayMatterBlockLeft + kAwayMatterBlockWidth * year;
      for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
        // Each amount is right-aligned 3 inside its 80-wide medium column.
        TextRight(dc, left + 77 + kAwayMatterColumn * medium, y1 + kMatterPitch,
                  YearAmountText(basis, row, kItem,
                                 basis.yearColumns[static_cast<std::size_t>(year)], medium));
      }
    }
  });
  EndHikakuPage(dc);
}

void PrintHikakuTableIncsMatter(ViewPrintState& view, CVelmoraData& store,
                                platform::DrawingContext& dc) {
  const std::optional<HikakuPrintBasis> found = ReadPrintBasis(view, store);
  // Both year columns 0 and 1 are read below, so a result with fewer than two returns before the
  // page is opened.
  if (!found || found->result->GetYearColumns() < 2) return;
  const HikakuPrintBasis& basis = *found;
  const CTotalDataHikaku& result = *basis.result;
  BeginHikakuPage(dc, g_fontGothic12);
  TextLeft(dc, 25, 47, TitleWithPrefecture("物質別増減比較(事業所別) ( %s )", *basis.condition));
  TextLeft(dc, kIncsMatterBlocks[0], 65, kRoundingNote);
  TextRight(dc, kIncsMatterRight, 47, view.m_strPrintDate);
  TextRight(dc, kIncsMatterRight, 65, result.m_strUnit);
  TextRight(dc, kIncsMatterRight, 3 * kMatterPitch * kIncsMatterRowsPerPage + kMatterFirstText,
            PageNumberText(view));
  DrawChosenSubstance(dc, basis, basis.condition->m_nIncsMatter, 252);
  TextCentre(dc, 389, 101, "事業所名称");
  TextCentre(dc, 538, 101, "届出先");
  TextCentre(dc, 578, 101, "提出先");
  // Column 0 is the target year and column 1 the base year. The headings are centred on their
  // blocks, 970 = 598 + 744/2, and likewise 1724 and 2478.
  const std::string target = std::to_string(result.GetColumnYear(0));
  const std::string base = std::to_string(result.GetColumnYear(1));
  TextCentre(dc, 970, 83, target + "fy");
  TextCentre(dc, 1724, 83, base + "fy");
  TextCentre(dc, 2478, 83, "増減表( " + target + " - " + base + " )");

  const PageRows rows =
      RowsOfPage(basis.shownRows, kIncsMatterRowsPerPage, view.m_nCurrentPrintPage);
  // The verticals end at this page's last block. With 34 rows that is 134 + 54 × 34 = 1970, just
  // above the page number at 1973.
  const int bottom = kMatterBodyTop + 3 * kMatterPitch * rows.count;
  UseThickPen(dc, 2);
  DrawLine(dc, 5, kMatterHeadTop, kIncsMatterRight, kMatterHeadTop);
  for (const int x : {5, kIncsMatterRight}) DrawLine(dc, x, kMatterHeadTop, x, bottom);
  UseThinPen(dc);
  DrawLine(dc, kIncsMatterBlocks[0], 98, kIncsMatterRight, 98);
  DrawLine(dc, kIncsMatterBlocks[0], 116, kIncsMatterRight, 116);
  // These lines bound the operator, facility name, notice and submit columns. The captions at 389,
  // 538 and 578 are roughly centred between them.
  for (const int x : {261, 518, 558, 598}) DrawLine(dc, x, kMatterHeadTop, x, bottom);
  for (const int left : kIncsMatterBlocks) {
    DrawMediaBlockHead(dc, left, kIncsMatterColumn);
    UseThickPen(dc, 2);
    // Each block is framed by thick lines at its left and right edges.
    for (const int x : {0, kIncsMatterBlockWidth}) DrawLine(dc, left + x, kMatterHeadTop, left + x, bottom);
    UseThinPen(dc);
    for (const int x : {124, 248, 372, 620}) DrawLine(dc, left + x, 116, left + x, bottom);
    // At 4 × 124 this line divides the release media from the transfer media, starting from the
    // group-caption row.
    DrawLine(dc, left + 496, 98, left + 496, bottom);
  }

  // The verticals run from the head down already: the body draws the blocks only.
  const BlockBody body{kMatterBodyTop, kMatterFirstText, kMatterPitch, kIncsMatterRight, 2, {}, {}};
  DrawBlockBody(dc, rows, body, [&](int row, int y1) {
    const FacilityTexts texts = ReadFacilityTexts(basis, row);
    DrawOperator(dc, basis, row, 7, y1, 252, kMatterPitch, 3);
    DrawPieces(dc, 263, y1, kMatterPitch, 252, texts.facility, TextLeft);
    DrawPieces(dc, 538, y1, kMatterPitch, 37, texts.notice, TextCentre);
    DrawPieces(dc, 578, y1, kMatterPitch, 37, texts.submit, TextCentre);
    if (result.GetItemCount(row) == 0) return;
    const int y2 = y1 + kMatterPitch;
    // The row item's correspondence in column 1 gives both the base-year amount and the difference
    // against the target year.
    const int correspondence = result.GetCorrespondence(row, kItem, 1);
    for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
      const int offset = kIncsMatterColumn * medium;
      // The right edges are 2 inside each medium column: 598 + 124 - 2 = 720, and likewise 1474
      // and 2228 in the next blocks.
      TextRight(dc, 720 + offset, y2, result.FormatPlainAmount(row, kItem, medium, true));
      TextRight(dc, 1474 + offset, y2, result.FormatAmount(correspondence, row, kItem, medium, true));
      TextRight(dc, 2228 + offset, y2,
                result.FormatDifference(correspondence, row, kItem, medium, &dc, true));
      // The difference is drawn with the dc, so the colour is reset to black after each medium.
      // The next medium's amounts are then black whatever colour the dc held after
      // FormatDifference.
      dc.SetTextColor(g_colorBlack);
    }
  });
  EndHikakuPage(dc);
}
