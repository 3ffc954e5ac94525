/*
 * Labels an industry line with columns 0 and 1 of the cell's record in the result's item master,
 * joined by a space and cut to the label column.
 */
#include "aggregation/CTotalTableSyukeiIndustry.h"

#include <string>

#include "aggregation/CTotalDataSyukei.h"
#include "datastore/masters/CSearchTypeMaster.h"

void CTotalTableSyukeiIndustry::DrawItemLabel(platform::DrawingContext& dc, int x, int top,
                                              const CSyukeiCell& cell) const {
  const CSearchTypeMaster* industries = m_pResult->GetItemMaster();
  // With no master, the label stays blank, but the numbers of the line are still drawn.
  if (industries == nullptr) {
    return;
  }
  DrawLabel(dc, x + 4, top, Units(36) - 5,
            std::string(industries->CellView(0, cell.nMasterRecord)) + " " +
                std::string(industries->CellView(1, cell.nMasterRecord)));
}
