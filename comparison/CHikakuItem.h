#pragma once
// One substance of a comparison row: an amount block and a presence flag per year column.
//
// The substance is a record of the comparison condition's substance table when that table
// lists its number; otherwise the item keeps the number and name of the line it came from,
// so that it still shows what it is.
#include <string>
#include <vector>

#include "comparison/CHikakuAmounts.h"

struct CHikakuItem {
  std::vector<CHikakuAmounts> m_amounts;  // one per year column
  int m_nMatter = -1;                     // record in the condition's m_mstChem, -1 none
  std::vector<int> m_present;             // one per year column: 1 when a line was added
  std::string m_strNumber;                // number and name when m_nMatter is -1
  std::string m_strName;
};
