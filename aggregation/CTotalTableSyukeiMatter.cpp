/*
 * Labels a substance line. The number is formatted by the condition's search for the result's year
 * from column 0 of the cell's record in the substance master, and it is drawn right-aligned to end
 * just before unit 13. The name from column 1 follows it. The totals add each amount rounded.
 */
#include "aggregation/CTotalTableSyukeiMatter.h"

#include <string>

#include "aggregation/CTotalDataSyukei.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"
#include "platform/shared_resources.h"

void CTotalTableSyukeiMatter::DrawItemLabel(platform::DrawingContext& dc, int x, int top,
                                            const CSyukeiCell& cell) const {
  const CSyukeiItem* condition = m_pResult->GetCondition();
  // With no condition, the label stays blank, but the numbers are still drawn.
  if (condition == nullptr) {
    return;
  }
  std::string number;
  condition->m_search.FormatNumber(m_pResult->m_nYear,
                                   condition->m_mstChem.CellView(0, cell.nMasterRecord), number);
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  dc.SetBackgroundColor(g_colorWhite);
  dc.TextOut(x + Units(13) - 2, top + 3, number);
  DrawLabel(dc, x + Units(13) + 2, top, Units(23) - 4,
            std::string(condition->m_mstChem.CellView(1, cell.nMasterRecord)));
}

double CTotalTableSyukeiMatter::TotalAddend(const CSyukeiCell& cell, double value) const {
  // The amount is rounded with RoundHalfUp at -1 before InTotalUnit converts it, so the 合計 adds
  // rounded amounts instead of raw ones.
  return m_pResult->InTotalUnit(cell, RoundHalfUp(value, -1));
}
