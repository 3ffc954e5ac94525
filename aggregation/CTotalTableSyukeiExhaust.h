#pragma once
// The block of the aggregation table by destination: every area on two lines, its amounts
// and, below them, the share of each in its overall total.
#include <string>

#include "aggregation/CTotalTableSyukei.h"

class CTotalDataSyukeiExhaust;

class CTotalTableSyukeiExhaust : public CTotalTableSyukei {
 public:
  // Binds the single row; the caption names the area level.
  void SetResult(const CTotalDataSyukei& result, int row) override;
  // Two lines per area below the two header lines.
  int GetBlockHeight() const override;

 protected:
  void DrawCaption(platform::DrawingContext& dc, int x, int y) const override;
  void DrawBody(platform::DrawingContext& dc, int x, int y, int clipTop,
                int clipBottom) const override;

 private:
  const CTotalDataSyukeiExhaust* m_pExhaust = nullptr;
  std::string m_strCaption;  // "都道府県", "市区町村" or empty for the whole country
};
