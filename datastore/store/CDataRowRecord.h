#pragma once
// One joined row of the store: one facility with one of its substance lines. Record numbers
// are positions in the sorted index of their file, not line numbers.
#include <cstdint>

// Field kinds of CVelmoraData::GetRowValue / SetRowValue (ROW_KEY: GetRowKey / SetRowKey).
enum ERowField {
  ROW_KEY = 0,             // reference number 整理番号 (text)
  ROW_ATTACH_NO = 1,       // attachment number 別紙番号, 16 bits
  ROW_PLANT_REC = 2,       // the facility's main-sheet record
  ROW_MATTER_REC = 3,      // this row's attachment record
  ROW_FIRST_MATTER = 4,    // the facility's first attachment record
  ROW_FIRST_INDUSTRY = 5,  // the facility's first industry record, -1 when it has none
  ROW_MATTER_COUNT = 6,    // substance lines joined for the facility, 16 bits
  ROW_INDUSTRY_COUNT = 7,  // industry lines of the facility, 16 bits
  ROW_HIT = 8,             // kept by the last search, or marked for output; 0 or 1
};

// A fixed-size plain record: a data set holds one per substance line, so no row allocates.
struct CDataRowRecord {
  static constexpr int kKeyLength = 17;

  char m_szKey[kKeyLength + 1] = {};  // NUL-terminated
  std::uint16_t m_nAttachNo = 0;
  int m_nPlantRecord = 0;
  int m_nMatterRecord = 0;
  int m_nFirstMatter = 0;
  int m_nFirstIndustry = -1;
  std::uint16_t m_nMatterCount = 0;
  std::uint16_t m_nIndustryCount = 0;
  std::int8_t m_bHit = 0;
};
