#pragma once
// The condition of one analysis (aggregation or comparison) of a data set: what to count and
// over which areas, substances, industries and facilities. It carries its own copies of the
// four code tables an analysis selects from and one CSearchItem that formats and converts
// substance numbers between data years.
#include <climits>
#include <string>
#include <vector>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/masters/CSearchTypeMaster.h"

class CSyukeiItem {
 public:
  CSyukeiItem() = default;
  virtual ~CSyukeiItem() = default;

  // Loads the four tables for the data year `year` from "csvfiles" (each the newest file not
  // after the year), the number formatter when both correspondence tables exist, and
  // empties the chosen facilities. Throws CCsvfileFormatException as the table loaders do.
  void LoadMasters(const std::string& year);

  int m_nAwayMatter = -1;   // facility multi-year comparison: substance record, -1 all
  int m_nAwayExhaust = -1;  // its medium (MediumKind), -1 all
  int m_nPref = 0;          // position of the chosen prefecture
  int m_nCityPref = 0;      // prefecture within which the municipalities were chosen
  int m_nIncsMatter = -1;   // increase/decrease comparison: substance record, -1 all
  int m_nPairMatter = -1;   // regional multi-year comparison: -1 all substances, else the selection
  std::string m_strYear;
  CSearchTypeMaster m_mstPref;
  CSearchTypeMaster m_mstCity;
  CSearchTypeMaster m_mstChem;
  CSearchTypeMaster m_mstIndustry;
  CSearchItem m_search;
  int m_nIncsExhaust = 0;                // increase/decrease medium (MediumKind)
  int m_nKind = 0;                       // SyukeiKind: SYUKEI_EXHAUST
  int m_nArea = 0;                       // SyukeiArea: AREA_NATION
  int m_nCompareKind = 0;                // HikakuKind: HIKAKU_PAIR
  std::vector<std::string> m_arrPlants;  // chosen facilities, upper-case reference numbers
  int m_bRange = 0;                      // the increase/decrease range filter is on
  int m_nRangeUnit = -1;                 // 0 増減割合(%), 1 増減量(kg)
  int m_nRangeMin = INT_MAX;             // INT_MAX: no bound
  int m_nRangeMax = INT_MAX;
};
