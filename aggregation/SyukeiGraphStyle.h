#pragma once
// The values every aggregation graph of one drawing shares: the medium colours, how many bars
// a bar graph shows, the block a graph fills, the pie's radius and centre and the common scale
// of the bars. The graph windows make the screen values; the printing makes its own for a page
// and hands them to the same models.
#include "aggregation/SyukeiKind.h"
#include "platform/drawing.h"

class CTotalDataSyukei;

struct SyukeiGraphStyle {
  // 大気, 水域, 土壌, 埋立, 下水道, 廃棄物.
  platform::Color mediumColors[MEDIUM_COUNT] = {0x8080FF, 0x660066, 0xFFFFCC,
                                                0xCCFFFF, 0x663399, 0xFF9999};
  // N: the bars per bar graph, the first N items of an area.
  int barCount = 1;
  // The item of the first bar: 0, except on the later pages of a printed bar graph that
  // needs more than one page.
  int firstBar = 0;
  // The block of one graph, relative to the origin it is drawn at.
  platform::Rect blockRect{0, 0, 630, 320};
  // The pie, relative to the block's origin, and the fill of a pie with nothing in it.
  int pieRadius = 100;
  platform::Point pieCentre{400, 165};
  platform::Color emptyPieFill = 0xFFFFFF;
  // The overall total that spans a bar graph's whole plot width.
  double barMaximum = 0.0;
};

// Row height of a bar graph on the screen.
inline constexpr int kSyukeiBarRowHeight = 20;

// The screen values of the destination pies: block 630 x 320, radius 100, centre (400, 165).
// The pies keep them whatever number of items the result window shows.
SyukeiGraphStyle ScreenPieGraphStyle();

// The screen values of the bar graphs of `result` showing `barCount` bars: block 900 wide
// and (N + 1) rows + 30 high, the scale from SyukeiBarMaximum.
SyukeiGraphStyle ScreenBarGraphStyle(const CTotalDataSyukei& result, int barCount);

// The largest bar of the result, over every cell of every area (items beyond the top N
// too), so that all areas share one scale; negative amounts count as 0. 0 for an empty
// result.
double SyukeiBarMaximum(const CTotalDataSyukei& result);

// A medium's amount as a graph shows it: a negative amount counts as 0.
inline double GraphAmount(double amount) { return amount > 0 ? amount : 0.0; }
