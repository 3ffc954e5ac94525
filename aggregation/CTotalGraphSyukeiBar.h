#pragma once
// The bar graph of one area of an industry or substance result: the area's first N items,
// one row each with code, name and overall total, and beside each a bar stacked from the six
// media on the scale the style gives (common to every area of the result).
#include "aggregation/CTotalGraphSyukei.h"

class CSearchItem;
class CTotalDataSyukei;

class CTotalGraphSyukeiBar : public CTotalGraphSyukei {
 public:
  // Binds to grid row `row` (the area) of an industry or substance result.
  void SetData(const CTotalDataSyukei& result, int row);

  void Draw(platform::DrawingContext& dc, platform::Point origin,
            const SyukeiGraphStyle& style) const override;

  // 1 when the items are substances (their numbers are shown with their counterparts of the
  // other numbering era), 0 for industries; set by the user before drawing.
  int m_bMatter = 0;

 private:
  const CTotalDataSyukei* m_pResult = nullptr;
  int m_nRow = -1;
  const CSearchItem* m_pSearchItem = nullptr;
  int m_nYear = 0;  // the data year, for the substance numbers of its era
};
