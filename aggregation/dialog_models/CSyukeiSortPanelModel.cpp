/*
 * Keeps the captions of the aggregation band's sort buttons and its top-N field, and turns button
 * presses and box clicks into reports for the host window.
 */
#include "aggregation/dialog_models/CSyukeiSortPanelModel.h"

#include "platform/numbers.h"

void CSyukeiSortPanelModel::InitPanel(int itemCount) {
  m_nItemCount = itemCount;
  m_bTopCountTicked = false;
  m_strTopCount = std::to_string(itemCount);
  // The table starts in ascending code order.
  MarkSortButton(+1, 0);
}

void CSyukeiSortPanelModel::MarkSortButton(int direction, int key) {
  m_ascending.fill("△");
  m_descending.fill("▽");
  // An out-of-range key leaves every button hollow, as direction 0 does.
  if (key < 0 || key >= kSortKeyCount) return;
  if (direction > 0) m_ascending[key] = "▲";
  if (direction < 0) m_descending[key] = "▼";
}

PanelReport CSyukeiSortPanelModel::PressSortButton(int direction, int key) {
  MarkSortButton(direction, key);
  return {PanelReport::SORT, direction, key};
}

void CSyukeiSortPanelModel::ClampTopCount() {
  // With no items there is nothing to show, and no count may pass the items.
  if (m_nItemCount <= 0) {
    m_strTopCount = "0";
    return;
  }
  // Example with 12 items: "30" becomes "12", "0" or "-3" becomes "1", and "5" stays.
  const int count = platform::AtoI(m_strTopCount);
  if (count > m_nItemCount) {
    m_strTopCount = std::to_string(m_nItemCount);
  } else if (count <= 0) {
    m_strTopCount = "1";
  }
}

PanelReport CSyukeiSortPanelModel::ClickTopCountBox(bool ticked) {
  // Clamped even when unticking, so the field holds a number in range before the count is read;
  // unticked reports the full item count.
  ClampTopCount();
  m_bTopCountTicked = ticked;
  const int count = ticked ? platform::AtoI(m_strTopCount) : m_nItemCount;
  return {PanelReport::COUNT, count, 0};
}
