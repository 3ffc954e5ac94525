/*
 * Draws the comparison bar graph of a facility comparison result: a table of company, facility,
 * substance, year and the two totals, with a bar of release plus transfer beside each table line,
 * one line per shown row, item and year. SetData takes the first page's store and result and up to
 * kMaxYears year slots, each slot giving a data year, a shown year and a result column. Draw fills
 * the frame, then the table and bars when a result exists, using the screen or printer sizes from
 * SizesOf. DrawTable and DrawBars walk rows, items and years in the same order and count lines
 * alike, so bar n sits beside table line n. On a printer only lines m_nFirstLine to
 * m_nFirstLine+m_nLineCount-1 are drawn, the first of them at the chart's top. Bars are scaled to
 * m_dMaximum, for which ScaleMaximum gives the largest release-plus-transfer sum.
 */
#include "comparison/CTotalGraphHikaku.h"

#include <algorithm>

#include "aggregation/graph_plot_frame.h"
#include "comparison/CTotalDataHikaku.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/text_helpers.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/printed_fields.h"
#include "platform/numbers.h"
#include "platform/shared_resources.h"

namespace {

// Used for the plot frame, the grid lines and the printer's cell borders.
constexpr platform::Color kGrey = 0x808080;
// Company and facility names show at most this many bytes.
constexpr int kNameBytes = 20;
// Drawn at Sizes::headingX, in this same order.
const char* const kHeadings[6] = {"事業者", "事業所", "物質名", "年度", "排出量", "移動量"};
constexpr const char* kNote = "※データは、小数点以下を四捨五入しております。";

// A cell of the table: its left and right edge, from the graph's left.
struct Column {
  // Both edges are measured from the area's left.
  int left;
  int right;
};
// Indices into Sizes::columns; COLUMN_COUNT sizes that array.
enum ColumnIndex { COMPANY, FACILITY, SUBSTANCE, YEAR, RELEASE, TRANSFER, COLUMN_COUNT };

}  // namespace

// The sizes of one device: the screen's, or the printer's own.
struct CTotalGraphHikaku::Sizes {
  bool printer;
  int lineHeight;
  platform::FontSpec font;
  // The bar chart starts here, where the last table column ends: at 680 on screen and at 1840 on
  // the printer.
  int chartLeft;
  int headingX[6];
  int legendX;
  // The distance between the two legend squares, whose side is legendSide.
  int legendStep;
  int legendSide;
  int legendTextX[2];
  Column columns[COLUMN_COUNT];
  // Left margin of the company and facility names inside their cells.
  int nameInset;
  int numberRight;  // the substance number ends here, from the cell's left
  int nameLeft;     // the substance name starts here, from the cell's left
  int nameWidth;
  // Fill of the chart band: the button-face colour on the printer, the band colour on screen.
  platform::Color chartFill;
};

void CTotalGraphHikaku::SetData(const std::vector<CVelmoraData*>& pages) {
  // The first page supplies both the store and the result for the whole graph. With no pages there
  // is no data, and Draw draws only the frame.
  m_pData = pages.empty() ? nullptr : pages.front();
  // Pages beyond kMaxYears get no year line.
  m_nYearCount = std::min(static_cast<int>(pages.size()), kMaxYears);
  std::vector<int> years;
  for (int i = 0; i < m_nYearCount; ++i) {
    years.push_back(platform::AtoI(pages[static_cast<std::size_t>(i)]->GetHikakuItem().m_strYear));
  }
  const HikakuYearSlots slots = YearSlotsAscending(years);
  m_nDataYear = slots.dataYear;
  m_nDispYear = slots.displayYear;
  // m_nDispColumn maps each year slot to the result column whose amounts that slot draws.
  m_nDispColumn = slots.displayColumn;
  const CTotalDataHikaku* result = Result();
  // The unit label is copied here, so the frame can draw it without asking the result.
  m_strUnit = result != nullptr ? result->m_strUnit : std::string();
}

const CTotalDataHikaku* CTotalGraphHikaku::Result() const {
  return m_pData != nullptr ? static_cast<const CTotalDataHikaku*>(m_pData->GetHikakuResult())
                            : nullptr;
}

int CTotalGraphHikaku::CountLines(const CTotalDataHikaku& result, int rows, int yearCount) {
  const int drawn = result.GetShownRowCount(rows);
  int lines = 0;
  for (int row = 0; row < drawn; ++row) {
    // A negative year count counts as 0. For example, 2 shown rows with 3 and 1 items over 2 years
    // give 8 lines.
    lines += result.GetItemCount(row) * std::max(yearCount, 0);
  }
  return lines;
}

double CTotalGraphHikaku::ScaleMaximum(const CTotalDataHikaku& result) {
  double maximum = 0.0;
  for (int row = 0; row < result.GetRowCount(); ++row) {
    for (int item = 0; item < result.GetItemCount(row); ++item) {
      for (const CHikakuAmounts& amounts : result.Item(row, item).m_amounts) {
        // Every row and every column counts, not only the shown ones. Starting at 0 means that if
        // all totals are negative the maximum stays 0, which barWidth treats as nothing to draw.
        maximum = std::max(maximum, amounts[AMOUNT_RELEASE_TOTAL] + amounts[AMOUNT_TRANSFER_TOTAL]);
      }
    }
  }
  return maximum;
}

bool CTotalGraphHikaku::IsLineDrawn(const platform::DrawingContext& dc, int line) const {
  // The screen draws every line. A printer page draws only its own slice of lines.
  return !dc.IsPrinter() || (line >= m_nFirstLine && line < m_nFirstLine + m_nLineCount);
}

void CTotalGraphHikaku::Draw(platform::DrawingContext& dc, int x, int y) const {
  const Sizes sizes = SizesOf(dc.IsPrinter());
  const platform::Rect area{m_rect.left + x, m_rect.top + y, m_rect.right + x, m_rect.bottom + y};
  const platform::Rect chart{area.left + sizes.chartLeft, area.top + sizes.lineHeight, area.right,
                             area.bottom - sizes.lineHeight - 30};
  // Saved and restored so that the font, colours and alignments set here do not leak to the
  // caller.
  dc.SaveState();
  dc.SetFont(sizes.font);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundColor(g_colorBtnFace);
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  DrawFrame(dc, area, chart, sizes);
  if (Result() != nullptr) {
    DrawTable(dc, area, chart, sizes);
    DrawBars(dc, chart, sizes);
  }
  dc.RestoreState();
}

// Background, headings, legend, note and the chart's band with its four grid lines.
void CTotalGraphHikaku::DrawFrame(platform::DrawingContext& dc, const platform::Rect& area,
                                  const platform::Rect& chart, const Sizes& sizes) const {
  dc.FillSolidRect(area, g_colorBtnFace);
  for (int i = 0; i < 6; ++i) {
    dc.TextOut(area.left + sizes.headingX[i], area.top + 5, kHeadings[i]);
  }
  for (int i = 0; i < 2; ++i) {
    const int left = area.left + sizes.legendX + i * sizes.legendStep;
    dc.FillSolidRect({left, area.top + 3, left + sizes.legendSide, area.top + 3 + sizes.legendSide},
                     g_hikakuGraphColors[i]);
  }
  dc.TextOut(area.left + sizes.legendTextX[0], area.top + 4, "排出量");
  dc.TextOut(area.left + sizes.legendTextX[1], area.top + 4, "移動量");
  if (sizes.printer) {
    // The printer places the note and unit above the area (negative y offsets). The screen puts
    // both on the headings' line.
    dc.TextOut(area.left + 1485, area.top - 27, kNote);
    // The unit label ends at the graph's right edge, above the note: on the headings' line
    // the longest label, "(kg(ダイオキシン類はmg-TEQ))", ran past the paper's edge.
    dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
    dc.TextOut(area.right, area.top - 60, m_strUnit);
    dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  } else {
    dc.TextOut(area.left + 685, area.top + 4, std::string(kNote) + "  " + m_strUnit);
  }

  dc.FillSolidRect(chart, sizes.chartFill);
  dc.SetPen(kGrey, 1);
  FramePlot(dc, chart);
  // Integer division: for a chart 403 wide, step is 100 and the grid lines fall at 100, 200, 300
  // and 400.
  const int step = (chart.right - chart.left) / 4;
  for (int i = 1; i <= 4; ++i) {
    DrawLine(dc, chart.left + i * step, chart.top, chart.left + i * step, chart.bottom);
  }
}

// The table of the lines: company, facility and substance on an item's first line, the year
// and its two totals on every line, a thick line above each facility after the first.
void CTotalGraphHikaku::DrawTable(platform::DrawingContext& dc, const platform::Rect& area,
                                  const platform::Rect& chart, const Sizes& sizes) const {
  const CTotalDataHikaku& result = *Result();
  const int firstYear = m_nDataYear[0];
  // The first data year decides the main-sheet layout for reading names and the format of
  // substance numbers.
  const bool newFormat = IsYearFrom2023(firstYear);
  const CSearchItem* search =
      result.m_pCondition != nullptr ? &result.m_pCondition->m_search : nullptr;
  const int h = sizes.lineHeight;
  const auto cell = [&](ColumnIndex column, int top) {
    return platform::Rect{area.left + sizes.columns[column].left, top,
                          area.left + sizes.columns[column].right, top + h};
  };
  const auto frame = [&](const platform::Rect& rect) {
    if (sizes.printer) {
      dc.SetPen(kGrey, 1);
      dc.SetNullBrush();
      dc.Rectangle(rect);
    } else {
      dc.DrawEdge(rect, platform::Edge::SunkenOuter);
    }
  };

  std::string lastCompany;
  // line counts every line, drawn or not, while offset grows only for drawn lines. This is why a
  // printer page's first drawn line lands at chart.top.
  int line = 0;
  int offset = 0;
  const int rows = result.GetShownRowCount(m_nGraphCount);
  for (int row = 0; row < rows; ++row) {
    const int plant = result.Row(row).m_nKey;
    const std::string company = ReadPlantItem(*m_pData, plant, kPlantCompanyColumn, newFormat);
    const std::string facility =
        ReadPlantItem(*m_pData, plant, kPlantFacilityNameColumn, newFormat);
    // Rows are facilities: each drawn row names its facility once, even when the previous
    // facility has the same name.
    bool facilityShown = false;
    for (int item = 0; item < result.GetItemCount(row); ++item) {
      const std::string number = result.GetMatterNumber(row, item);
      // The line counter advances in the loop header, so lines skipped by continue are still
      // counted.
      for (int year = 0; year < m_nYearCount; ++year, ++line) {
        if (!IsLineDrawn(dc, line)) {
          continue;
        }
        const int top = chart.top + offset;
        bool separator = false;
        // Year 0 is an item's first line: it carries the names and the substance. Later years draw
        // only empty cells there.
        if (year == 0) {
          frame(cell(COMPANY, top));
          frame(cell(FACILITY, top));
          const platform::Rect substance = cell(SUBSTANCE, top);
          frame(substance);
          dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
          if (company != lastCompany) {
            dc.TextOut(cell(COMPANY, top).left + sizes.nameInset, top + 4,
                       LeftString(company, kNameBytes));
            lastCompany = company;
          }
          if (!facilityShown) {
            dc.TextOut(cell(FACILITY, top).left + sizes.nameInset, top + 4,
                       LeftString(facility, kNameBytes));
            facilityShown = true;
            // The thick line goes above a facility's first drawn item line, except for the first
            // facility.
            separator = row > 0;
          }
          std::string formatted;
          if (search != nullptr) {
            // Without a search table the substance number stays empty.
            search->FormatNumber(firstYear, number, formatted);
          }
          dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
          dc.TextOut(substance.left + sizes.numberRight, top + 4, formatted);
          std::string name = result.GetMatterName(row, item);
          std::string rest;
          // name is cut to what fits in nameWidth, and only that part is drawn.
          SplitTextByWidth(dc, sizes.nameWidth, name, rest);
          dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
          dc.TextOut(substance.left + sizes.nameLeft, top + 4, name);
        } else {
          frame(cell(COMPANY, top));
          frame(cell(FACILITY, top));
          frame(cell(SUBSTANCE, top));
        }
        frame(cell(YEAR, top));
        frame(cell(RELEASE, top));
        frame(cell(TRANSFER, top));
        if (separator) {
          dc.SetPen(g_penBlack2.color, g_penBlack2.width);
          DrawLine(dc, area.left + 2, top, chart.right, top);
        }
        const auto at = static_cast<std::size_t>(year);
        dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
        dc.TextOut(cell(YEAR, top).left + 10, top + 4, std::to_string(m_nDispYear[at]) + "fy");
        // Results are indexed by the slot's column, not by the slot itself.
        const int column = m_nDispColumn[at];
        std::string release;
        std::string transfer;
        // The class for column 0's year against this column's year decides whether the totals show
        // as "-", empty or amounts.
        result.FormatTotals(result.GetCorrespondence(row, item, column), row, item, column,
                            release, transfer, true);
        dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
        dc.TextOut(cell(RELEASE, top).right - 3, top + 4, release);
        dc.TextOut(cell(TRANSFER, top).right - 3, top + 4, transfer);
        offset += h;
      }
    }
  }
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
}

// One bar per line: the release total, the transfer total right after it.
void CTotalGraphHikaku::DrawBars(platform::DrawingContext& dc, const platform::Rect& chart,
                                 const Sizes& sizes) const {
  const CTotalDataHikaku& result = *Result();
  const int h = sizes.lineHeight;
  const int width = PlotBarSpan(chart);
  // A negative total draws nothing and moves nothing: widths below 0 count as 0.
  const auto barWidth = [&](double amount) {
    // A maximum of 0 or less draws no bars, so there is never a division by zero.
    if (m_dMaximum <= 0.0 || amount <= 0.0) {
      return 0;
    }
    // Truncated toward zero. For example, amount 50 with maximum 200 and width 400 gives 100.
    return static_cast<int>(amount / m_dMaximum * width);
  };
  dc.SetPen(g_colorBlack, 1);
  int line = 0;
  int offset = 0;
  const int rows = result.GetShownRowCount(m_nGraphCount);
  for (int row = 0; row < rows; ++row) {
    for (int item = 0; item < result.GetItemCount(row); ++item) {
      for (int year = 0; year < m_nYearCount; ++year, ++line) {
        if (!IsLineDrawn(dc, line)) {
          continue;
        }
        const int top = chart.top + offset;
        // Moves only for drawn lines, exactly as in DrawTable, so each bar stays level with its
        // table line.
        offset += h;
        const CHikakuAmounts& amounts = result.Item(row, item).m_amounts[static_cast<std::size_t>(
            m_nDispColumn[static_cast<std::size_t>(year)])];
        const int release = barWidth(amounts[AMOUNT_RELEASE_TOTAL]);
        const int transfer = barWidth(amounts[AMOUNT_TRANSFER_TOTAL]);
        const int left = chart.left + kPlotBarInset;
        if (release > 0) {
          dc.SetBrush(g_hikakuGraphColors[0]);
          dc.Rectangle({left, top + 5, left + release, top + h - 5});
        }
        if (transfer > 0) {
          dc.SetBrush(g_hikakuGraphColors[1]);
          // The transfer bar starts where the release bar ends, or at left when release is 0.
          dc.Rectangle({left + release, top + 5, left + release + transfer, top + h - 5});
        }
      }
    }
  }
}

// Two fixed layouts, in printer units and in screen units, with values in the order of the Sizes
// fields. In each layout the last column ends at chartLeft, and the legend's text positions follow
// its squares.
CTotalGraphHikaku::Sizes CTotalGraphHikaku::SizesOf(bool printer) {
  if (printer) {
    return {true,
            kHikakuGraphPrintLineHeight,
            g_fontGothic33,
            1840,
            {5, 405, 805, 1365, 1485, 1665},
            1850,
            200,
            30,
            {1885, 2085},
            {{2, 390}, {390, 780}, {780, 1360}, {1360, 1480}, {1480, 1660}, {1660, 1840}},
            15,
            140,
            144,
            432,
            g_colorBtnFace};
  }
  return {false,
          kHikakuGraphScreenLineHeight,
          g_fontGothic12,
          680,
          {5, 155, 305, 515, 565, 625},
          1350,
          60,
          10,
          {1365, 1425},
          {{2, 150}, {150, 300}, {300, 510}, {510, 560}, {560, 620}, {620, 680}},
          10,
          50,
          54,
          154,
          g_colorGraphBand};
}
