/*
 * Copies a CSearchItem's list selections, text lists and employee bounds when constructed, and
 * writes them back in Restore. Both methods reach the members through the same member-pointer
 * arrays, kSearchListTables and kSearchTextLists, and in the same order.
 */
#include "datastore/conditions/CSearchConditionSnapshot.h"

CSearchConditionSnapshot::CSearchConditionSnapshot(const CSearchItem& item)
    : m_nEmployeeMin(item.m_nEmployeeMin), m_nEmployeeMax(item.m_nEmployeeMax) {
  for (int condition = 0; condition < kSearchListCount; ++condition) {
    const CSearchTypeMaster& table = item.*kSearchListTables[condition];
    std::vector<int>& flags = m_selections[condition];
    flags.reserve(static_cast<std::size_t>(table.m_nRecords));
    for (int record = 0; record < table.m_nRecords; ++record) {
      flags.push_back(table.IsSelected(record));
    }
  }
  for (int field = 0; field < kSearchTextListCount; ++field) {
    m_texts[field] = item.*kSearchTextLists[field];
  }
}

void CSearchConditionSnapshot::Restore(CSearchItem& item) const {
  for (int condition = 0; condition < kSearchListCount; ++condition) {
    CSearchTypeMaster& table = item.*kSearchListTables[condition];
    const std::vector<int>& flags = m_selections[condition];
    // Only as many records as were captured are written back; records beyond that keep their
    // current selection.
    for (int record = 0; record < static_cast<int>(flags.size()); ++record) {
      table.SetSelected(record, flags[static_cast<std::size_t>(record)]);
    }
  }
  for (int field = 0; field < kSearchTextListCount; ++field) {
    item.*kSearchTextLists[field] = m_texts[field];
  }
  item.m_nEmployeeMin = m_nEmployeeMin;
  item.m_nEmployeeMax = m_nEmployeeMax;
}
