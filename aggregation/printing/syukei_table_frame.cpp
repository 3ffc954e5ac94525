/*
 * Draws what every printed aggregation table page shares: heading, unit label, a two-row header
 * band, body column lines and one line of value cells. All x positions come from one
 * SyukeiPrintColumns layout, so header, body lines and cells line up when given the same layout.
 * The helpers change pen, alignment and background and hand back the thin pen, left/top alignment
 * and a white background.
 */
#include "aggregation/printing/syukei_table_frame.h"

#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/SyukeiColumn.h"
#include "aggregation/printing/syukei_page_heading.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kLeft = 40;
constexpr int kLabelRight = 520;
constexpr int kNoticeRight = 670;
constexpr int kBandTop = 150;
// Splits the band into the group caption row above and the column caption row below.
constexpr int kCaptionRowsSplit = 186;

bool IsTotalColumn(int column) {
  return column == COLUMN_RELEASE_TOTAL || column == COLUMN_TRANSFER_TOTAL ||
         column == COLUMN_OVERALL_TOTAL;
}

// The caption in the lower header row; the overall total's two lines fill the whole band.
const char* LowerCaption(int column) {
  // The subtotal columns sit under their 排出量 or 移動量 group caption, so the lower row only needs 合計.
  return IsTotalColumn(column) ? "合計" : SyukeiColumnTitle(column);
}

void DrawHeaderBand(const SyukeiPrintColumns& columns, platform::DrawingContext& dc) {
  const int right = columns.right;
  dc.SetTextAlign(platform::ALIGN_CENTER | platform::ALIGN_TOP);
  if (columns.notice) {
    dc.TextOut(595, 174, "届出数");
  }
  for (const SyukeiPrintColumn& column : columns.amounts) {
    const platform::Color fill = SyukeiColumnFill(column.column);
    // The overall total belongs to no group, so its fill and its two caption lines cover both rows
    // of the band.
    if (column.column == COLUMN_OVERALL_TOTAL) {
      dc.FillSolidRect({column.Left(), kBandTop, column.Right(), kSyukeiBodyTop}, fill);
      dc.SetBackgroundColor(fill);
      dc.TextOut(column.Centre(), 160, "排出・移動量");
      dc.TextOut(column.Centre(), 188, "合計");
    } else {
      if (IsTotalColumn(column.column)) {
        dc.FillSolidRect({column.Left(), kCaptionRowsSplit, column.Right(), kSyukeiBodyTop}, fill);
      }
      dc.SetBackgroundColor(fill);
      dc.TextOut(column.Centre(), 192, LowerCaption(column.column));
    }
    // Resets the background after each column so the next caption is not drawn on a previous
    // column's fill.
    dc.SetBackgroundColor(g_colorWhite);
  }
  if (columns.releaseCount > 0) {
    // A group's caption is centred on its span, 115 being half of 230: 3 release columns after 520
    // centre it at 865, within 520 to 1210.
    dc.TextOut(columns.amountsLeft + 115 * columns.releaseCount, 156, "排出量");
  }
  if (columns.transferCount > 0) {
    dc.TextOut(columns.ReleaseGroupRight() + 115 * columns.transferCount, 156, "移動量");
  }
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);

  // The outer top and sides of the band are thick. Everything after that is thin, and the thin pen
  // is still selected on return.
  SelectSyukeiThickPen(dc);
  DrawLine(dc, kLeft, kBandTop, right, kBandTop);
  DrawLine(dc, kLeft, kBandTop, kLeft, kSyukeiBodyTop);
  DrawLine(dc, right, kBandTop, right, kSyukeiBodyTop);
  SelectSyukeiThinPen(dc);
  DrawLine(dc, kLeft, kSyukeiBodyTop, right, kSyukeiBodyTop);
  // The row split runs only across the release and transfer groups, so the overall total's band
  // stays whole.
  if (columns.releaseCount + columns.transferCount > 0) {
    DrawLine(dc, columns.amountsLeft, kCaptionRowsSplit, columns.TransferGroupRight(),
             kCaptionRowsSplit);
  }
  DrawLine(dc, kLabelRight, kBandTop, kLabelRight, kSyukeiBodyTop);
  if (columns.notice) {
    DrawLine(dc, kNoticeRight, kBandTop, kNoticeRight, kSyukeiBodyTop);
  }
  for (const SyukeiPrintColumn& column : columns.amounts) {
    // Column separators cut only the lower row. The upper row is divided only at the group ends
    // drawn below.
    DrawLine(dc, column.Right(), kCaptionRowsSplit, column.Right(), kSyukeiBodyTop);
  }
  if (columns.releaseCount > 0) {
    DrawLine(dc, columns.ReleaseGroupRight(), kBandTop, columns.ReleaseGroupRight(),
             kCaptionRowsSplit);
  }
  if (columns.transferCount > 0) {
    DrawLine(dc, columns.TransferGroupRight(), kBandTop, columns.TransferGroupRight(),
             kCaptionRowsSplit);
  }
}

}  // namespace

void SelectSyukeiThinPen(platform::DrawingContext& dc) { dc.SetPen(g_colorBlack, 0); }

void SelectSyukeiThickPen(platform::DrawingContext& dc) { dc.SetPen(g_colorBlack, 4); }

void DrawSyukeiTableFrame(const ViewPrintState& view, const CTotalDataSyukei& result,
                          const SyukeiPrintColumns& columns, int pageNumberY,
                          platform::DrawingContext& dc) {
  DrawSyukeiPageHeading(view, result, 2740, pageNumberY, dc);
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  // The unit label is right-aligned to the table's right edge, so it moves with the number of
  // printed columns.
  dc.TextOut(columns.right, 120, result.m_strUnit);
  DrawHeaderBand(columns, dc);
}

void DrawSyukeiBodyColumnLines(const SyukeiPrintColumns& columns, int top, int bottom,
                               platform::DrawingContext& dc) {
  SelectSyukeiThinPen(dc);
  DrawLine(dc, kLabelRight, top, kLabelRight, bottom);
  if (columns.notice) {
    DrawLine(dc, kNoticeRight, top, kNoticeRight, bottom);
  }
  for (const SyukeiPrintColumn& column : columns.amounts) {
    DrawLine(dc, column.Right(), top, column.Right(), bottom);
  }
  // Thin inner lines are drawn before the thick outer ones, so the outer edges stay thick where
  // lines overlap.
  SelectSyukeiThickPen(dc);
  DrawLine(dc, kLeft, top, kLeft, bottom);
  DrawLine(dc, columns.right, top, columns.right, bottom);
  SelectSyukeiThinPen(dc);
}

void DrawSyukeiAmountCells(const SyukeiPrintColumns& columns, int y,
                           const std::function<std::string(int column)>& textOf,
                           platform::DrawingContext& dc) {
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  for (const SyukeiPrintColumn& column : columns.amounts) {
    const platform::Color fill = SyukeiColumnFill(column.column);
    if (IsTotalColumn(column.column)) {
      // The fill covers the whole 36-high line, from 6 above the text top to where the next line's
      // fill would begin.
      dc.FillSolidRect({column.Left(), y - 6, column.Right(), y + 30}, fill);
    }
    dc.SetBackgroundColor(fill);
    // ValueRight leaves 6 units between the value and the column's right line.
    dc.TextOut(column.ValueRight(), y, textOf(column.column));
  }
  // Callers draw left-aligned labels on white right after this, so alignment and background are
  // restored here.
  dc.SetBackgroundColor(g_colorWhite);
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
}

std::string FormatSyukeiCount(long long count) {
  std::string text = std::to_string(count);
  // Adds the separators in place to the plain decimal text from std::to_string, including for
  // negative counts.
  InsertThousandsSeparator(text);
  return text;
}
