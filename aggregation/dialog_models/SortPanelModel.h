#pragma once
// What a sort band over a result table does without its window: a △ and a ▽ button per sort
// key with the one marked ▲ or ▼ for the order shown, and the choice of showing only the top N
// (a number kept between 1 and the count of what the table lists, and a box that applies it).
// The aggregation's band and the comparison's panels differ only in how many keys they offer.
#include <string>
#include <vector>

#include "aggregation/dialog_models/PanelReport.h"

class SortPanelModel {
 public:
  explicit SortPanelModel(int sortKeyCount);

  int GetSortKeyCount() const { return static_cast<int>(m_ascending.size()); }

  // The band for a table of `itemCount` items: every item shown, ordered by key 0 ascending.
  void InitPanel(int itemCount);
  int GetItemCount() const { return m_nItemCount; }

  // The captions of the two buttons of `key`.
  const std::string& AscendingCaption(int key) const { return m_ascending[key]; }
  const std::string& DescendingCaption(int key) const { return m_descending[key]; }

  // △ (`direction` +1) or ▽ (-1) of `key`: that button alone is marked, and the host is asked
  // to sort.
  PanelReport PressSortButton(int direction, int key);

  // The top-N text as the user typed it; ClampTopCount makes it a number of 1 to the item
  // count (0 when there are no items).
  std::string m_strTopCount;
  void ClampTopCount();

  // The top-N box clicked, now `ticked`: the count shown is the top N while it is ticked and
  // every item otherwise. Enter in the top-N field ticks the box.
  PanelReport ClickTopCountBox(bool ticked);
  PanelReport PressEnterInTopCount() { return ClickTopCountBox(true); }
  bool IsTopCountTicked() const { return m_bTopCountTicked; }
  // The field can be typed into while the box is not ticked.
  bool IsTopCountEditable() const { return !m_bTopCountTicked; }

 private:
  // Every button hollow, then the one of `direction` and `key` filled; direction 0 only
  // resets.
  void MarkSortButton(int direction, int key);

  int m_nItemCount = 0;
  bool m_bTopCountTicked = false;
  std::vector<std::string> m_ascending;
  std::vector<std::string> m_descending;
};
