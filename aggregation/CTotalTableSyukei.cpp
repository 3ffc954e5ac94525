/*
 * Draws one block of the aggregation table: a two-line column header over a body that each kind
 * draws. ForKind picks the kind's table, SetResult binds the result and grid row, and Draw paints
 * the backgrounds, the header texts when the header rows fall inside the clip range, the body and
 * then the rules, with a thicker frame last. The context state is saved at the start and restored
 * at the end. Column places are given in width units and turned into coordinates by Units.
 */
#include "aggregation/CTotalTableSyukei.h"

#include "aggregation/CTotalTableSyukeiExhaust.h"
#include "aggregation/CTotalTableSyukeiIndustry.h"
#include "aggregation/CTotalTableSyukeiMatter.h"
#include "aggregation/SyukeiColumn.h"
#include "aggregation/SyukeiKind.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kRow = kSyukeiTableRowHeight;

// The right edges of the ten value columns in width units, in SyukeiColumn order.
constexpr int kColumnRightUnits[SYUKEI_COLUMN_COUNT] = {48,  70,  92,  114, 136,
                                                        158, 180, 202, 224, 246};

struct HeaderText {
  int centreUnits;
  int top;  // from the block's top
  const char* text;
  platform::Color background;
};

// Centred on their columns; the second line's texts stand on their column's colour.
constexpr HeaderText kHeaderTexts[] = {
    {42, 13, "届出数", g_colorWhite},
    {103, 3, "排出量", g_colorWhite},
    {59, kRow + 3, "大気", g_colorWhite},
    {81, kRow + 3, "水域", g_colorWhite},
    {103, kRow + 3, "土壌", g_colorWhite},
    {125, kRow + 3, "埋立", g_colorWhite},
    {147, kRow + 3, "合計", g_colorSyukeiFill1},
    {191, 3, "移動量", g_colorWhite},
    {169, kRow + 3, "下水道", g_colorWhite},
    {191, kRow + 3, "廃棄物", g_colorWhite},
    {213, kRow + 3, "合計", g_colorSyukeiFill2},
    {235, 5, "排出・移動量", g_colorSyukeiFill3},
    {235, kRow + 1, "合計", g_colorSyukeiFill3},
};

}  // namespace

// Any kind other than industry or substance gets the destination table.
std::unique_ptr<CTotalTableSyukei> CTotalTableSyukei::ForKind(int kind) {
  switch (kind) {
    case SYUKEI_INDUSTRY:
      return std::make_unique<CTotalTableSyukeiIndustry>();
    case SYUKEI_MATTER:
      return std::make_unique<CTotalTableSyukeiMatter>();
    default:
      return std::make_unique<CTotalTableSyukeiExhaust>();
  }
}

void CTotalTableSyukei::SetResult(const CTotalDataSyukei& result, int row) {
  m_pResult = &result;
  m_nRow = row;
}

// `column` indexes the ten right edges, so it must lie from 0 to SYUKEI_COLUMN_COUNT - 1.
int CTotalTableSyukei::ColumnRight(int column) { return Units(kColumnRightUnits[column]); }

void CTotalTableSyukei::DrawColumnText(platform::DrawingContext& dc, int x, int top, int column,
                                       const std::string& text) {
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  dc.SetBackgroundColor(SyukeiColumnFill(column));
  // Right-aligned 2 units inside the column's right edge, on the column's own fill colour.
  dc.TextOut(x + ColumnRight(column) - 2, top + 3, text);
}

void CTotalTableSyukei::DrawLabel(platform::DrawingContext& dc, int x, int top, int width,
                                  std::string text) {
  std::string rest;
  // Only what SplitTextByWidth leaves in `text` is drawn; `text` is taken by value, so the
  // caller's string is not touched.
  SplitTextByWidth(dc, width, text, rest);
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  dc.SetBackgroundColor(g_colorWhite);
  dc.TextOut(x, top + 3, text);
}

void CTotalTableSyukei::Draw(platform::DrawingContext& dc, int x, int y, int clipTop,
                             int clipBottom) const {
  // Nothing is drawn before SetResult has bound a result.
  if (m_pResult == nullptr) {
    return;
  }
  const int right = x + kSyukeiTableBlockWidth;
  const int bottom = y + GetBlockHeight();
  dc.SaveState();
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundColor(g_colorWhite);
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);

  dc.FillSolidRect({x, y, right, bottom}, g_colorWhite);
  // The release total (136 to 158) and transfer total (202 to 224) bands start below the first
  // header line, while the overall total band (224 to the right edge) covers both header lines.
  dc.FillSolidRect({x + Units(136), y + kRow, x + Units(158), bottom}, g_colorSyukeiFill1);
  dc.FillSolidRect({x + Units(202), y + kRow, x + Units(224), bottom}, g_colorSyukeiFill2);
  dc.FillSolidRect({x + Units(224), y, right, bottom}, g_colorSyukeiFill3);

  // Texts come before the rules: a screen font whose line is taller than the 12 pixels asked
  // for must not paint its opaque background over a rule.
  if (y + 2 * kRow > clipTop && y < clipBottom) {
    DrawCaption(dc, x, y);
    dc.SetTextAlign(platform::ALIGN_CENTER | platform::ALIGN_TOP);
    for (const HeaderText& text : kHeaderTexts) {
      dc.SetBackgroundColor(text.background);
      dc.TextOut(x + Units(text.centreUnits), y + text.top, text.text);
    }
  }
  dc.SetPen(g_colorBlack, 1);
  DrawBody(dc, x, y, clipTop, clipBottom);

  dc.SetPen(g_colorBlack, 1);
  // The rule below the first header line spans only the grouped columns from 48 to 224; the rule
  // below the second spans the whole width.
  DrawLine(dc, x + Units(48), y + kRow, x + Units(224), y + kRow);
  DrawLine(dc, x, y + 2 * kRow, right, y + 2 * kRow);
  // These column rules run the full height, while the next ones start below the first header line,
  // under the group titles.
  for (const int units : {36, 48, 158, 224}) {
    DrawLine(dc, x + Units(units), y, x + Units(units), bottom);
  }
  for (const int units : {70, 92, 114, 136, 180, 202}) {
    DrawLine(dc, x + Units(units), y + kRow, x + Units(units), bottom);
  }
  dc.SetPen(g_penBlack2.color, g_penBlack2.width, g_penBlack2.style);
  DrawLine(dc, x, y, right, y);
  DrawLine(dc, x, y - 1, x, bottom);
  DrawLine(dc, right, y, right, bottom);
  dc.RestoreState();
}
