#pragma once
// The year-trend graph of a facility multi-year comparison, drawn on any drawing context: a
// table on the left with one line per facility, substance and compared year (事業者, 事業所,
// 物質名, 年度, 排出量, 移動量) and on the right one bar per line, the release total followed by
// the transfer total of that year, on one scale for the whole graph. On the screen (and into
// clipboard bitmaps and image files) it draws every line; on a printer it takes printer sizes
// of its own and draws only the lines of the page being printed.
//
// Lines are numbered from 0: for each drawn row of the result, each item of the row, each
// compared year in ascending order.
#include <array>
#include <string>
#include <vector>

#include "comparison/hikaku_year_columns.h"
#include "platform/drawing.h"

class CTotalDataHikaku;
class CVelmoraData;

// Fill colours of the two bar segments.
inline constexpr platform::Color g_hikakuGraphColors[2] = {0x8080FF, 0xFF9999};
// Height of one line on the screen; printed lines are 40 units high.
inline constexpr int kHikakuGraphScreenLineHeight = 20;
inline constexpr int kHikakuGraphPrintLineHeight = 40;

class CTotalGraphHikaku {
 public:
  static constexpr int kMaxYears = HikakuYearSlots::kSlots;
  // The entry of a year slot that no compared page fills.
  static constexpr int kNoYear = HikakuYearSlots::kNoYear;

  // Binds the graph to the compared pages' stores, the page the comparison ran on first; that
  // store holds the result and its condition. The stores must outlive the graph.
  void SetData(const std::vector<CVelmoraData*>& pages);

  // Draws the graph in m_rect moved by `x`, `y`. Leaves the context's font, pen, brush and
  // colours as they were.
  void Draw(platform::DrawingContext& dc, int x, int y) const;

  // Bar lines of the first `rows` rows of `result` (never more than it has): the items of
  // each row times `yearCount`.
  static int CountLines(const CTotalDataHikaku& result, int rows, int yearCount);
  // The common scale: the largest release total plus transfer total over every row, item and
  // year column of `result` (rows beyond the drawn ones too); at least 0.
  static double ScaleMaximum(const CTotalDataHikaku& result);

  platform::Rect m_rect;  // where the graph is drawn, before the origin is added
  std::string m_strUnit;  // the result's unit label
  int m_nFirstLine = 0;   // printing: the first line of the page
  int m_nLineCount = 0;   // printing: the lines of the page
  int m_nGraphCount = 0;  // rows of the result drawn: rows 0 to m_nGraphCount - 1
  double m_dMaximum = 0;  // the amount that spans the whole chart width (ScaleMaximum)
  const CVelmoraData* m_pData = nullptr;  // the first compared page's store
  int m_nYearCount = 0;                   // compared pages, 2 to 5
  // The compared data years ascending, and in compared-page order (the result's year
  // columns); slots beyond m_nYearCount hold kNoYear. m_nDispColumn[i] is the year column
  // shown as the i-th year: two pages of one data year keep their own columns, in page order.
  std::array<int, kMaxYears> m_nDispYear{};
  std::array<int, kMaxYears> m_nDataYear{};
  std::array<int, kMaxYears> m_nDispColumn{};

 private:
  struct Sizes;
  static Sizes SizesOf(bool printer);
  const CTotalDataHikaku* Result() const;
  void DrawFrame(platform::DrawingContext& dc, const platform::Rect& area,
                 const platform::Rect& chart, const Sizes& sizes) const;
  void DrawTable(platform::DrawingContext& dc, const platform::Rect& area,
                 const platform::Rect& chart, const Sizes& sizes) const;
  void DrawBars(platform::DrawingContext& dc, const platform::Rect& chart,
                const Sizes& sizes) const;
  // On a printer, whether line `line` belongs to the page; on the screen every line does.
  bool IsLineDrawn(const platform::DrawingContext& dc, int line) const;
};
