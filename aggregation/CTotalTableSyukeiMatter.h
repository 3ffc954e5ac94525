#pragma once
// The block of one area in the aggregation table by substance: each line labelled with the
// substance number (with its counterpart of the other numbering era) and the name. Dioxin
// lines show mg-TEQ; the 合計 line counts them as kilograms unless the table holds dioxins
// alone.
#include "aggregation/CTotalTableSyukeiItemList.h"

class CTotalTableSyukeiMatter : public CTotalTableSyukeiItemList {
 protected:
  // The amount as the line shows it, rounded, as the files add it.
  double TotalAddend(const CSyukeiCell& cell, double value) const override;
  void DrawItemLabel(platform::DrawingContext& dc, int x, int top,
                     const CSyukeiCell& cell) const override;
};
