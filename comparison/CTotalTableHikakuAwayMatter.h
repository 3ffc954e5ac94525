#pragma once
// The facility multi-year table of one chosen substance: per facility its names and offices
// and the six amounts of the substance in every compared year, three rows high.
#include "comparison/CTotalTableHikaku.h"

class CTotalTableHikakuAwayMatter : public CTotalTableHikaku {
 public:
  // (88 + 132 x years) u wide, three rows.
  platform::Size GetBlockSize() const override;
  void Draw(platform::DrawingContext& dc, platform::Point offset) const override;
  void DrawHeader(platform::DrawingContext& dc, platform::Point origin) const override;
  int GetHeaderMargin() const override;
  // The facility name, from row 0 at 33 u.
  bool HitTest(platform::DrawingContext& dc, platform::Point point, int* item,
               int* cellKind) const override;
};
