// The column headers the comparison table window draws above its first block, one per table
// kind, with the unit label and the rounding note beside them. Positions are in width units
// (kUnit) from the first block's left edge; the header scrolls with the blocks.
#include <string>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/CTotalTableHikaku.h"
#include "comparison/CTotalTableHikakuAway.h"
#include "comparison/CTotalTableHikakuAwayExhaust.h"
#include "comparison/CTotalTableHikakuAwayMatter.h"
#include "comparison/CTotalTableHikakuIncs.h"
#include "comparison/CTotalTableHikakuIncsMatter.h"
#include "comparison/CTotalTableHikakuPair.h"
#include "comparison/hikaku_kinds.h"
#include "comparison/printing/hikaku_print_basis.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/shared_resources.h"

namespace {

// Shorthand for the width unit and the row height used in every position below.
constexpr int u = CTotalTableHikaku::kUnit;
constexpr int r = CTotalTableHikaku::kRowHeight;
// Width of one year group: six media columns of 22 u each. DrawYearGroupHead's dividers at 22, 44,
// 66, 88 and 110 u fall inside it.
constexpr int kGroupUnits = 132;
// Substance table fields.
constexpr int kChemNumberField = 0;
// Field indices in the substance master: 0 is the number, 1 is the name.
constexpr int kChemNameField = 1;

// For example, 2019 gives "2019fy".
std::string YearCaption(int year) { return std::to_string(year) + "fy"; }

}  // namespace

// ---- shared parts --------------------------------------------------------------------------

void CTotalTableHikaku::BeginText(platform::DrawingContext& dc, platform::Color background) {
  // The state saved here is followed, in every caller in this file, by an EndBlock call once its
  // drawing is done.
  dc.SaveState();
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundColor(background);
  // Opaque mode fills the text background with `background`. For the unit and note this is the
  // button-face colour that Draw also paints behind the canvas.
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
}

void CTotalTableHikaku::BeginHeader(platform::DrawingContext& dc, const platform::Rect& band,
                                    platform::Color fill) {
  BeginText(dc, fill);
  // The band is filled with the same colour as the text background, so the captions blend into it.
  dc.FillSolidRect(band, fill);
}

void CTotalTableHikaku::DrawUnitAndNote(platform::DrawingContext& dc, int right, int unitY,
                                        int noteLeft, int noteY) const {
  // Unit and note stand outside the header band, on the window colour.
  BeginText(dc, g_colorBtnFace);
  Text(dc, right, unitY, platform::ALIGN_RIGHT, Result().m_strUnit);
  Text(dc, noteLeft, noteY, platform::ALIGN_LEFT, kRoundingNote);
  EndBlock(dc);
}

// Three rows per group: the caption row, the 排出量/移動量 row, and the medium row. The 88 u line
// separates media 0–3 (emissions, 0..88) from media 4–5 (transfers, 88..132). Captions are centred
// on their spans: 44 is the middle of 0..88 and 110 the middle of 88..132.
void CTotalTableHikaku::DrawYearGroupHead(platform::DrawingContext& dc, int left, int top,
                                          const std::string& caption) {
  const int bottom = top + 3 * r;
  HorizontalLine(dc, false, left, left + kGroupUnits * u, top + r);
  HorizontalLine(dc, false, left, left + kGroupUnits * u, top + 2 * r);
  // The 22 u medium dividers appear only in the third row, beneath the shared captions.
  for (int units : {22, 44, 66, 110}) {
    VerticalLine(dc, false, left + units * u, top + 2 * r, bottom);
  }
  // 排出量 and 移動量 are parted from the second row down.
  VerticalLine(dc, false, left + 88 * u, top + r, bottom);
  Text(dc, left + 66 * u, top + 3, platform::ALIGN_CENTER, caption);
  Text(dc, left + 44 * u, top + r + 3, platform::ALIGN_CENTER, "排出量");
  Text(dc, left + 110 * u, top + r + 3, platform::ALIGN_CENTER, "移動量");
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    // Medium m is centred at 11 + 22·m units. For example, medium 2 sits at 55 u, the middle of
    // 44..66.
    Text(dc, left + (11 + 22 * medium) * u, top + 2 * r + 3, platform::ALIGN_CENTER,
         MediumName(medium));
  }
}

// Six dividers spanning all three header rows close the facility columns. Each caption is centred
// on its column: 6 is the middle of 0..12, and 127 the middle of 120..134. The industry caption is
// split into two lines at y 11 and 25.
void CTotalTableHikaku::DrawFacilityCaptions(platform::DrawingContext& dc, int x0, int top) {
  for (int units : {12, 24, 56, 88, 120, 134}) {
    VerticalLine(dc, false, x0 + units * u, top, top + 3 * r);
  }
  const struct {
    int units;
    int y;
    const char* text;
  } captions[] = {{6, 18, "届出先"},      {18, 18, "提出先"},       {40, 18, "事業者名称"},
                  {72, 18, "事業所名称"}, {104, 18, "事業所所在地"}, {127, 11, "主たる"},
                  {127, 25, "業種"}};
  for (const auto& caption : captions) {
    Text(dc, x0 + caption.units * u, top + caption.y, platform::ALIGN_CENTER, caption.text);
  }
}

// Both outputs are always set. `number` starts cleared and is filled through FormatNumber for
// `year` only when the number cell reads. `name` is cleared when its cell does not read.
void CTotalTableHikaku::ReadChosenSubstance(int record, const CSearchItem& search, int year,
                                            std::string& number, std::string& name) const {
  const CSearchTypeMaster& substances = Condition().m_mstChem;
  std::string plain;
  number.clear();
  if (substances.GetCell(kChemNumberField, record, plain)) {
    search.FormatNumber(year, plain, number);
  }
  if (!substances.GetCell(kChemNameField, record, name)) name.clear();
}

void CTotalTableHikaku::DrawChosenSubstance(platform::DrawingContext& dc, int x0, int top,
                                            int record, const CSearchItem& search, int year,
                                            int nameWidth) const {
  std::string number;
  std::string name;
  ReadChosenSubstance(record, search, year, number, name);
  // Left-aligned like the name below: centred over the first 12 u, a number with its
  // counterpart ("297(195)") would cross the frame.
  Text(dc, x0 + u, top + 3, platform::ALIGN_LEFT, number);
  // The name gets the second and third rows, wrapped into at most two lines of `nameWidth`.
  TextLines(dc, x0 + u, top + r + 3, platform::ALIGN_LEFT, nameWidth, 2, name);
}

// ---- the kinds -----------------------------------------------------------------------------

int CTotalTableHikakuAway::GetHeaderMargin() const { return 80; }

void CTotalTableHikakuAway::DrawHeader(platform::DrawingContext& dc,
                                       platform::Point origin) const {
  const int x0 = origin.x;
  const int top = origin.y - 3 * r;
  // Fixed columns take 170 u, and each displayed year adds one 132 u group. Three years give 170 +
  // 396 = 566 u.
  const int right = x0 + (170 + kGroupUnits * m_nYearCount) * u;
  // Unit and note stand above the band, 14 and 27 pixels over its top, inside the 80-pixel header
  // margin.
  DrawUnitAndNote(dc, right - 2, top - 14, x0 + 170 * u, top - 27);
  BeginHeader(dc, {x0, top, right, origin.y}, g_colorWhite);
  DrawFacilityCaptions(dc, x0, top);
  // Centred at 152 u, the middle of the substance column 134..170.
  Text(dc, x0 + 152 * u, top + 18, platform::ALIGN_CENTER, "第一種指定化学物質");
  for (int k = 0; k < m_nYearCount; ++k) {
    const int left = x0 + (170 + kGroupUnits * k) * u;
    DrawYearGroupHead(dc, left, top, YearCaption(GetDisplayYear(k)));
    // A thick line marks the left edge of each year group.
    VerticalLine(dc, true, left, top, origin.y);
  }
  DrawFrame(dc, {x0, top, right, origin.y});
  EndBlock(dc);
}

int CTotalTableHikakuAwayMatter::GetHeaderMargin() const { return 80; }

void CTotalTableHikakuAwayMatter::DrawHeader(platform::DrawingContext& dc,
                                             platform::Point origin) const {
  const int x0 = origin.x;
  const int top = origin.y - 3 * r;
  // Here the first 88 u hold the chosen substance (0..32) and three narrow facility columns
  // (32..64, 64..76, 76..88), followed by the year groups.
  const int right = x0 + (88 + kGroupUnits * m_nYearCount) * u;
  // Unit and note share one line, a row above the band.
  DrawUnitAndNote(dc, right, top - r + 3, x0 + 88 * u, top - r + 3);
  BeginHeader(dc, {x0, top, right, origin.y}, g_colorWhite);
  for (int units : {32, 64, 76}) {
    VerticalLine(dc, false, x0 + units * u, top, origin.y);
  }
  // The substance drawn is the condition's chosen record, numbered as in the store's search item
  // for the first data year.
  DrawChosenSubstance(dc, x0, top, Condition().m_nAwayMatter, Store().GetSearchItem(),
                      FirstDataYear(), 32 * u - 4);
  Text(dc, x0 + 48 * u, top + r + 3, platform::ALIGN_CENTER, "事業所名称");
  Text(dc, x0 + 70 * u, top + r + 3, platform::ALIGN_CENTER, "届出先");
  Text(dc, x0 + 82 * u, top + r + 3, platform::ALIGN_CENTER, "提出先");
  for (int k = 0; k < m_nYearCount; ++k) {
    const int left = x0 + (88 + kGroupUnits * k) * u;
    DrawYearGroupHead(dc, left, top, YearCaption(GetDisplayYear(k)));
    VerticalLine(dc, true, left, top, origin.y);
  }
  DrawFrame(dc, {x0, top, right, origin.y});
  EndBlock(dc);
}

int CTotalTableHikakuAwayExhaust::GetHeaderMargin() const { return 110; }

void CTotalTableHikakuAwayExhaust::DrawHeader(platform::DrawingContext& dc,
                                              platform::Point origin) const {
  const int x0 = origin.x;
  // The condition box: the medium, the years and the substance compared.
  const int box = origin.y - 6 * r;
  const int boxRight = x0 + 112 * u;
  BeginHeader(dc, {x0, box, boxRight, box + 3 * r}, g_colorHeaderFill);
  // Inside the box, the label column 0..16 spans all three rows. Columns 16..32 hold the row
  // labels and 32..112 the values. Only the substance row is split again at 48 u, with the number
  // centred at 40 and the name from 48.
  HorizontalLine(dc, false, x0 + 16 * u, boxRight, box + r);
  HorizontalLine(dc, false, x0 + 16 * u, boxRight, box + 2 * r);
  VerticalLine(dc, false, x0 + 16 * u, box, box + 3 * r);
  VerticalLine(dc, false, x0 + 32 * u, box, box + 3 * r);
  VerticalLine(dc, false, x0 + 48 * u, box + 2 * r, box + 3 * r);
  DrawFrame(dc, {x0, box, boxRight, box + 3 * r});
  Text(dc, x0 + 8 * u, box + r + 3, platform::ALIGN_CENTER, "比較条件");
  Text(dc, x0 + 24 * u, box + 3, platform::ALIGN_CENTER, "排出先");
  Text(dc, x0 + 24 * u, box + r + 3, platform::ALIGN_CENTER, "年度");
  Text(dc, x0 + 24 * u, box + 2 * r + 3, platform::ALIGN_CENTER, "物質");
  Text(dc, x0 + 32 * u + 3, box + 3, platform::ALIGN_LEFT, MediumName(Condition().m_nAwayExhaust));
  std::string years;
  for (int k = 0; k < m_nYearCount; ++k) {
    // Years joined in display order, for example "2018fy - 2019fy - 2020fy".
    years += (k == 0 ? "" : " - ") + YearCaption(GetDisplayYear(k));
  }
  Text(dc, x0 + 32 * u + 3, box + r + 3, platform::ALIGN_LEFT, years);
  std::string number;
  std::string name;
  ReadChosenSubstance(Condition().m_nAwayMatter, Store().GetSearchItem(), FirstDataYear(),
                      number, name);
  Text(dc, x0 + 40 * u, box + 2 * r + 3, platform::ALIGN_CENTER, number);
  TextLines(dc, x0 + 48 * u + 3, box + 2 * r + 3, platform::ALIGN_LEFT, 64 * u - 5, 1, name);
  EndBlock(dc);

  // The table's two-row head; the note stands on two lines beside it.
  const int top = origin.y - 2 * r;
  // Only the chosen medium is shown, so each year takes a single 22 u column instead of a 132 u
  // group. Three years give 134 + 66 = 200 u.
  const int right = x0 + (134 + 22 * m_nYearCount) * u;
  BeginText(dc, g_colorBtnFace);
  Text(dc, x0 + 134 * u, top - 27, platform::ALIGN_LEFT, "※データは、小数点以下を四捨");
  Text(dc, x0 + 134 * u + 10, top - 14, platform::ALIGN_LEFT, "五入しております。");
  EndBlock(dc);
  BeginHeader(dc, {x0, top, right, origin.y}, g_colorHeaderFill);
  // The same facility columns as DrawFacilityCaptions, but the head is only two rows tall, so the
  // caption offsets are smaller.
  for (int units : {12, 24, 56, 88, 120}) {
    VerticalLine(dc, false, x0 + units * u, top, origin.y);
  }
  const struct {
    int units;
    int y;
    const char* text;
  } captions[] = {{6, 9, "届出先"},      {18, 9, "提出先"},       {40, 9, "事業者名称"},
                  {72, 9, "事業所名称"}, {104, 9, "事業所所在地"}, {127, 3, "主たる"},
                  {127, 17, "業種"}};
  for (const auto& caption : captions) {
    Text(dc, x0 + caption.units * u, top + caption.y, platform::ALIGN_CENTER, caption.text);
  }
  for (int k = 0; k < m_nYearCount; ++k) {
    VerticalLine(dc, true, x0 + (134 + 22 * k) * u, top, origin.y);
    // Year k's column runs from 134 + 22k, and its caption is centred 11 u further in.
    Text(dc, x0 + (145 + 22 * k) * u, top + 9, platform::ALIGN_CENTER,
         YearCaption(GetDisplayYear(k)));
  }
  DrawFrame(dc, {x0, top, right, origin.y});
  EndBlock(dc);
}

int CTotalTableHikakuIncs::GetHeaderMargin() const { return 80; }

void CTotalTableHikakuIncs::DrawHeader(platform::DrawingContext& dc,
                                       platform::Point origin) const {
  // Every column after the facility captions is shifted right by w, which makes room for the count
  // column. Its caption is centred at w + 127 and closed by the line at w + 134.
  constexpr int w = kCountUnits;
  const int x0 = origin.x;
  const int top = origin.y - 3 * r;
  const int right = x0 + (w + 568) * u;
  // The note stands on the unit's line, starting over the substance column.
  DrawUnitAndNote(dc, right - 2, top - 14, x0 + (w + 152) * u, top - 14);
  BeginHeader(dc, {x0, top, right, origin.y}, g_colorWhite);
  DrawFacilityCaptions(dc, x0, top);
  VerticalLine(dc, false, x0 + (w + 134) * u, top, origin.y);
  Text(dc, x0 + (w + 127) * u, top + 18, platform::ALIGN_CENTER, "届出数");
  Text(dc, x0 + (w + 152) * u, top + 18, platform::ALIGN_CENTER, "第一種指定化学物質");
  // Target and base in page order, then their differences.
  const std::string target = YearCaption(Result().GetColumnYear(0));
  const std::string base = YearCaption(Result().GetColumnYear(1));
  // The groups start 133 u apart: a 132 u group plus one unit. This leaves room for the paired
  // lines drawn below.
  DrawYearGroupHead(dc, x0 + (w + 170) * u, top, target);
  DrawYearGroupHead(dc, x0 + (w + 303) * u, top, base);
  DrawYearGroupHead(dc, x0 + (w + 436) * u, top, "増減表( " + target + " - " + base + " )");
  // Target and base are parted by a thin double line, the differences by a thick one.
  VerticalLine(dc, false, x0 + (w + 302) * u, top, origin.y);
  VerticalLine(dc, false, x0 + (w + 303) * u, top, origin.y);
  // The base and differences groups are separated by thick lines at w + 435 and w + 436. The
  // table's right edge is w + 436 + 132 = w + 568.
  for (int units : {w + 170, w + 435, w + 436}) {
    VerticalLine(dc, true, x0 + units * u, top, origin.y);
  }
  DrawFrame(dc, {x0, top, right, origin.y});
  EndBlock(dc);
}

int CTotalTableHikakuIncsMatter::GetHeaderMargin() const { return 80; }

void CTotalTableHikakuIncsMatter::DrawHeader(platform::DrawingContext& dc,
                                             platform::Point origin) const {
  const int x0 = origin.x;
  const int top = origin.y - 3 * r;
  // Groups at 88, 221 and 354 u (88 + 133k), so the right edge is 354 + 132 = 486 u.
  const int right = x0 + 486 * u;
  DrawUnitAndNote(dc, x0 + 487 * u, top - r + 3, x0 + 88 * u, top - r + 3);
  BeginHeader(dc, {x0, top, right, origin.y}, g_colorWhite);
  for (int units : {32, 64, 76}) {
    VerticalLine(dc, false, x0 + units * u, top, origin.y);
  }
  // The pages' own years, target first.
  const int targetYear = Result().GetColumnYear(0);
  // The number is formatted with the condition's own search item and the target page's year.
  DrawChosenSubstance(dc, x0, top, Condition().m_nIncsMatter, Condition().m_search, targetYear,
                      32 * u - 5);
  Text(dc, x0 + 48 * u, top + r + 3, platform::ALIGN_CENTER, "事業所名称");
  Text(dc, x0 + 70 * u, top + r + 3, platform::ALIGN_CENTER, "届出先");
  Text(dc, x0 + 82 * u, top + r + 3, platform::ALIGN_CENTER, "提出先");
  const std::string target = YearCaption(targetYear);
  const std::string base = YearCaption(Result().GetColumnYear(1));
  // The third caption is the difference group's, built from the target and base captions.
  const std::string captions[3] = {target, base, "増減表( " + target + " - " + base + ") "};
  for (int k = 0; k < 3; ++k) {
    DrawYearGroupHead(dc, x0 + (88 + 133 * k) * u, top, captions[k]);
  }
  VerticalLine(dc, false, x0 + 220 * u, top, origin.y);
  VerticalLine(dc, false, x0 + 221 * u, top, origin.y);
  for (int units : {88, 353, 354}) {
    VerticalLine(dc, true, x0 + units * u, top, origin.y);
  }
  DrawFrame(dc, {x0, top, right, origin.y});
  EndBlock(dc);
}

int CTotalTableHikakuPair::GetHeaderMargin() const { return 30; }

void CTotalTableHikakuPair::DrawHeader(platform::DrawingContext& dc,
                                       platform::Point origin) const {
  BeginText(dc, g_colorBtnFace);
  // The regional kind draws only its unit, right-aligned 5 pixels inside the block width and 16
  // pixels above the blocks, within its 30-pixel margin.
  Text(dc, origin.x - 5 + GetBlockSize().width, origin.y - 16, platform::ALIGN_RIGHT,
       Result().m_strUnit);
  EndBlock(dc);
}
