/*
 * Computes and draws the outline of a rounded rectangle from four corner arcs. SetRect runs the
 * midpoint circle algorithm for one octant, mirrors it into the other octant of each quarter and
 * places the result in the four corners. The arcs all have the same length and run from the
 * vertical edge to the horizontal edge, and the straight edges run between the inner coordinates.
 * The colour table is sized by the arc length, so SetRect and SetColors both rebuild it. The draw
 * methods only read the stored pixels and table.
 */
#include "shell/controls/CRectRound.h"

#include <algorithm>
#include <cstdlib>

namespace {

using platform::Color;
using platform::DrawingContext;
using platform::Point;

// Lines are one pixel wide and leave out their end point, as the desktop's lines do.
void HorizontalLine(DrawingContext& dc, int left, int right, int y, Color color) {
  // The rectangle's right side is exclusive, so the line covers columns left to right - 1.
  dc.FillSolidRect({left, y, right, y + 1}, color);
}

void VerticalLine(DrawingContext& dc, int x, int top, int bottom, Color color) {
  dc.FillSolidRect({x, top, x + 1, bottom}, color);
}

void SetPixels(DrawingContext& dc, const std::vector<Point>& points, int dx, Color color) {
  for (const Point& point : points) dc.SetPixel(point.x + dx, point.y, color);
}

// Shift 0, 8 or 16 picks one byte of the colour.
int Channel(Color color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

}  // namespace

void CRectRound::SetRect(const platform::Rect& rect, int radius) {
  const int r = std::max(radius, 0);
  m_rect = rect;
  m_nRadius = r;
  m_nInnerLeft = rect.left + r;
  m_nInnerRight = rect.right - r;
  m_nInnerTop = rect.top + r;
  m_nInnerBottom = rect.bottom - r;

  // One octant of the midpoint circle.
  std::vector<Point> octant;
  int x = 0;
  int y = r;
  // Decision variable of the midpoint circle. Radius 2 gives points (0,2) with d -1 to 5, then
  // (1,2) with d 5 to 11 and y to 1; x reaches 2 and the loop ends.
  int d = 3 - 2 * r;
  // A do loop yields at least one point, so radius 0 gives the single point (0,0).
  do {
    octant.push_back({x, y});
    if (d < 0) {
      d += 4 * x + 6;
    } else {
      d += 4 * (x - y) + 10;
      --y;
    }
    ++x;
  } while (y >= x);

  const int k = static_cast<int>(octant.size());
  // A last point on the diagonal is its own mirror and is stored once. Radius 0 gives 1 point per
  // arc, radius 1 gives 2, radius 2 gives 4.
  const bool endsOnDiagonal = octant.back().x == octant.back().y;
  const int n = endsOnDiagonal ? 2 * k - 1 : 2 * k;
  m_ptTopLeft.assign(n, {});
  m_ptBottomLeft.assign(n, {});
  m_ptTopRight.assign(n, {});
  m_ptBottomRight.assign(n, {});
  const int L = rect.left;
  const int T = rect.top;
  const int R = rect.right;
  const int B = rect.bottom;
  for (int j = 0; j < k; ++j) {
    const int xj = octant[j].x;
    const int yj = octant[j].y;
    // For radius 2 (n 4) at the top-left, j 0 is (L, T+2) on the vertical edge and m 3 is (L+2, T)
    // on the horizontal edge. A diagonal point has j equal to m, and both writes store the same
    // point.
    const int m = n - 1 - j;  // the mirrored point of the other octant
    m_ptTopLeft[j] = {L + r - yj, T + r - xj};
    m_ptTopLeft[m] = {L + r - xj, T + r - yj};
    m_ptBottomLeft[j] = {L + r - yj, B - r + xj};
    m_ptBottomLeft[m] = {L + r - xj, B - r + yj};
    m_ptTopRight[j] = {R - r + yj, T + r - xj};
    m_ptTopRight[m] = {R - r + xj, T + r - yj};
    m_ptBottomRight[j] = {R - r + yj, B - r + xj};
    m_ptBottomRight[m] = {R - r + xj, B - r + yj};
  }
  // The table follows the point count, so the bevel never reads past its end.
  BuildColorTable();
}

void CRectRound::SetColors(Color light, Color dark) {
  m_crLight = light;
  m_crDark = dark;
  BuildColorTable();
}

void CRectRound::BuildColorTable() {
  const int n = GetCount();
  m_colorTable.assign(n, 0);
  for (int i = 0; i < n; ++i) {
    Color shade = 0;
    for (int shift : {0, 8, 16}) {
      const int light = Channel(m_crLight, shift);
      const int dark = Channel(m_crDark, shift);
      // Per channel the shade rises from the smaller to the larger value in n steps and stops one
      // step short of the larger: with channels 200 and 40 and n 4 the entries are 40, 80, 120,
      // 160. Before any SetRect, n is 0 and the loop never divides.
      const int value = i * std::abs(dark - light) / n + std::min(light, dark);
      shade |= static_cast<Color>(value) << shift;
    }
    m_colorTable[i] = shade;
  }
}

void CRectRound::DrawFrame(DrawingContext& dc, Color color) const {
  // The straight edges stop short of the inner right and bottom coordinates; the arcs' last and
  // first points supply those pixels.
  HorizontalLine(dc, m_nInnerLeft, m_nInnerRight, m_rect.top, color);
  HorizontalLine(dc, m_nInnerLeft, m_nInnerRight, m_rect.bottom, color);
  VerticalLine(dc, m_rect.left, m_nInnerTop, m_nInnerBottom, color);
  VerticalLine(dc, m_rect.right, m_nInnerTop, m_nInnerBottom, color);
  for (const auto* arc : {&m_ptTopLeft, &m_ptBottomLeft, &m_ptTopRight, &m_ptBottomRight}) {
    SetPixels(dc, *arc, 0, color);
  }
}

void CRectRound::DrawOuterCorners(DrawingContext& dc, Color color) const {
  // The left arcs move one pixel left and the right arcs one pixel right, the pixels just outside
  // the outline.
  SetPixels(dc, m_ptTopLeft, -1, color);
  SetPixels(dc, m_ptBottomLeft, -1, color);
  SetPixels(dc, m_ptTopRight, 1, color);
  SetPixels(dc, m_ptBottomRight, 1, color);
}

void CRectRound::DrawBevel(DrawingContext& dc) const {
  HorizontalLine(dc, m_nInnerLeft, m_nInnerRight, m_rect.top, m_crLight);
  VerticalLine(dc, m_rect.left, m_nInnerTop, m_nInnerBottom, m_crLight);
  SetPixels(dc, m_ptTopLeft, 0, m_crLight);
  HorizontalLine(dc, m_nInnerLeft, m_nInnerRight, m_rect.bottom, m_crDark);
  VerticalLine(dc, m_rect.right, m_nInnerTop, m_nInnerBottom, m_crDark);
  SetPixels(dc, m_ptBottomRight, 0, m_crDark);
  // Both mixed corners shade from dark at their dark-side end to light at their light-side end.
  const int n = GetCount();
  for (int j = 0; j < n; ++j) {
    // Index 0 is the vertical-edge end: top-right's right side is dark, so it starts at the
    // darkest entry; bottom-left's left side is light, so it starts at the lightest.
    dc.SetPixel(m_ptTopRight[j].x, m_ptTopRight[j].y, m_colorTable[j]);
    dc.SetPixel(m_ptBottomLeft[j].x, m_ptBottomLeft[j].y, m_colorTable[n - 1 - j]);
  }
}

void CRectRound::DrawOuterCornersBevel(DrawingContext& dc) const {
  SetPixels(dc, m_ptTopLeft, -1, m_crLight);
  SetPixels(dc, m_ptBottomRight, 1, m_crDark);
  const int n = GetCount();
  for (int j = 0; j < n; ++j) {
    // The same indexing as DrawBevel, one pixel further out.
    dc.SetPixel(m_ptBottomLeft[j].x - 1, m_ptBottomLeft[j].y, m_colorTable[n - 1 - j]);
    dc.SetPixel(m_ptTopRight[j].x + 1, m_ptTopRight[j].y, m_colorTable[j]);
  }
}

void CRectRound::DrawDotted(DrawingContext& dc, Color color) const {
  for (const auto* arc : {&m_ptTopLeft, &m_ptBottomLeft, &m_ptTopRight, &m_ptBottomRight}) {
    // The arcs dot from index 0, their vertical-edge end.
    for (std::size_t j = 0; j < arc->size(); j += 2) dc.SetPixel((*arc)[j].x, (*arc)[j].y, color);
  }
  // The straight edges dot from the inner coordinates in steps of 2, leaving out their end points.
  for (int x = m_nInnerLeft; x < m_nInnerRight; x += 2) {
    dc.SetPixel(x, m_rect.top, color);
    dc.SetPixel(x, m_rect.bottom, color);
  }
  for (int y = m_nInnerTop; y < m_nInnerBottom; y += 2) {
    dc.SetPixel(m_rect.right, y, color);
    dc.SetPixel(m_rect.left, y, color);
  }
}

void CRectRound::Fill(DrawingContext& dc, Color color) const {
  // The middle band: rows inner top to inner bottom - 1, columns left to right - 1.
  dc.FillSolidRect({m_rect.left, m_nInnerTop, m_rect.right, m_nInnerBottom}, color);
  // One line per row of the rounded ends: arc points that share a row draw it once.
  const int n = GetCount();
  for (int j = 0; j < n; ++j) {
    // Arc points that share a row give one line. At radius 2 the top-left points lie in rows T+2,
    // T+1, T and T, so indices 2 and 3 give one line on row T, from the top-left point to the
    // top-right point minus 1.
    if (j == 0 || m_ptTopLeft[j].y != m_ptTopLeft[j - 1].y) {
      HorizontalLine(dc, m_ptTopLeft[j].x, m_ptTopRight[j].x, m_ptTopLeft[j].y, color);
    }
    if (j == 0 || m_ptBottomLeft[j].y != m_ptBottomLeft[j - 1].y) {
      HorizontalLine(dc, m_ptBottomLeft[j].x, m_ptBottomRight[j].x, m_ptBottomLeft[j].y, color);
    }
  }
}
