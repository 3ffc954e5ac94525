#pragma once
// Sorted index entry of one industries (IndustryFile) line.
#include <cstdint>

// Field kinds of CVelmoraData::GetIndustryIndexValue / SetIndustryIndexValue.
enum EIndustryIndexField {
  INDUSTRYIDX_OFFSET = 0,    // byte offset of the line in the file
  INDUSTRYIDX_SELECTED = 1,  // chosen for file output or printing; 0 or 1
};

struct CIndustryIndexEntry {
  int m_nOffset = 0;
  int m_nLength = 0;  // as CMatterIndexEntry's
  std::int8_t m_bSelected = 0;
};
