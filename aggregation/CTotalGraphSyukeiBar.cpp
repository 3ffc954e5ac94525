/*
 * Draws the bar graph of one area. SetData copies the row, area record, item master, search item,
 * unit and year from the result, and Draw reads them together with the style each time it draws.
 * Draw picks the screen or printer layout from the context and paints the block, title, six-medium
 * legend and unit. It then draws the plot with its quarter lines, one row per shown item with
 * code, name and overall total in boxed cells, and last the stacked bars. The context state is
 * saved at the start and restored at the end.
 */
#include "aggregation/CTotalGraphSyukeiBar.h"

#include <algorithm>

#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/graph_plot_frame.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/shared_resources.h"

namespace {

// Sizes and places, relative to the block, on the screen and on a printer.
struct BarLayout {
  // Height of one item row; the plot starts one row below the block's top.
  int rowHeight;
  const platform::FontSpec* font;
  int plotLeft;
  platform::Point title;
  int legendSide;
  int legendSquareX;     // square k at legendSquareX + k * legendSquareStep
  int legendSquareStep;
  int legendNameX[MEDIUM_COUNT];
  int unitX;
  // Read when drawing: a print paints the button face white for the time of its page.
  const platform::Color* plotFill;
  int codeCellRight;
  int valueCellRight;
  int industryCodeRight, industryNameX, industryNameWidth;
  int matterCodeRight, matterNameX, matterNameWidth;
};

const BarLayout& LayoutFor(const platform::DrawingContext& dc) {
  // Values follow the member order of BarLayout; on the screen, for example, the plot starts 300
  // units in and legend square k stands at 350 + 60 * k.
  static const BarLayout screen{20,  &g_fontGothic12, 300, {5, 5}, 10, 350, 60,
                                {365, 425, 485, 545, 605, 665}, 170, &g_colorGraphBand,
                                210, 299, 30, 34, 170, 60, 64, 140};
  // On paper the legend stands over the plot, so that the longest unit label
  // "(kg(ダイオキシン類はmg-TEQ))" fits between the area name and the legend.
  static const BarLayout printer{40,  &g_fontGothic33, 800, {10, 5}, 30, 800, 150,
                                 {840, 990, 1140, 1290, 1440, 1590}, 310, &g_colorBtnFace,
                                 570, 799, 80, 84, 470, 160, 164, 390};
  // Chosen anew for each context, so one bound model draws at screen sizes in a window and at
  // printer sizes on a page.
  return dc.IsPrinter() ? printer : screen;
}

constexpr platform::Color kGrey = 0x808080;
constexpr const char* kMediumNames[MEDIUM_COUNT] = {"大気", "水域", "土壌",
                                                    "埋立", "下水道", "廃棄物"};

}  // namespace

void CTotalGraphSyukeiBar::SetData(const CTotalDataSyukei& result, int row) {
  m_pResult = &result;
  m_nRow = row;
  m_nAreaCode = result.GetAreaRecord(row);
  m_pItemMaster = result.GetItemMaster();
  const CSyukeiItem* condition = result.GetCondition();
  m_pSearchItem = condition != nullptr ? &condition->m_search : nullptr;
  if (condition != nullptr) {
    BindAreaMaster(*condition);
  }
  m_strUnit = result.m_strUnit;
  m_nYear = result.m_nYear;
}

void CTotalGraphSyukeiBar::Draw(platform::DrawingContext& dc, platform::Point origin,
                                const SyukeiGraphStyle& style) const {
  const BarLayout& layout = LayoutFor(dc);
  const int h = layout.rowHeight;
  // Never more rows than the area has items from the first bar on.
  const int first = std::max(style.firstBar, 0);
  const int rows = m_pResult != nullptr
                       ? std::clamp(style.barCount, 0, std::max(m_pResult->GetCols() - first, 0))
                       : 0;
  const platform::Rect block{style.blockRect.left + origin.x, style.blockRect.top + origin.y,
                             style.blockRect.right + origin.x, style.blockRect.bottom + origin.y};
  // The plot's height follows style.barCount rather than rows, so it keeps the same size when
  // fewer items are left: its bottom is (barCount + 1) * h below the block's top.
  const platform::Rect plot{block.left + layout.plotLeft, block.top + h, block.right,
                            block.top + (style.barCount + 1) * h};

  dc.SaveState();
  dc.SetFont(*layout.font);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundColor(g_colorBtnFace);
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
  dc.FillSolidRect(block, g_colorBtnFace);

  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  dc.TextOut(block.left + layout.title.x, block.top + layout.title.y, GetTitle());

  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    const int x = block.left + layout.legendSquareX + medium * layout.legendSquareStep;
    dc.FillSolidRect({x, block.top + 3, x + layout.legendSide, block.top + 3 + layout.legendSide},
                     style.mediumColors[medium]);
    dc.TextOut(block.left + layout.legendNameX[medium], block.top + 4, kMediumNames[medium]);
  }
  dc.TextOut(block.left + layout.unitX, block.top + 4, m_strUnit);

  dc.FillSolidRect(plot, *layout.plotFill);
  dc.SetPen(kGrey, 0);
  FramePlot(dc, plot);
  // Integer division, so the fourth line can fall a few units left of the plot's right edge.
  const int quarter = (plot.right - plot.left) / 4;
  for (int line = 1; line <= 4; ++line) {
    DrawLine(dc, plot.left + line * quarter, plot.top, plot.left + line * quarter, plot.bottom);
  }

  const bool matter = m_bMatter != 0;
  const int codeRight = matter ? layout.matterCodeRight : layout.industryCodeRight;
  const int nameX = matter ? layout.matterNameX : layout.industryNameX;
  const int nameWidth = matter ? layout.matterNameWidth : layout.industryNameWidth;
  for (int row = 0; row < rows; ++row) {
    const CSyukeiCell& cell = m_pResult->Cell(m_nRow, first + row);
    const int top = plot.top + row * h;
    const platform::Rect codeCell{block.left + 2, top, block.left + layout.codeCellRight, top + h};
    const platform::Rect valueCell{codeCell.right, top, block.left + layout.valueCellRight,
                                   top + h};
    for (const platform::Rect& box : {codeCell, valueCell}) {
      // On a printer each cell gets a hollow grey rectangle; on the screen it gets a sunken edge.
      if (dc.IsPrinter()) {
        dc.SetPen(kGrey, 0);
        dc.SetNullBrush();
        dc.Rectangle(box);
      } else {
        dc.DrawEdge(box, platform::Edge::SunkenOuter);
      }
    }

    std::string code;
    std::string name;
    if (m_pItemMaster != nullptr) {
      code = m_pItemMaster->CellView(0, cell.nMasterRecord);
      name = m_pItemMaster->CellView(1, cell.nMasterRecord);
    }
    // For substances, the code is replaced by the text FormatNumber gives for the data year.
    if (matter && m_pSearchItem != nullptr) {
      std::string pair;
      m_pSearchItem->FormatNumber(m_nYear, code, pair);
      code = pair;
    }
    std::string rest;
    // Only what SplitTextByWidth leaves in `name` is drawn; `rest` is not used.
    SplitTextByWidth(dc, nameWidth, name, rest);
    dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
    dc.TextOut(block.left + codeRight, top + 4, code);
    // The overall total is right-aligned 3 units inside the value cell.
    dc.TextOut(valueCell.right - 3, top + 4, FormatRoundNumber(cell.dOverallTotal, true));
    dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
    dc.TextOut(block.left + nameX, top + 4, name);
  }

  dc.SetPen(g_colorBlack, 0);
  const int plotWidth = PlotBarSpan(plot);
  for (int row = 0; row < rows; ++row) {
    const CSyukeiCell& cell = m_pResult->Cell(m_nRow, first + row);
    // Each bar starts kPlotBarInset in from the plot's left, and each medium's segment starts
    // where the one before it ended.
    int x = plot.left + kPlotBarInset;
    const int top = plot.top + row * h + 5;
    const int bottom = plot.top + (row + 1) * h - 5;
    for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
      // Width is the graph amount over barMaximum times plotWidth, truncated: 250 of a maximum of
      // 1000 on a span of 400 gives 100. A maximum of 0 or less gives no bars. Truncating each
      // segment on its own can make the stack a few units shorter than the sum would give.
      const int width =
          style.barMaximum > 0
              ? static_cast<int>(GraphAmount(cell.dAmounts[medium]) / style.barMaximum * plotWidth)
              : 0;
      // A segment of width 0 draws nothing and does not move x.
      if (width > 0) {
        dc.SetBrush(style.mediumColors[medium]);
        dc.Rectangle({x, top, x + width, bottom});
      }
      x += width;
    }
  }
  dc.RestoreState();
}
