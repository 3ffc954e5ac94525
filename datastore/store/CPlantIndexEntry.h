#pragma once
// Sorted index entry of one main-sheet (PlantFile) line.
#include <cstdint>

// Field kinds of CVelmoraData::GetPlantIndexValue / SetPlantIndexValue
// (PLANTIDX_PREF and PLANTIDX_CITY: GetPlantIndexText / SetPlantIndexText).
enum EPlantIndexField {
  PLANTIDX_OFFSET = 0,        // byte offset of the line in the file
  PLANTIDX_FIRST_MATTER = 1,  // the facility's first attachment record
  PLANTIDX_MATTER_COUNT = 2,  // substance lines joined for the facility, 16 bits
  PLANTIDX_PREF = 3,          // prefecture code, 2 characters (text)
  PLANTIDX_CITY = 4,          // municipality code, 3 characters (text)
  PLANTIDX_SELECTED = 5,      // chosen for file output or printing; 0 or 1
  PLANTIDX_COLUMNS = 6,       // 22, or 23 for data after 2022
};

struct CPlantIndexEntry {
  static constexpr int kPrefLength = 2;
  static constexpr int kCityLength = 3;
  static constexpr int kIndustryCodeLength = 4;

  int m_nOffset = 0;
  int m_nLength = 0;  // as CMatterIndexEntry's
  int m_nFirstMatter = 0;
  std::uint16_t m_nMatterCount = 0;
  char m_szPref[kPrefLength + 1] = {};  // NUL-terminated
  char m_szCity[kCityLength + 1] = {};  // NUL-terminated
  std::int8_t m_bSelected = 0;
  // The main industry's code (主たる業種：業種コード) as the import read it from the line, in
  // the column the line's own year names; -1 when it is longer than kIndustryCodeLength or
  // the line has moved since, and the code is read from the line.
  std::int8_t m_nIndustryCodeLength = -1;
  char m_szIndustryCode[kIndustryCodeLength] = {};  // not NUL-terminated
  int m_nColumns = 0;
};
