#pragma once
// One row of a comparison: a facility, or a region in the regional comparison, with its
// substances.
#include <vector>

#include "comparison/CHikakuItem.h"

struct CHikakuRow {
  std::vector<CHikakuItem> m_items;
  // Facility comparisons: the facility's main-sheet record in the first compared page's
  // store. Regional comparison: the region's record in the prefecture or municipality
  // table, -1 for the whole country.
  int m_nKey = -1;
  int m_bKept = 0;  // the range filter kept at least one item of the row
};
