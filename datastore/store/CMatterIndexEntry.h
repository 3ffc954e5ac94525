#pragma once
// Sorted index entry of one attachment (MatterFile) line.
#include <cstdint>

// Field kinds of CVelmoraData::GetMatterIndexValue / SetMatterIndexValue.
enum EMatterIndexField {
  MATTERIDX_OFFSET = 0,    // byte offset of the line in the file
  MATTERIDX_SELECTED = 1,  // chosen for file output or printing; 0 or 1
  MATTERIDX_COLUMNS = 2,   // 15 for data before 2010, 41 from 2010
};

struct CMatterIndexEntry {
  int m_nOffset = 0;
  // Bytes of the line with its line end, as the import found them; 0 when the line's end is
  // yet to be found (an offset set on its own).
  int m_nLength = 0;
  std::int8_t m_bSelected = 0;
  int m_nColumns = 0;
};
