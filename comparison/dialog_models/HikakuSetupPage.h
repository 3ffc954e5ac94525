#pragma once
// One data page as the comparison set-ups list it: its data-set name, its store and whether
// it is chosen for the next multi-year comparison.
#include <string>

class CVelmoraData;

struct HikakuSetupPage {
  std::string m_strDataName;
  CVelmoraData* m_pStore = nullptr;
  int m_bCompare = 0;
};
