#pragma once
// One facility of the notification-form print: its records and its pages.
#include <vector>

// Field kinds of CVelmoraData::GetPrintGroupValue / SetPrintGroupValue
// (PGROUP_ROWS: GetPrintGroupRow / SetPrintGroupRow).
enum EPrintGroupField {
  PGROUP_PLANT_REC = 0,       // the facility's main-sheet record
  PGROUP_COUNT = 1,           // substance records; setting it reallocates them
  PGROUP_ROWS = 2,            // the substance records (attachment records), one at a time
  PGROUP_INDUSTRY_COUNT = 3,
  PGROUP_FIRST_INDUSTRY = 4,
  PGROUP_PAGES = 5,
};

struct CPrintGroup {
  int m_nPlantRecord = 0;
  std::vector<int> m_arrMatterRecords;  // its size is the substance count
  int m_nIndustryCount = 0;
  int m_nFirstIndustry = 0;
  int m_nPages = 0;
};
