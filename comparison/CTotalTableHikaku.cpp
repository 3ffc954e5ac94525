// Binding, facility texts and the drawing conventions shared by every comparison table.
#include "comparison/CTotalTableHikaku.h"

#include <algorithm>
#include <stdexcept>

#include "comparison/CTotalDataHikaku.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/text_helpers.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/print_text_cells.h"
#include "platform/numbers.h"
#include "platform/shared_resources.h"

namespace {

// Main-sheet fields; from 2023 on every field after 事業者名称 (10) moves up by one for the
// corporate number.
constexpr int kFieldNotice = 2;
// These are the field numbers before 2023. ReadFacility adds its shift only from kFieldFacility
// on, so notice (2), submit (3) and company (10) keep their numbers in every year.
constexpr int kFieldSubmit = 3;
constexpr int kFieldCompany = 10;
constexpr int kFieldFacility = 12;
constexpr int kFieldAddress = 15;  // and the two after it
constexpr int kFieldIndustryName = 19;
constexpr int kFieldIndustryCode = 20;
constexpr int kFieldSubstanceCount = 21;
// GetPlantField's buffer: a field is cut below 1024 bytes.
constexpr int kFieldSize = 1024;

// The facility texts take at most three rows, the height of one facility block.
constexpr int kFacilityLines = 3;
// 32 u - 8 is 120 px: a 32-unit column less a 4 px inset on each side, matching the +4 used where
// the name is drawn.
constexpr int kFacilityNameWidth = 32 * CTotalTableHikaku::kUnit - 8;
// One amount cell is 22 units (88 px), so medium m's right edge sits m * 88 px right of the first
// one.
constexpr int kCellUnits = 22;  // one amount cell

}  // namespace

void CTotalTableHikaku::SetData(const std::vector<CVelmoraData*>& pages, int row) {
  // The throw comes before any member changes, so a failed bind leaves the model as it was.
  if (pages.empty() || pages.front() == nullptr) {
    throw std::invalid_argument("a comparison table needs its compared pages");
  }
  m_nRow = row;
  // m_pData must be set before Result() and PrefectureName() below, which both read through it.
  m_pData = pages.front();
  m_pTabs = pages;
  // Pages beyond kMaxYears stay in m_pTabs but get no year slot.
  m_nYearCount = std::min(static_cast<int>(pages.size()), kMaxYears);
  std::vector<int> years;
  for (int column = 0; column < m_nYearCount; ++column) {
    // Years come from the result's year columns, not from the pages, so column i of the result is
    // year i here.
    years.push_back(Result().GetColumnYear(column));
  }
  // Years ascend from the left; two pages of one year keep their own columns, in page order.
  const HikakuYearSlots slots = YearSlotsAscending(years);
  m_nDataYear = slots.dataYear;
  m_nDispYear = slots.displayYear;
  m_nDispColumn = slots.displayColumn;
  // Result() returns the shared result as non-const, so binding rewrites its title and clears the
  // subtitle on every call.
  Result().m_strTitle = "物質別経年比較(事業所別) ( " + PrefectureName() + " )";
  Result().m_strSubTitle.clear();
}

// This version reports no hit for any point.
bool CTotalTableHikaku::HitTest(platform::DrawingContext& dc, platform::Point point, int* item,
                                int* cellKind) const {
  (void)dc;
  (void)point;
  (void)item;
  (void)cellKind;
  return false;
}

CTotalDataHikaku& CTotalTableHikaku::Result() const {
  // The store's comparison result is cast to CTotalDataHikaku unchecked, so SetData must have
  // bound a store that holds one.
  return *static_cast<CTotalDataHikaku*>(m_pData->GetHikakuResult());
}

CSyukeiItem& CTotalTableHikaku::Condition() const { return m_pData->GetHikakuItem(); }

// The condition's year text becomes a number, e.g. "2021" gives 2021.
int CTotalTableHikaku::FirstDataYear() const { return platform::AtoI(Condition().m_strYear); }

std::string CTotalTableHikaku::PrefectureName() const {
  std::string name;
  // Reads column 1 of the prefecture table's row m_nPref into name.
  Condition().m_mstPref.GetCell(1, Condition().m_nPref, name);
  return name;
}

HikakuFacilityTexts CTotalTableHikaku::ReadFacility(int record) const {
  // With a first data year from 2023 the shift is 1: facility is read from field 13, address from
  // 16 to 18, industry name 20, code 21, count 22. Before 2023 these are 12, 15 to 17, 19, 20 and
  // 21.
  const int shift = IsYearFrom2023(FirstDataYear()) ? 1 : 0;
  const auto field = [&](int number) {
    std::string text;
    m_pData->GetPlantField(record, number, kFieldSize, text);
    return text;
  };
  HikakuFacilityTexts texts;
  texts.notice = field(kFieldNotice);
  texts.submit = field(kFieldSubmit);
  texts.company = field(kFieldCompany);
  texts.facility = field(kFieldFacility + shift);
  // The three address parts are joined with no separator between them.
  texts.address = field(kFieldAddress + shift) + field(kFieldAddress + 1 + shift) +
                  field(kFieldAddress + 2 + shift);
  texts.industryName = field(kFieldIndustryName + shift);
  texts.industryCode = field(kFieldIndustryCode + shift);
  texts.substanceCount = field(kFieldSubstanceCount + shift);
  return texts;
}

std::string CTotalTableHikaku::FormattedNumber(int row, int item) const {
  std::string number;
  // The substance number is formatted for the first page's data year, whatever year column is
  // shown.
  Condition().m_search.FormatNumber(FirstDataYear(), Result().GetMatterNumber(row, item), number);
  return number;
}

int CTotalTableHikaku::GetShownRows() const {
  return Result().GetShownRowCount(m_nDisplayCount);
}

// ---- drawing conventions ------------------------------------------------------------------

platform::Rect CTotalTableHikaku::BeginBlock(platform::DrawingContext& dc,
                                             platform::Point offset) const {
  // The block rectangle moved by the offset; the window keeps m_rcBlock at (0, 0, size).
  const platform::Rect block{m_rcBlock.left + offset.x, m_rcBlock.top + offset.y,
                             m_rcBlock.right + offset.x, m_rcBlock.bottom + offset.y};
  // This SaveState pairs with EndBlock's RestoreState, which is how Draw leaves the context as it
  // found it.
  dc.SaveState();
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundColor(g_colorWhite);
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
  dc.FillSolidRect(block, g_colorWhite);
  return block;
}

void CTotalTableHikaku::EndBlock(platform::DrawingContext& dc) { dc.RestoreState(); }

namespace {

void Line(platform::DrawingContext& dc, bool thick, int x1, int y1, int x2, int y2) {
  // A thin line uses the context's current pen directly; only the thick pen is set inside a saved
  // state.
  if (!thick) {
    DrawLine(dc, x1, y1, x2, y2);
    return;
  }
  // The thin pen is whatever the context had: keep it for the next line.
  dc.SaveState();
  dc.SetPen(g_penBlack2.color, g_penBlack2.width, g_penBlack2.style);
  DrawLine(dc, x1, y1, x2, y2);
  dc.RestoreState();
}

}  // namespace

void CTotalTableHikaku::HorizontalLine(platform::DrawingContext& dc, bool thick, int x1, int x2,
                                       int y) {
  Line(dc, thick, x1, y, x2, y);
}

void CTotalTableHikaku::VerticalLine(platform::DrawingContext& dc, bool thick, int x, int y1,
                                     int y2) {
  Line(dc, thick, x, y1, x, y2);
}

void CTotalTableHikaku::DrawFrame(platform::DrawingContext& dc, const platform::Rect& block) {
  // All four edges use the thick frame pen.
  HorizontalLine(dc, true, block.left, block.right, block.top);
  HorizontalLine(dc, true, block.left, block.right, block.bottom);
  VerticalLine(dc, true, block.left, block.top, block.bottom);
  VerticalLine(dc, true, block.right, block.top, block.bottom);
}

void CTotalTableHikaku::Text(platform::DrawingContext& dc, int x, int y, unsigned align,
                             const std::string& text) {
  if (text.empty()) {
    return;
  }
  // ALIGN_TOP is always added, so y is the top of the text; TextY adds 3 px inside the row, e.g.
  // row 2 of a block at top 100 gives y 135.
  dc.SetTextAlign(align | platform::ALIGN_TOP);
  dc.TextOut(x, y, text);
}

void CTotalTableHikaku::TextLines(platform::DrawingContext& dc, int x, int y, unsigned align,
                                  int width, int lines, const std::string& text) {
  if (text.empty()) {
    return;
  }
  dc.SetTextAlign(align | platform::ALIGN_TOP);
  // kRowHeight is the step between the wrapped lines.
  TextOutLines(dc, x, y, kRowHeight, width, text, lines);
}

void CTotalTableHikaku::DrawFacilityLink(platform::DrawingContext& dc, int x, int top,
                                         int firstRow, const std::string& name) const {
  // Font and colour are set back to the table font and black rather than restored, which matches
  // the state BeginBlock sets.
  dc.SetFont(g_fontGothic12Underline);
  dc.SetTextColor(g_colorLinkText);
  TextLines(dc, x, TextY(top, firstRow), platform::ALIGN_LEFT, kFacilityNameWidth,
            kFacilityLines, name);
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
}

bool CTotalTableHikaku::HitFacilityLink(platform::DrawingContext& dc, platform::Point point,
                                        int x, int firstRow, int* item, int* cellKind) const {
  // The name is read again for this model's row key, the same text the draw shows.
  const std::string name = ReadFacility(Result().Row(m_nRow).m_nKey).facility;
  dc.SaveState();
  dc.SetFont(g_fontGothic12Underline);
  // Splitting with the same underlined font, width and line limit as DrawFacilityLink gives the
  // same lines that were drawn.
  const std::vector<std::string> lines =
      SplitIntoLines(dc, kFacilityNameWidth, name, kFacilityLines);
  bool hit = false;
  for (std::size_t line = 0; line < lines.size() && !hit; ++line) {
    const platform::Size extent = dc.GetTextExtent(lines[line]);
    // The top is 0 because `point` is relative to the block's own corner.
    const int y = TextY(0, firstRow + static_cast<int>(line));
    // Each line hits only within its measured text extent from x, because the link is
    // left-aligned. The loop stops at the first hit.
    hit = point.x >= x && point.x < x + extent.width && point.y >= y &&
          point.y < y + extent.height;
  }
  dc.RestoreState();
  if (hit) {
    if (item != nullptr) {
      *item = 0;
    }
    if (cellKind != nullptr) {
      *cellKind = kCellFacilityName;
    }
  }
  return hit;
}

void CTotalTableHikaku::DrawFacilityColumns(platform::DrawingContext& dc,
                                            const platform::Rect& block, int firstRow,
                                            const HikakuFacilityTexts& texts) const {
  const int x = block.left;
  // These are the column edges in units. Notice runs from 0 to 12 (centred at 6), submit 12 to 24
  // (centred at 18), company 24 to 56, facility 56 to 88, address 88 to 120 and industry 120 to
  // 134 (code centred at 128).
  for (int units : {12, 24, 56, 88, 120}) {
    VerticalLine(dc, false, x + units * kUnit, block.top, block.bottom);
  }
  const int y = TextY(block.top, firstRow);
  TextLines(dc, x + 6 * kUnit, y, platform::ALIGN_CENTER, 12 * kUnit - 8, kFacilityLines,
            texts.notice);
  TextLines(dc, x + 18 * kUnit, y, platform::ALIGN_CENTER, 12 * kUnit - 8, kFacilityLines,
            texts.submit);
  TextLines(dc, x + 24 * kUnit + 4, y, platform::ALIGN_LEFT, 32 * kUnit - 8, kFacilityLines,
            texts.company);
  DrawFacilityLink(dc, x + 56 * kUnit + 4, block.top, firstRow, texts.facility);
  TextLines(dc, x + 88 * kUnit + 4, y, platform::ALIGN_LEFT, 32 * kUnit - 8, kFacilityLines,
            texts.address);
  Text(dc, x + 128 * kUnit, y, platform::ALIGN_CENTER, texts.industryCode);
  // The name's two lines below the code keep off the block's last row: in a three-row block
  // a line there sits on the thick bottom line, so the name is cut to the one row left.
  const int nameLines = std::min(2, block.Height() / kRowHeight - firstRow - 2);
  TextLines(dc, x + 120 * kUnit + 4, y + kRowHeight, platform::ALIGN_LEFT, 14 * kUnit - 8,
            nameLines, texts.industryName);
}

void CTotalTableHikaku::DrawNarrowFacilityColumns(platform::DrawingContext& dc,
                                                  const platform::Rect& block,
                                                  const HikakuFacilityTexts& texts) const {
  const int x = block.left;
  // Company runs from 0 to 32 u, facility 32 to 64 (drawn from 33 u, 4 px in), notice 64 to 76
  // centred at 70, and submit 76 to 88 centred at 82.
  for (int units : {32, 64, 76}) {
    VerticalLine(dc, false, x + units * kUnit, block.top, block.bottom);
  }
  const int y = TextY(block.top, 0);
  TextLines(dc, x + kUnit, y, platform::ALIGN_LEFT, 32 * kUnit - 8, kFacilityLines,
            texts.company);
  DrawFacilityLink(dc, x + 33 * kUnit, block.top, 0, texts.facility);
  TextLines(dc, x + 70 * kUnit, y, platform::ALIGN_CENTER, 12 * kUnit - 8, kFacilityLines,
            texts.notice);
  TextLines(dc, x + 82 * kUnit, y, platform::ALIGN_CENTER, 12 * kUnit - 8, kFacilityLines,
            texts.submit);
}

void CTotalTableHikaku::DrawAmounts(platform::DrawingContext& dc, int firstRight, int y, int row,
                                    int item, int column) const {
  const CTotalDataHikaku& result = Result();
  const int correspondence = result.GetCorrespondence(row, item, column);
  // When the result does not show the item in that year column, the cells stay as filled, blank.
  if (!result.IsShown(correspondence, row, item, column)) {
    return;
  }
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    // For example, a firstRight of 400 and medium 2 put the right edge at 400 + 2 * 88 = 576.
    Text(dc, firstRight + medium * kCellUnits * kUnit, y, platform::ALIGN_RIGHT,
         result.FormatAmount(correspondence, row, item, column, medium, true));
  }
}

void CTotalTableHikaku::DrawIncsAmounts(platform::DrawingContext& dc, int targetRight,
                                        int baseRight, int differenceRight, int y,
                                        int item) const {
  const CTotalDataHikaku& result = Result();
  // Result column 1 is the base page. The target's amounts (column 0) are formatted without this
  // correspondence.
  const int correspondence = result.GetCorrespondence(m_nRow, item, 1);
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    const int step = medium * kCellUnits * kUnit;
    Text(dc, targetRight + step, y, platform::ALIGN_RIGHT,
         result.FormatPlainAmount(m_nRow, item, medium, true));
    Text(dc, baseRight + step, y, platform::ALIGN_RIGHT,
         result.FormatAmount(correspondence, m_nRow, item, 1, medium, true));
    // FormatDifference gets the context so it can colour the text by sign, which is why black is
    // set again after it.
    Text(dc, differenceRight + step, y, platform::ALIGN_RIGHT,
         result.FormatDifference(correspondence, m_nRow, item, medium, &dc, true));
    dc.SetTextColor(g_colorBlack);
  }
}

void CTotalTableHikaku::SetIncsTitle() const {
  // This overwrites the title SetData wrote, so it has to be called after the base SetData.
  Result().m_strTitle = "増減比較( " + PrefectureName() + " )";
  Result().m_strSubTitle.clear();
}
