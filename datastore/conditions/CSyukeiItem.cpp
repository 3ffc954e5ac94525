// Loading of an analysis condition's own tables for the data year.
#include "datastore/conditions/CSyukeiItem.h"

#include "datastore/masters/master_files.h"
#include "platform/numbers.h"
#include "platform/paths.h"

void CSyukeiItem::LoadMasters(const std::string& year) {
  m_strYear = year;
  const int dataYear = platform::AtoI(year);
  const std::filesystem::path folder = CsvfilesFolder();

  m_mstChem.LoadText(3, RequireYearTable(folder, "chem", dataYear), "第一種指定化学物質");
  m_mstIndustry.Load(2, RequireYearTable(folder, "industry", dataYear), "主たる業種");
  m_mstPref.Load(2, RequireYearTable(folder, "pref", dataYear), "都道府県");
  m_mstCity.Load(2, RequireYearTable(folder, "city", dataYear), "市区町村");
  // Without both correspondence tables the formatter stays empty: numbers then show no
  // counterparts.
  if (platform::FindFileIgnoringCase(folder, "Relation.csv") &&
      platform::FindFileIgnoringCase(folder, "Relation2.csv")) {
    m_search.LoadMasters(year);
  }
  m_arrPlants.clear();
}
