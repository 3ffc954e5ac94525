#pragma once
// The block of one area in the aggregation table by industry: each line labelled with the
// industry's code and name.
#include "aggregation/CTotalTableSyukeiItemList.h"

class CTotalTableSyukeiIndustry : public CTotalTableSyukeiItemList {
 protected:
  void DrawItemLabel(platform::DrawingContext& dc, int x, int top,
                     const CSyukeiCell& cell) const override;
};
