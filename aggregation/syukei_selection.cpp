/*
 * Turns the selection flags of the condition's code tables into record lists in record order.
 * Prefectures and items fall back to every record when none is selected; municipalities do not.
 */
#include "aggregation/syukei_selection.h"

#include "aggregation/SyukeiKind.h"
#include "datastore/conditions/CSyukeiItem.h"

std::vector<int> SelectedAreaRecords(const CSyukeiItem& item) {
  switch (item.m_nArea) {
    case AREA_PREFECTURE:
      return SelectedItemRecords(item.m_mstPref);
    case AREA_CITY: {
      std::vector<int> records;
      for (int record = 0; record < item.m_mstCity.m_nRecords; ++record) {
        // No fallback here: with no municipality selected the list is empty.
        if (item.m_mstCity.IsSelected(record) != 0) {
          records.push_back(record);
        }
      }
      return records;
    }
    default:
      return {-1};
  }
}

std::vector<int> SelectedItemRecords(const CSearchTypeMaster& master) {
  // An empty selection means all. A table without records still yields an empty list.
  const bool all = master.GetSelectedCount() == 0;
  std::vector<int> records;
  for (int record = 0; record < master.m_nRecords; ++record) {
    if (all || master.IsSelected(record) != 0) {
      records.push_back(record);
    }
  }
  return records;
}
