#pragma once
// The increase/decrease table of one chosen substance: per facility of the target data set
// its names and offices and one line of the six target amounts, the six base amounts and the
// six differences, three rows high. Its files are the base's OutputIncsMatterCsv/Excel.
#include "comparison/CTotalTableHikaku.h"

class CTotalTableHikakuIncsMatter : public CTotalTableHikaku {
 public:
  // The base's binding, then the result's title "増減比較( prefecture )".
  void SetData(const std::vector<CVelmoraData*>& pages, int row) override;
  // 486 u wide, three rows.
  platform::Size GetBlockSize() const override;
  void Draw(platform::DrawingContext& dc, platform::Point offset) const override;
  void DrawHeader(platform::DrawingContext& dc, platform::Point origin) const override;
  int GetHeaderMargin() const override;
  // The facility name, from row 0 at 33 u.
  bool HitTest(platform::DrawingContext& dc, platform::Point point, int* item,
               int* cellKind) const override;
};
