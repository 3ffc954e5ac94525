/*
 * Keeps one pair of sort-button captions per key, sized at construction, plus the top-N text and
 * tick, and turns user actions into PanelReports for the host.
 */
#include "aggregation/dialog_models/SortPanelModel.h"

#include "platform/numbers.h"

// The key count is fixed here; the captions stay empty until InitPanel marks them.
SortPanelModel::SortPanelModel(int sortKeyCount)
    : m_ascending(static_cast<std::size_t>(sortKeyCount)),
      m_descending(static_cast<std::size_t>(sortKeyCount)) {}

void SortPanelModel::InitPanel(int itemCount) {
  m_nItemCount = itemCount;
  m_bTopCountTicked = false;
  m_strTopCount = std::to_string(itemCount);
  // The table starts in the order of key 0, ascending.
  MarkSortButton(+1, 0);
}

void SortPanelModel::MarkSortButton(int direction, int key) {
  // assign keeps each vector's length, so the key count survives every reset.
  m_ascending.assign(m_ascending.size(), "△");
  m_descending.assign(m_descending.size(), "▽");
  if (key < 0 || key >= GetSortKeyCount()) return;
  if (direction > 0) m_ascending[key] = "▲";
  if (direction < 0) m_descending[key] = "▼";
}

PanelReport SortPanelModel::PressSortButton(int direction, int key) {
  MarkSortButton(direction, key);
  return {PanelReport::SORT, direction, key};
}

void SortPanelModel::ClampTopCount() {
  // With no items there is nothing to show, and no count may pass the items.
  if (m_nItemCount <= 0) {
    m_strTopCount = "0";
    return;
  }
  // Example with 8 items: "20" becomes "8" and "0" becomes "1"; with no items the text becomes "0"
  // whatever was typed.
  const int count = platform::AtoI(m_strTopCount);
  if (count > m_nItemCount) {
    m_strTopCount = std::to_string(m_nItemCount);
  } else if (count <= 0) {
    m_strTopCount = "1";
  }
}

PanelReport SortPanelModel::ClickTopCountBox(bool ticked) {
  ClampTopCount();
  m_bTopCountTicked = ticked;
  const int count = ticked ? platform::AtoI(m_strTopCount) : m_nItemCount;
  return {PanelReport::COUNT, count, 0};
}
