/*
 * Prints one page of either facility table: Away puts every compared year's amounts side by side,
 * and Incs puts the target year, the base year and their difference side by side. Each public
 * print reads a HikakuPrintBasis, opens the page with BeginHikakuPage and draws its own fixed
 * head. It then fills a FacilityBody with its column rules and passes DrawFacilityBody the page's
 * lines from FacilityPageLines. DrawFacilityBody rules those lines and calls back once per line;
 * the callback draws the shared facility cells through DrawFacilityCells and, where the line has
 * an item, the substance and amount cells. The early returns come before BeginHikakuPage, so every
 * begun page reaches EndHikakuPage.
 */
#include "comparison/printing/hikaku_facility_table_print.h"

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

// Where the body of a facility table lies and how its lines are ruled.
struct FacilityBody {
  // The head's bottom thick rule lies at this same y, so the body needs no top rule of its own.
  int top;             // under the head
  int lineHeight;
  int textOffset;      // a line's text below its top
  int linesPerPage;
  int right;           // the table's right edge
  // Left of this x lie the facility columns, which are ruled only where a facility block begins or
  // ends; from here rightwards every substance line gets its own rule.
  int substanceLeft;   // the thin line under a line runs from here to the right edge
  int thickWidth;
  // An x may appear twice, as Away's first year left does; the rule is simply drawn again.
  std::vector<int> thickColumns;
  std::vector<int> thinColumns;
};

// Draws one line: the row, the line in its block and the text's y.
using LineDrawing = std::function<void(int row, int line, int y)>;

// The body of the page's lines: the column lines, a thick line where a new facility begins,
// a thin line under each line, the lines' cells and a thick line under the last.
void DrawFacilityBody(platform::DrawingContext& dc, const std::vector<FacilityLine>& lines,
                      const FacilityBody& body, const LineDrawing& drawLine) {
  // The frame ends after the lines actually on the page, so a short last page gets a short frame:
  // Away with 3 lines ends at 204 + 3 × 18 = 258.
  const int bottom = body.top + static_cast<int>(lines.size()) * body.lineHeight;
  UseThickPen(dc, body.thickWidth);
  for (const int x : body.thickColumns) DrawLine(dc, x, body.top, x, bottom);
  UseThinPen(dc);
  for (const int x : body.thinColumns) DrawLine(dc, x, body.top, x, bottom);
  // Starting from the first line's row means no thick rule is drawn above the first line, even
  // when its facility continues from the previous page; the head's bottom rule already stands
  // there.
  int currentRow = lines.empty() ? -1 : lines.front().row;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const FacilityLine& line = lines[index];
    const int top = body.top + static_cast<int>(index) * body.lineHeight;
    // A change of row starts a new facility block, which is closed off above with a thick rule
    // across the whole width from x 5.
    if (line.row != currentRow) {
      UseThickPen(dc, body.thickWidth);
      DrawLine(dc, 5, top, body.right, top);
      currentRow = line.row;
    }
    // The pen is reset every line because the branch above may have left it thick.
    UseThinPen(dc);
    DrawLine(dc, body.substanceLeft, top + body.lineHeight, body.right, top + body.lineHeight);
    // Text sits textOffset below the line's top: Away's line at index 2 draws at 204 + 36 + 3 =
    // 243.
    drawLine(line.row, line.line, top + body.textOffset);
  }
  UseThickPen(dc, body.thickWidth);
  DrawLine(dc, 5, bottom, body.right, bottom);
}

// The facility cells both tables share, on line `line` of the facility's block.
struct FacilityColumns {
  int noticeX, submitX, codeWidth;  // 届出先 and 提出先 centred, of one width
  int companyX, companyWidth;
  int facilityX, facilityWidth;
  int addressX, addressWidth;
  int industryCodeX, industryNameX, industryWidth;
};

void DrawFacilityCells(platform::DrawingContext& dc, const HikakuPrintBasis& basis, int row,
                       int line, int y, const FacilityColumns& columns) {
  // All of the row's texts are read again for every line of its block, and each cell is split
  // again only to take one piece.
  const FacilityTexts texts = ReadFacilityTexts(basis, row);
  // With the corporate number on the block's first line, the operator's name moves a line down.
  const int companyPiece = basis.newFormat ? line - 1 : line;
  if (companyPiece >= 0 && companyPiece < 3) {
    TextLeft(dc, columns.companyX, y,
             CellPieces(dc, columns.companyWidth, texts.company)[companyPiece]);
  }
  // The remaining cells have at most three pieces, so lines from 3 on carry nothing more.
  if (line >= 3) return;
  const auto piece = static_cast<std::size_t>(line);
  TextCentre(dc, columns.noticeX, y, CellPieces(dc, columns.codeWidth, texts.notice)[piece]);
  TextCentre(dc, columns.submitX, y, CellPieces(dc, columns.codeWidth, texts.submit)[piece]);
  TextLeft(dc, columns.facilityX, y,
           CellPieces(dc, columns.facilityWidth, texts.facility)[piece]);
  TextLeft(dc, columns.addressX, y, CellPieces(dc, columns.addressWidth, texts.address)[piece]);
  if (line == 0) {
    // The Text helpers above leave whichever alignment they set last, centred for instance, so
    // left-top is set again before DrawCorporateNumber.
    dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
    DrawCorporateNumber(*basis.store, basis.result->Row(row).m_nKey, &dc, columns.companyX, y,
                        basis.newFormat);
    TextCentre(dc, columns.industryCodeX, y,
               CellPieces(dc, columns.industryWidth, texts.industryCode)[0]);
  } else {
    TextLeft(dc, columns.industryNameX, y,
             CellPieces(dc, columns.industryWidth, texts.industryName)[piece - 1]);
  }
}

// The substance number and name of the line's item.
void DrawSubstanceCells(platform::DrawingContext& dc, const HikakuPrintBasis& basis, int row,
                        int item, int y, int numberRight, int nameX, int nameWidth) {
  TextRight(dc, numberRight, y, MatterNumberText(basis, row, item));
  // Only the name's first piece is printed, so a name wider than nameWidth is cut to one line.
  TextLeft(dc, nameX, y, CellPieces(dc, nameWidth, basis.result->GetMatterName(row, item))[0]);
}

// ---- PRINT_HIKAKU_TABLE_AWAY ------------------------------------------------------------

constexpr int kAwayYearLeft = 580;
// One year's block is 450 wide, six amount columns of 75, with rules at 75, 150, 225, 300 and 375
// inside it.
constexpr int kAwayYearWidth = 450;
constexpr int kAwayAmountWidth = 75;
constexpr int kAwayHeadTop = 150;
constexpr int kAwayBodyTop = 204;
constexpr int kAwayLineHeight = 18;

// These fit the Away rules at 5, 45, 85, 178, 271, 378 and 430: notice is centred at 25 and submit
// at 65, the text cells start 2 past their rule, and the industry code is centred at 404, between
// 378 and 430.
constexpr FacilityColumns kAwayColumns{25, 65, 37, 87, 89, 180, 89, 273, 103, 404, 380, 48};

void DrawAwayHead(platform::DrawingContext& dc, const ViewPrintState& view,
                  const HikakuPrintBasis& basis, int right) {
  TextLeft(dc, 45, 75,
           TitleWithPrefecture("物質別経年比較(事業所別) ( %s )", *basis.condition));
  TextLeft(dc, kAwayYearLeft, 95, kRoundingNote);
  TextRight(dc, right, 75, view.m_strPrintDate);
  TextRight(dc, right, 120, basis.result->m_strUnit);
  // The page number sits 3 below a full page's body, so it stays in place on a short page.
  TextRight(dc, right, kAwayLineHeight * kAwayLinesPerPage + kAwayBodyTop + 3,
            PageNumberText(view));
  // The values fill FacilityCaptions in declaration order: the one-line captions at y 171, 法人番号 at
  // 165 above 事業者名称 at 183, and 主たる at 162 above 業種 at 180.
  DrawFacilityCaptions(dc, basis, {171, 25, 65, 224, 324, 131, 135, 165, 183, 404, 162, 180});
  TextCentre(dc, 505, 171, "第一種指定化学物質");

  UseThickPen(dc, 2);
  DrawLine(dc, 5, kAwayHeadTop, right, kAwayHeadTop);
  DrawLine(dc, 5, kAwayBodyTop, right, kAwayBodyTop);
  for (const int x : {5, kAwayYearLeft, right}) DrawLine(dc, x, kAwayHeadTop, x, kAwayBodyTop);
  UseThinPen(dc);
  DrawLine(dc, kAwayYearLeft, 168, right, 168);
  DrawLine(dc, kAwayYearLeft, 186, right, 186);
  for (const int x : {45, 85, 178, 271, 378, 430}) DrawLine(dc, x, kAwayHeadTop, x, kAwayBodyTop);

  for (std::size_t year = 0; year < basis.yearColumns.size(); ++year) {
    const int left = kAwayYearLeft + kAwayYearWidth * static_cast<int>(year);
    // Each year label is centred on its block (left + 225 of 450); 排出量 is centred over the first
    // 300 and 移動量 over the last 150.
    TextCentre(dc, left + 225, 153,
               FiscalYearText(basis.result->GetColumnYear(basis.yearColumns[year])));
    TextCentre(dc, left + 150, 171, "排出量");
    TextCentre(dc, left + 375, 171, "移動量");
    for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
      // Medium names are centred in their 75-wide columns: medium 2 of year 0 is centred at 580 +
      // 37 + 150 = 767.
      TextCentre(dc, left + 37 + kAwayAmountWidth * medium, 189, MediumName(medium));
    }
    UseThickPen(dc, 2);
    DrawLine(dc, left, kAwayHeadTop, left, kAwayBodyTop);
    UseThinPen(dc);
    for (const int x : {75, 150, 225, 375}) DrawLine(dc, left + x, 186, left + x, kAwayBodyTop);
    // The rule at 300 runs from 168, so it divides emissions from transfers in both caption rows;
    // the others cross only the medium row.
    DrawLine(dc, left + 300, 168, left + 300, kAwayBodyTop);
  }
}

// ---- PRINT_HIKAKU_TABLE_INCS ------------------------------------------------------------

constexpr int kIncsRight = 2855;
constexpr int kIncsHeadTop = 150;
constexpr int kIncsBodyTop = 240;
constexpr int kIncsLineHeight = 30;
constexpr int kIncsThickWidth = 4;
// Each block holds six amount columns of 100, 600 in all. Blocks start 610 apart, so a 10-wide gap
// follows each block, ruled thin at 1635/1645 and thick at 2245/2255 before the difference block.
constexpr int kIncsAmountWidth = 100;
// The target year's, the base year's and the difference's blocks.
constexpr int kIncsBlocks[3] = {1035, 1645, 2255};

// These fit the Incs rules at 5, 75, 145, 305, 465, 635 and 735: text cells start 4 past their
// rule, and the industry code is centred at 685, between 635 and 735.
constexpr FacilityColumns kIncsColumns{40, 110, 62, 149, 152, 309, 152, 469, 162, 685, 639, 92};

void DrawIncsHead(platform::DrawingContext& dc, const ViewPrintState& view,
                  const HikakuPrintBasis& basis) {
  TextLeft(dc, 45, 75, TitleWithPrefecture("増減比較(事業所別) ( %s )", *basis.condition));
  TextLeft(dc, kIncsBlocks[0], 120, kRoundingNote);
  TextRight(dc, kIncsRight, 75, view.m_strPrintDate);
  TextRight(dc, kIncsRight, 120, basis.result->m_strUnit);
  TextRight(dc, kIncsRight, kIncsLineHeight * kIncsLinesPerPage + kIncsBodyTop + 6,
            PageNumberText(view));
  DrawFacilityCaptions(dc, basis, {195, 40, 110, 385, 555, 225, 227, 180, 205, 685, 184, 206});
  TextCentre(dc, 765, 195, "届出数");
  TextCentre(dc, 920, 195, "第一種指定化学物質");
  // Column 0 holds the target year and column 1 the base year, so the difference caption reads
  // target - base.
  const std::string target = std::to_string(basis.result->GetColumnYear(0));
  const std::string base = std::to_string(basis.result->GetColumnYear(1));
  // Each year label is centred 300 into its 600-wide block: 1035 + 300 and 1645 + 300.
  TextCentre(dc, 1335, 156, target + "fy");
  TextCentre(dc, 1945, 156, base + "fy");
  TextCentre(dc, 2555, 156, "増減表( " + target + " - " + base + " )");

  UseThickPen(dc, kIncsThickWidth);
  DrawLine(dc, 5, kIncsHeadTop, kIncsRight, kIncsHeadTop);
  DrawLine(dc, 5, kIncsBodyTop, kIncsRight, kIncsBodyTop);
  for (const int x : {5, 1035, 2245, 2255, kIncsRight}) {
    DrawLine(dc, x, kIncsHeadTop, x, kIncsBodyTop);
  }
  UseThinPen(dc);
  DrawLine(dc, kIncsBlocks[0], 180, kIncsRight, 180);
  DrawLine(dc, kIncsBlocks[0], 210, kIncsRight, 210);
  for (const int x : {75, 145, 305, 465, 635, 735, 800, 1635, 1645}) {
    DrawLine(dc, x, kIncsHeadTop, x, kIncsBodyTop);
  }
  for (const int block : kIncsBlocks) {
    TextCentre(dc, block + 200, 186, "排出量");
    TextCentre(dc, block + 500, 186, "移動量");
    for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
      TextCentre(dc, block + 50 + kIncsAmountWidth * medium, 216, MediumName(medium));
    }
    for (const int x : {100, 200, 300, 500}) DrawLine(dc, block + x, 210, block + x, kIncsBodyTop);
    DrawLine(dc, block + 400, 180, block + 400, kIncsBodyTop);
  }
}

}  // namespace

void PrintHikakuTableAway(ViewPrintState& view, CVelmoraData& store,
                          platform::DrawingContext& dc) {
  // Without a comparison result nothing is printed, and the return comes before any state is
  // saved.
  const std::optional<HikakuPrintBasis> found = ReadPrintBasis(view, store);
  if (!found) return;
  const HikakuPrintBasis& basis = *found;
  const int years = static_cast<int>(basis.yearColumns.size());
  // With three years the table's right edge is 580 + 3 × 450 = 1930.
  const int right = kAwayYearLeft + kAwayYearWidth * years;
  BeginHikakuPage(dc, g_fontGothic12);
  DrawAwayHead(dc, view, basis, right);

  // The body starts with the head's own column rules, and the per-year rules are appended below;
  // thin under-rules start at 430, where the substance columns begin.
  FacilityBody body{kAwayBodyTop, kAwayLineHeight, 3, kAwayLinesPerPage, right, 430, 2,
                    {5, kAwayYearLeft, right}, {45, 85, 178, 271, 378, 430}};
  for (int year = 0; year < years; ++year) {
    const int left = kAwayYearLeft + kAwayYearWidth * year;
    body.thickColumns.push_back(left);
    for (int medium = 1; medium < MEDIUM_COUNT; ++medium) {
      body.thinColumns.push_back(left + kAwayAmountWidth * medium);
    }
  }
  const std::vector<FacilityLine> lines = FacilityPageLines(
      *basis.result, basis.shownRows, kAwayLinesPerPage, view.m_nCurrentPrintPage);
  DrawFacilityBody(dc, lines, body, [&](int row, int line, int y) {
    DrawFacilityCells(dc, basis, row, line, y, kAwayColumns);
    // A block can have more lines than the facility has items; such lines show only facility
    // texts.
    if (line >= basis.result->GetItemCount(row)) return;
    // The number ends at 479 and the name runs from 483 for 95, ending just before the year blocks
    // at 580.
    DrawSubstanceCells(dc, basis, row, line, y, 479, 483, 95);
    for (int year = 0; year < years; ++year) {
      for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
        // Each amount ends 3 short of its column's right rule: year 0, medium 0 ends at 580 + 75 -
        // 3 = 652.
        TextRight(dc, 652 + kAwayYearWidth * year + kAwayAmountWidth * medium, y,
                  YearAmountText(basis, row, line, basis.yearColumns[static_cast<std::size_t>(year)],
                                 medium));
      }
    }
  });
  EndHikakuPage(dc);
}

void PrintHikakuTableIncs(ViewPrintState& view, CVelmoraData& store,
                          platform::DrawingContext& dc) {
  const std::optional<HikakuPrintBasis> found = ReadPrintBasis(view, store);
  // The Incs table needs a second year column, since the head reads year 1 and the body reads
  // correspondence column 1.
  if (!found || found->result->GetYearColumns() < 2) return;
  const HikakuPrintBasis& basis = *found;
  const CTotalDataHikaku& result = *basis.result;
  BeginHikakuPage(dc, g_fontGothic12);
  DrawIncsHead(dc, view, basis);

  // Thin under-rules start at 800, where the substance columns begin.
  FacilityBody body{kIncsBodyTop, kIncsLineHeight, 6, kIncsLinesPerPage, kIncsRight, 800,
                    kIncsThickWidth, {5, 1035, 2245, 2255, kIncsRight},
                    {75, 145, 305, 465, 635, 735, 800, 1635, 1645}};
  for (const int block : kIncsBlocks) {
    // Unlike the head, the body also rules at 400, the emission/transfer border, for its whole
    // height.
    for (const int x : {100, 200, 300, 400, 500}) body.thinColumns.push_back(block + x);
  }
  const std::vector<FacilityLine> lines = FacilityPageLines(
      result, basis.shownRows, kIncsLinesPerPage, view.m_nCurrentPrintPage);
  DrawFacilityBody(dc, lines, body, [&](int row, int line, int y) {
    DrawFacilityCells(dc, basis, row, line, y, kIncsColumns);
    // The substance count appears only on a block's first line, right-aligned at 770 in the
    // 735–800 column.
    if (line == 0) TextRight(dc, 770, y, ReadFacilityTexts(basis, row).matterCount);
    if (line >= result.GetItemCount(row)) return;
    DrawSubstanceCells(dc, basis, row, line, y, 850, 853, 178);
    // This is the item's correspondence for the base column, and both the base amount and the
    // difference use it.
    const int correspondence = result.GetCorrespondence(row, line, 1);
    for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
      const int offset = kIncsAmountWidth * medium;
      // Target amounts end at 1131 = 1035 + 100 - 4, base amounts at 1741 and differences at 2351,
      // each 4 inside its column's right rule.
      TextRight(dc, 1131 + offset, y, result.FormatPlainAmount(row, line, medium, true));
      TextRight(dc, 1741 + offset, y,
                result.FormatAmount(correspondence, row, line, medium, true));
      TextRight(dc, 2351 + offset, y,
                result.FormatDifference(correspondence, row, line, medium, &dc, true));
      // Text goes back to black after every difference, so whatever colour the context holds after
      // FormatDifference does not carry over to the next cells.
      dc.SetTextColor(g_colorBlack);
    }
  });
  EndHikakuPage(dc);
}
