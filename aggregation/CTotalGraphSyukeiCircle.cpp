/*
 * Lays out and draws the pie of one area of a destination result. SetData copies the six amounts
 * and computes the shares and each slice's middle angle. Unless every share is 0, it also gives
 * each slice one of twenty label places, measures the label in the font of the given context's
 * layout, and stores the label anchor, underline and leader-line points relative to the block's
 * origin. Draw paints the frame, unit, legend, and then either an empty circle or the sectors
 * clockwise from twelve o'clock followed by the labels and leader lines, each stored point moved
 * by the origin. SetData must run before Draw.
 */
#include "aggregation/CTotalGraphSyukeiCircle.h"

#include <algorithm>
#include <cmath>

#include "aggregation/CTotalDataSyukeiExhaust.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/shared_resources.h"

namespace {

// Sizes and places, relative to the block's origin, on the screen and on a printer.
struct PieLayout {
  const platform::FontSpec* font;
  // Distance of the underline below the label anchor.
  int labelLineHeight;
  platform::Point title;
  bool framed;  // the etched frame and the plot box
  // Right end of the unit text.
  platform::Point unitRight;
  int legendTop, legendStep, legendSquareX, legendSide, legendNameX, legendAmountRight;
  // Read when drawing: a print paints the button face white for the time of its page.
  const platform::Color* labelBackground;
};

const PieLayout& LayoutFor(const platform::DrawingContext& dc) {
  // Values follow the member order of PieLayout.
  static const PieLayout screen{&g_fontGothic12, 14, {17, 10}, true, {180, 43}, 63, 20, 25, 15,
                                45, 180, &g_colorGraphBand};
  // On paper the unit label heads the legend's amounts, below the lowest pie label (at
  // (600, 1000) it ran into the labels of the lower left).
  static const PieLayout printer{&g_fontGothic48, 50, {50, 10}, false, {550, 1160}, 1223, 60,
                                 25, 50, 90, 550, &g_colorBtnFace};
  return dc.IsPrinter() ? printer : screen;
}

constexpr platform::Color kGrey = 0x808080;
constexpr double kPi = 3.14159;

// The point at `degrees` clockwise from twelve o'clock, `radius` from `centre`.
platform::Point PointAt(platform::Point centre, double degrees, double radius) {
  // x uses sin and y uses minus cos, so 0 degrees points straight up and 90 degrees to the right
  // on a y-down context: 90 degrees at radius 100 gives (centre.x + 100, centre.y). Both offsets
  // are truncated toward zero.
  const double radians = degrees * kPi / 180;
  return {centre.x + static_cast<int>(std::sin(radians) * radius),
          centre.y - static_cast<int>(std::cos(radians) * radius)};
}

platform::Point Moved(platform::Point point, platform::Point by) {
  return {point.x + by.x, point.y + by.y};
}

// Slot angles, five per quarter clockwise from twelve o'clock, and each quarter's middle.
constexpr double kSlotAngles[20] = {15,  35,  50,  62,  73,  95,  107, 118, 130, 145,
                                    215, 230, 242, 253, 265, 287, 298, 310, 325, 345};
// Quarter q owns places q * 5 to q * 5 + 4, whose angles run 15 to 73, 95 to 145, 215 to 265 and
// 287 to 345.
constexpr double kQuarterMiddles[4] = {45, 135, 225, 315};

int QuarterOf(double middleAngle) {
  // An angle on a boundary belongs to the later quarter: 90 is quarter 1.
  if (middleAngle < 90) return 0;
  if (middleAngle < 180) return 1;
  if (middleAngle < 270) return 2;
  return 3;
}

// Whether two points seen from `centre` lie on one ray: a sector between them is either
// nothing or the whole pie, and a thin slice must not come out as the whole pie.
bool OnOneRay(platform::Point centre, platform::Point a, platform::Point b) {
  const long long ax = a.x - centre.x, ay = a.y - centre.y;
  const long long bx = b.x - centre.x, by = b.y - centre.y;
  // A cross product of 0 means the points are in line with the centre, and a positive dot product
  // means they lie on the same side of it. Because the points are rounded to integers, a thin
  // slice can give the same ray twice.
  return ax * by - ay * bx == 0 && ax * bx + ay * by > 0;
}

}  // namespace

void CTotalGraphSyukeiCircle::AssignLabelSlots(const double middleAngles[MEDIUM_COUNT],
                                              int slots[MEDIUM_COUNT]) {
  // For each quarter, the slices whose middle falls in it are collected in medium order.
  for (int quarter = 0; quarter < 4; ++quarter) {
    int members[MEDIUM_COUNT];
    int count = 0;
    for (int slice = 0; slice < MEDIUM_COUNT; ++slice) {
      if (QuarterOf(middleAngles[slice]) == quarter) {
        members[count++] = slice;
      }
    }
    const int base = quarter * 5;
    const double middle = kQuarterMiddles[quarter];
    if (count == 1) {
      // A single slice takes place 0 before the quarter's middle and place 2 from it on: a middle
      // of 30 goes to 15 degrees, one of 60 to 50 degrees.
      slots[members[0]] = middleAngles[members[0]] < middle ? base : base + 2;
    } else if (count == 2) {
      slots[members[0]] = base;
      // With two slices the first takes place 0, and the second takes place 3 if it is past the
      // middle, else place 1.
      slots[members[1]] = middleAngles[members[1]] >= middle ? base + 3 : base + 1;
    } else {
      // Five places per quarter: a sixth slice (which whole shares never give) shares the last.
      for (int index = 0; index < count; ++index) {
        // With three or more slices they take the places in order; with none the loop does
        // nothing.
        slots[members[index]] = base + std::min(index, 4);
      }
    }
  }
}

void CTotalGraphSyukeiCircle::SetData(platform::DrawingContext& dc,
                                      const CTotalDataSyukeiExhaust& result, int column,
                                      const char* const names[MEDIUM_COUNT],
                                      const SyukeiGraphStyle& style) {
  m_nAreaCode = result.GetAreaRecord(column);
  m_pItemMaster = nullptr;
  if (result.GetCondition() != nullptr) {
    BindAreaMaster(*result.GetCondition());
  }
  m_strUnit = result.m_strUnit;

  // Shares as the result's share line has them (percent of the total, rounded at two
  // decimals), with negative amounts counted as 0.
  const CSyukeiCell& cell = result.Cell(0, column);
  double amounts[MEDIUM_COUNT];
  // m_dAmount keeps the amount as the result has it, for the legend; the shares and angles use the
  // graph amount.
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    m_dAmount[medium] = cell.dAmounts[medium];
    amounts[medium] = GraphAmount(cell.dAmounts[medium]);
  }
  const double release = amounts[MEDIUM_AIR] + amounts[MEDIUM_WATER] + amounts[MEDIUM_SOIL] +
                         amounts[MEDIUM_LANDFILL];
  // The total is the four release media plus the two transfer media.
  const double total = release + (amounts[MEDIUM_SEWAGE] + amounts[MEDIUM_WASTE]);
  m_bEmpty = 1;
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    // A total of 0 or less makes every share 0; otherwise, for example, 1 of 3 gives 33.33.
    m_dShare[medium] = total > 0 ? RoundHalfUp(amounts[medium] / total * 100, -2) : 0.0;
    // m_bEmpty stays 1 only when every rounded share is 0.
    if (m_dShare[medium] != 0) {
      m_bEmpty = 0;
    }
    m_strName[medium] = names[medium];
    m_strLabel[medium] =
        m_strName[medium] + " " + CTotalDataSyukeiExhaust::FormatShare(m_dShare[medium]) + "%";
  }

  double middles[MEDIUM_COUNT];
  double before = 0.0;
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    // The middle angle is the shares before the slice plus half its own, times 3.6: shares of 50
    // and 30 give middles of 90 and 234 degrees.
    middles[medium] = (before + m_dShare[medium] / 2) * 360 / 100;
    before += m_dShare[medium];
  }
  // An empty pie gets no label layout; Draw then returns before it reads the label points.
  if (m_bEmpty != 0) {
    return;
  }

  const PieLayout& layout = LayoutFor(dc);
  const platform::Point centre = style.pieCentre;
  // The labels stand 135 from the centre for a pie of radius 100, and 540 for any other radius.
  const double labelRadius = style.pieRadius == 100 ? 135 : 540;
  int slots[MEDIUM_COUNT];
  AssignLabelSlots(middles, slots);
  dc.SaveState();
  dc.SetFont(*layout.font);
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    const platform::Point label = PointAt(centre, kSlotAngles[slots[medium]], labelRadius);
    const int width = dc.GetTextExtent(m_strLabel[medium]).width;
    m_ptLabel[medium] = label;
    // The knee is labelLineHeight below the anchor. The far end reaches one label width to the
    // left for an anchor at or left of the centre and to the right otherwise, matching the text
    // alignment in Draw.
    m_ptLineKnee[medium] = {label.x, label.y + layout.labelLineHeight};
    m_ptLineEnd[medium] = {label.x <= centre.x ? label.x - width : label.x + width,
                           label.y + layout.labelLineHeight};
    m_ptSlice[medium] = PointAt(centre, middles[medium], style.pieRadius * 0.9);
  }
  dc.RestoreState();
}

void CTotalGraphSyukeiCircle::Draw(platform::DrawingContext& dc, platform::Point origin,
                                   const SyukeiGraphStyle& style) const {
  const PieLayout& layout = LayoutFor(dc);
  const platform::Rect block{style.blockRect.left + origin.x, style.blockRect.top + origin.y,
                             style.blockRect.right + origin.x, style.blockRect.bottom + origin.y};
  // pieCentre is relative to the block's origin, as the stored label points are.
  const platform::Point centre = Moved(style.pieCentre, origin);
  const int radius = style.pieRadius;

  dc.SaveState();
  dc.SetFont(*layout.font);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundColor(g_colorBtnFace);
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
  dc.SetBrush(g_colorBtnFace);
  dc.FillSolidRect(block, g_colorBtnFace);

  const std::string title = GetTitle();
  const int titleWidth = dc.GetTextExtent(title).width;
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  dc.TextOut(block.left + layout.title.x, block.top + layout.title.y, title);

  if (layout.framed) {
    // The title stands in the gap of an etched frame.
    const int l = block.left, t = block.top, r = block.right, b = block.bottom;
    dc.SaveState();
    dc.SetPen(kGrey, 0);
    DrawLine(dc, l + 5, t + 15, l + 15, t + 15);
    DrawLine(dc, l + 19 + titleWidth, t + 15, r - 6, t + 15);
    DrawLine(dc, l + 5, t + 15, l + 5, b - 6);
    DrawLine(dc, r - 6, t + 15, r - 6, b - 5);
    DrawLine(dc, l + 5, b - 6, r - 6, b - 6);
    dc.SetPen(g_colorWhite, 0);
    DrawLine(dc, l + 6, t + 16, l + 15, t + 16);
    DrawLine(dc, l + 19 + titleWidth, t + 16, r - 6, t + 16);
    DrawLine(dc, l + 6, t + 16, l + 6, b - 6);
    DrawLine(dc, r - 5, t + 15, r - 5, b - 4);
    DrawLine(dc, l + 5, b - 5, r - 5, b - 5);
    dc.RestoreState();
    // On the framed layout, a fixed box of 430 by 280 around the centre is filled in the band
    // colour behind the pie.
    const platform::Rect plotBox{centre.x - 215, centre.y - 140, centre.x + 215, centre.y + 140};
    dc.FillSolidRect(plotBox, g_colorGraphBand);
    dc.DrawEdge(plotBox, platform::Edge::Sunken);
  }

  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  // The text is always "(kg)", whatever m_strUnit holds.
  dc.TextOut(origin.x + layout.unitRight.x, origin.y + layout.unitRight.y, "(kg)");

  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    // Legend rows stand legendStep apart from legendTop, each square raised 3 units above its
    // text.
    const int y = origin.y + layout.legendTop + medium * layout.legendStep;
    const int squareX = origin.x + layout.legendSquareX;
    dc.FillSolidRect({squareX, y - 3, squareX + layout.legendSide, y - 3 + layout.legendSide},
                     style.mediumColors[medium]);
    dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
    dc.TextOut(origin.x + layout.legendNameX, y, m_strName[medium]);
    dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
    // The legend shows the amount as the result has it, not the graph amount.
    dc.TextOut(origin.x + layout.legendAmountRight, y,
               FormatRoundNumber(m_dAmount[medium], true));
  }

  // Sectors and leader lines are drawn with the context's own pen.
  const platform::Rect square{centre.x - radius, centre.y - radius, centre.x + radius,
                              centre.y + radius};
  if (m_bEmpty != 0) {
    dc.SetBrush(style.emptyPieFill);
    dc.Ellipse(square);
    dc.RestoreState();
    return;
  }

  // The first slice starts at twelve o'clock, and each slice ends at its cumulative share times
  // 3.6 degrees.
  platform::Point start = PointAt(centre, 0, radius);
  double cumulative = 0.0;
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    cumulative += m_dShare[medium];
    const platform::Point end = PointAt(centre, cumulative * 3.6, radius);
    // A share of 0.1 or less is never drawn. A share under 50 whose start and end fall on one ray
    // is skipped, so it cannot come out as a full circle, while a share of 50 or more is drawn
    // even then.
    const bool wholePie = m_dShare[medium] >= 50;
    if (m_dShare[medium] > 0.1 && (wholePie || !OnOneRay(centre, start, end))) {
      dc.SetBrush(style.mediumColors[medium]);
      // The platform's sectors run counter-clockwise: from the end ray back to the start.
      dc.Pie(square, end, start);
    }
    // start moves on for skipped slices too, so the next slice still begins at its own cumulative
    // angle.
    start = end;
  }

  // Labels are drawn opaque on the layout's label background.
  dc.SetBackgroundColor(*layout.labelBackground);
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    // Only a slice with a graph amount of 0 loses its label and leader line; a slice whose share
    // rounds to 0 while its amount does not still gets both.
    if (GraphAmount(m_dAmount[medium]) == 0) {
      continue;
    }
    const platform::Point label = Moved(m_ptLabel[medium], origin);
    // Labels at or left of the centre are right-aligned so that they run toward the underline's
    // far end.
    dc.SetTextAlign((label.x <= centre.x ? platform::ALIGN_RIGHT : platform::ALIGN_LEFT) |
                    platform::ALIGN_TOP);
    dc.TextOut(label.x, label.y, m_strLabel[medium]);
  }
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    if (GraphAmount(m_dAmount[medium]) == 0) {
      continue;
    }
    const platform::Point end = Moved(m_ptLineEnd[medium], origin);
    const platform::Point knee = Moved(m_ptLineKnee[medium], origin);
    const platform::Point slice = Moved(m_ptSlice[medium], origin);
    // The underline runs from the far end to the knee, and the leader line from the knee to the
    // point at 0.9 of the radius on the slice.
    DrawLine(dc, end.x, end.y, knee.x, knee.y);
    DrawLine(dc, knee.x, knee.y, slice.x, slice.y);
  }
  dc.RestoreState();
}
