#pragma once
// The facility multi-year table of all substances: per facility its columns once and one line
// per substance with the six amounts of every compared year.
#include "comparison/CTotalTableHikaku.h"

class CTotalTableHikakuAway : public CTotalTableHikaku {
 public:
  // (170 + 132 x years) u wide, one row per substance and at least five.
  platform::Size GetBlockSize() const override;
  void Draw(platform::DrawingContext& dc, platform::Point offset) const override;
  void DrawHeader(platform::DrawingContext& dc, platform::Point origin) const override;
  int GetHeaderMargin() const override;
  // The facility name, from row 1.
  bool HitTest(platform::DrawingContext& dc, platform::Point point, int* item,
               int* cellKind) const override;
};
