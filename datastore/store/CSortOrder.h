#pragma once
// The sort order of a page's list, kept in the store.

struct CSortOrder {
  int m_nColumn = 0;     // list column counted from 0 after the check-box column
  int m_nDirection = 0;  // +1 ascending, -1 descending, 0 none: the list is in row order
};
