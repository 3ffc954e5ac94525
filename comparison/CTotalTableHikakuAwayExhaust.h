#pragma once
// The facility multi-year table of one chosen substance and one medium: per facility its
// columns and one amount cell per compared year, three rows high.
#include "comparison/CTotalTableHikaku.h"

class CTotalTableHikakuAwayExhaust : public CTotalTableHikaku {
 public:
  // (134 + 22 x years) u wide, three rows.
  platform::Size GetBlockSize() const override;
  void Draw(platform::DrawingContext& dc, platform::Point offset) const override;
  void DrawHeader(platform::DrawingContext& dc, platform::Point origin) const override;
  int GetHeaderMargin() const override;
  // The facility name, from row 0.
  bool HitTest(platform::DrawingContext& dc, platform::Point point, int* item,
               int* cellKind) const override;
};
