#pragma once
// The geometry of the rounded buttons: a rectangle with quarter-circle corners, computed once as
// pixel lists (midpoint circle), a table of shades between two colours for the mixed corners,
// and the drawing operations that set those pixels. Toolkit-free.
//
// Unlike the usual rectangles, the shape covers the pixel columns left to right and the rows
// top to bottom, both ends included.
#include <vector>

#include "platform/drawing.h"

class CRectRound {
 public:
  // Computes the corner arcs of `rect` with radius `radius` (a negative radius counts as 0).
  // Each arc runs from its point on the vertical edge (index 0) to its point on the horizontal
  // edge (the last index). The colour table is rebuilt for the new point count.
  void SetRect(const platform::Rect& rect, int radius);
  // Stores the two colours and rebuilds the shades: entry 0 is the darkest.
  void SetColors(platform::Color light, platform::Color dark);

  // The outline in one colour.
  void DrawFrame(platform::DrawingContext& dc, platform::Color color) const;
  // The arc pixels moved one pixel outward horizontally, in one colour.
  void DrawOuterCorners(platform::DrawingContext& dc, platform::Color color) const;
  // The outline light at top and left, dark at bottom and right, the mixed corners shaded.
  void DrawBevel(platform::DrawingContext& dc) const;
  // The arc pixels moved one pixel outward horizontally, in the bevel's colours.
  void DrawOuterCornersBevel(platform::DrawingContext& dc) const;
  // Every second pixel of the outline.
  void DrawDotted(platform::DrawingContext& dc, platform::Color color) const;
  // The inside.
  void Fill(platform::DrawingContext& dc, platform::Color color) const;

  const platform::Rect& GetRect() const { return m_rect; }
  int GetRadius() const { return m_nRadius; }
  int GetCount() const { return static_cast<int>(m_ptTopLeft.size()); }
  const std::vector<platform::Point>& GetTopLeft() const { return m_ptTopLeft; }
  const std::vector<platform::Point>& GetBottomLeft() const { return m_ptBottomLeft; }
  const std::vector<platform::Point>& GetTopRight() const { return m_ptTopRight; }
  const std::vector<platform::Point>& GetBottomRight() const { return m_ptBottomRight; }
  const std::vector<platform::Color>& GetColorTable() const { return m_colorTable; }

 private:
  void BuildColorTable();

  platform::Rect m_rect;
  int m_nRadius = 0;
  std::vector<platform::Point> m_ptTopLeft;
  std::vector<platform::Point> m_ptBottomLeft;
  std::vector<platform::Point> m_ptTopRight;
  std::vector<platform::Point> m_ptBottomRight;
  // L + r, R - r, T + r, B - r: where the straight edges meet the arcs.
  int m_nInnerLeft = 0;
  int m_nInnerRight = 0;
  int m_nInnerTop = 0;
  int m_nInnerBottom = 0;
  std::vector<platform::Color> m_colorTable;
  platform::Color m_crLight = 0;
  platform::Color m_crDark = 0;
};
