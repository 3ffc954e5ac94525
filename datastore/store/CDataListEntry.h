#pragma once
// One line of a data page's list: of the row list (substance view) or of the facility list
// (facility view, where the entry names the facility's first row).
#include <cstdint>

// Field kinds of the list getters and setters of CVelmoraData.
enum EListField {
  LIST_ROW = 0,       // index of a CDataRowRecord
  LIST_CHECKED = 1,   // the line's check box; 0 or 1
  LIST_SELECTED = 2,  // nonzero when the line is highlighted; signed 16 bits
};

struct CDataListEntry {
  int m_nRow = 0;
  std::int8_t m_bChecked = 0;
  std::int16_t m_nSelected = 0;
};
