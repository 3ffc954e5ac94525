/*
 * Maps facilities of any data page to rows of a comparison result through the facility register.
 * The constructor indexes each result row by the (year, 14-character reference) key of its
 * facility in the first store and collects the distinct years. RowOf caches answers per facility
 * of the current page. FindRow finds the facility's register record by its own year, then looks up
 * that record's field for each row year in the index.
 */
#include "comparison/CHikakuFacilityMatcher.h"

#include <algorithm>

#include "comparison/CTotalDataHikaku.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"

namespace {

// The register holds the first 14 characters of a reference number.
constexpr int kRegisterReferenceBufferSize = 15;
constexpr int kFieldBufferSize = 1024;
// The register's field of data year y is y - 2000.
constexpr int kRegisterFirstYear = 2000;

}  // namespace

CHikakuFacilityMatcher::CHikakuFacilityMatcher(const CVelmoraData& first,
                                               const CTotalDataHikaku& result,
                                               const CSearchTypeMaster* plantRegister)
    : m_pRegister(plantRegister) {
  // Going from the last row down, each earlier row overwrites the map entry, so a key shared by
  // rows 2 and 5 ends at row 2.
  for (int row = result.GetRowCount(); row-- > 0;) {  // backwards: the first row wins
    std::pair<int, std::string> key = RegisterKey(first, result.Row(row).m_nKey);
    if (std::find(m_years.begin(), m_years.end(), key.first) == m_years.end()) {
      m_years.push_back(key.first);
    }
    m_rowOfKey[std::move(key)] = row;
  }
}

std::pair<int, std::string> CHikakuFacilityMatcher::RegisterKey(const CVelmoraData& store,
                                                                int plant) {
  std::string reference;
  store.GetPlantField(plant, kReferenceColumn, kRegisterReferenceBufferSize, reference);
  std::string year;
  store.GetPlantField(plant, kPlantYearColumn, kFieldBufferSize, year);
  return {platform::AtoI(year), reference};
}

int CHikakuFacilityMatcher::RowOf(const CVelmoraData& page, int plant) {
  if (&page != m_pPage) {
    m_pPage = &page;
    m_rowOfPlant.assign(static_cast<std::size_t>(std::max(0, page.GetPlantCount())), 0);
  }
  if (plant < 0 || plant >= static_cast<int>(m_rowOfPlant.size())) {
    return -1;
  }
  int& known = m_rowOfPlant[static_cast<std::size_t>(plant)];
  if (known == 0) {
    // The answer is kept as row + 2, so 0 means not yet asked and 1 means no row (-1 + 2); row 3
    // is stored as 5.
    known = FindRow(page, plant) + 2;
  }
  return known - 2;
}

int CHikakuFacilityMatcher::FindRow(const CVelmoraData& page, int plant) const {
  if (m_pRegister == nullptr) {
    return -1;
  }
  const auto [year, reference] = RegisterKey(page, plant);
  const int record = m_pRegister->Find(year - kRegisterFirstYear, reference);
  if (record < 0) {
    return -1;
  }
  int found = -1;
  for (int rowYear : m_years) {
    std::string rowReference;
    if (!m_pRegister->GetCell(rowYear - kRegisterFirstYear, record, rowReference)) {
      continue;
    }
    const auto row = m_rowOfKey.find({rowYear, rowReference});
    // When several years match, the smallest row index wins.
    if (row != m_rowOfKey.end() && (found < 0 || row->second < found)) {
      found = row->second;
    }
  }
  return found;
}
