#pragma once
// The block of one area in the aggregation tables by industry and by substance: the area's
// name in the caption cell, one line per item of its top N in the result's current order,
// then the 合計 line of those lines.
#include "aggregation/CTotalTableSyukei.h"

struct CSyukeiCell;

class CTotalTableSyukeiItemList : public CTotalTableSyukei {
 public:
  // The two header lines, N item lines and the 合計 line.
  int GetBlockHeight() const override;

 protected:
  // What the cell's value adds to its column's 合計 line.
  virtual double TotalAddend(const CSyukeiCell& cell, double value) const;
  // The label column of an item line whose top is `top`.
  virtual void DrawItemLabel(platform::DrawingContext& dc, int x, int top,
                             const CSyukeiCell& cell) const = 0;

  void DrawCaption(platform::DrawingContext& dc, int x, int y) const override;
  void DrawBody(platform::DrawingContext& dc, int x, int y, int clipTop,
                int clipBottom) const override;

 private:
  // The item lines drawn: N, never more than the row's cells.
  int ShownItems() const;
};
