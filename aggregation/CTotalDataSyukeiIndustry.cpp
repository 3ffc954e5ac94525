/*
 * Builds the industry kind. Create lets the base shape the grid, then names each row's area and
 * each cell's industry from the condition's industry table; an area's lines are the shared item
 * lines of its row.
 */
#include "aggregation/CTotalDataSyukeiIndustry.h"

#include "datastore/conditions/CSyukeiItem.h"

void CTotalDataSyukeiIndustry::Create(int rows, int cols) {
  CTotalDataSyukei::Create(rows, cols);
  if (m_pItem != nullptr) {
    NameAreasAndItems(m_pItem->m_mstIndustry);
  }
}

void CTotalDataSyukeiIndustry::AddAreaRecords(int area, const std::string& areaName,
                                              std::vector<Record>& records) const {
  (void)areaName;
  AddItemRecords(area, records);
}
