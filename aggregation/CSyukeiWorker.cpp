#include "aggregation/CSyukeiWorker.h"

#include <algorithm>
#include <stdexcept>

#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/SyukeiKind.h"
#include "aggregation/syukei_selection.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/import/CCsvLineFields.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/store/CMatterAmountCache.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"

namespace {

// List entries read per hold of the store's lock.
constexpr int kRowsPerLock = 256;
// Substance numbers below this are looked up in a table indexed by the number.
constexpr int kDirectSubstanceNumbers = 4096;
constexpr int kNotLookedUp = -2;
static_assert(+AMOUNT_AIR == +MEDIUM_AIR && +AMOUNT_WATER == +MEDIUM_WATER &&
                  +AMOUNT_SOIL == +MEDIUM_SOIL && +AMOUNT_LANDFILL == +MEDIUM_LANDFILL &&
                  +AMOUNT_SEWER == +MEDIUM_SEWAGE && +AMOUNT_OFFSITE == +MEDIUM_WASTE &&
                  +AMOUNT_COUNT == +MEDIUM_COUNT,
              "the kept amounts are in the order of the destinations");
constexpr int kIndustryColumnBefore2023 = 20;
constexpr int kIndustryColumnFrom2023 = 21;
constexpr std::size_t kResidentReadBudget = 4 << 20;

// The first of the codes (in table order) equal to `code`; the scan ends at the first code
// greater than it, as the tables are in ascending code order. -1 when none.
template <class Code, class CodeAt>
int ScanCodes(int count, const Code& code, CodeAt codeAt) {
  for (int index = 0; index < count; ++index) {
    const Code candidate = codeAt(index);
    if (candidate == code) {
      return index;
    }
    if (code < candidate) {
      return -1;
    }
  }
  return -1;
}

}  // namespace

CSyukeiWorker::CSyukeiWorker(CVelmoraData& store, CTotalDataSyukei& result)
    : m_store(store),
      m_result(result),
      m_item(*result.GetCondition()),
      m_nKind(m_item.m_nKind),
      m_nArea(m_item.m_nArea),
      m_pages(kResidentReadBudget) {}

void CSyukeiWorker::Run() {
  const bool knownKind =
      m_nKind == SYUKEI_EXHAUST || m_nKind == SYUKEI_INDUSTRY || m_nKind == SYUKEI_MATTER;
  const bool knownArea = m_nArea == AREA_NATION || m_nArea == AREA_PREFECTURE || m_nArea == AREA_CITY;
  if (!knownKind || !knownArea) {
    throw std::logic_error("no aggregation worker for this kind and area level");
  }
  CreateGrid();
  if (m_nKind != SYUKEI_MATTER) {
    m_counted.assign(static_cast<std::size_t>(m_store.GetPlantCount()), 0);
  }
  if (m_nArea != AREA_NATION) {
    m_plantAreas.assign(static_cast<std::size_t>(m_store.GetPlantCount()), PlantAreas());
  }
  if (const platform::SharedReadFile* file = m_store.GetPlantFileHandle()) {
    m_pages.Watch(file->Contents());
  }

  // One walk of the list: each row is placed and added in list order, so the sums are those
  // of the rows one after another. The list is read a batch of entries per hold of the lock.
  const CMatterAmountCache& lines = m_store.MatterAmountsInJob();
  const int entries = m_store.GetRowListCount();
  m_dTotal = entries;
  int rows[kRowsPerLock];
  RowPlace batch[kRowsPerLock];
  for (int first = 0; first < entries; first += kRowsPerLock) {
    m_store.ThrowIfCancelled();
    const int count = std::min(kRowsPerLock, entries - first);
    m_store.GetRowListRows(first, count, rows);
    for (int index = 0; index < count; ++index) {
      const CDataRowRecord* row = m_store.RowInJob(rows[index]);
      batch[index] = RowPlace();
      if (row != nullptr) {
        batch[index].plantRecord = row->m_nPlantRecord;
        batch[index].matterRecord = row->m_nMatterRecord;
      }
    }
    for (int index = 0; index < count; ++index) {
      AddRow(lines, batch[index]);
    }
    StepProgress(count);
  }
  m_pages.ReleaseAll();
  m_result.CalcTotals();
  SetUnitLabel();
}

void CSyukeiWorker::CreateGrid() {
  m_areaRecords = SelectedAreaRecords(m_item);
  const int areas = static_cast<int>(m_areaRecords.size());
  if (m_nKind == SYUKEI_EXHAUST) {
    m_result.Create(1, areas);
    return;
  }
  m_itemRecords = SelectedItemRecords(m_nKind == SYUKEI_INDUSTRY ? m_item.m_mstIndustry
                                                                 : m_item.m_mstChem);
  m_result.Create(areas, static_cast<int>(m_itemRecords.size()));
  if (m_nKind == SYUKEI_MATTER) {
    // The label starts from what was chosen: the dioxins, other substances, or everything.
    if (m_item.m_mstChem.GetSelectedCount() == 0) {
      m_bDioxinMark = true;
      m_bKilogramMark = true;
    } else {
      const int year = platform::AtoI(m_item.m_strYear);
      for (int record : m_itemRecords) {
        (IsDioxinSubstance(year, record) ? m_bDioxinMark : m_bKilogramMark) = true;
      }
    }
  } else {
    m_plantIndustry.assign(static_cast<std::size_t>(m_store.GetPlantCount()), kNotLookedUp);
  }
}

void CSyukeiWorker::StepProgress(double units) {
  m_dDone += units;
  const int progress = static_cast<int>(m_dDone * JOB_PROGRESS_MAX / m_dTotal);
  if (progress != m_nProgress) {
    m_nProgress = progress;
    m_store.SetProgress(progress);
  }
}

void CSyukeiWorker::AddRow(const CMatterAmountCache& lines, RowPlace& place) {
  switch (m_nArea) {
    case AREA_NATION:
      place.area = 0;
      break;
    default:
      FindAreas(place);
      break;
  }
  if (place.area < 0 && place.parentArea < 0) {
    return;
  }
  switch (m_nKind) {
    case SYUKEI_EXHAUST:
      place.item = 0;
      break;
    case SYUKEI_INDUSTRY:
      place.item = IndustryItem(place.plantRecord);
      break;
    default:
      place.item = SubstanceItem(lines.Substance(place.matterRecord));
      break;
  }
  if (place.item >= 0) {
    AddLine(lines, place);
  }
}

void CSyukeiWorker::FindAreas(RowPlace& place) {
  const int plantRecord = place.plantRecord;
  PlantAreas* known =
      plantRecord >= 0 && static_cast<std::size_t>(plantRecord) < m_plantAreas.size()
          ? &m_plantAreas[static_cast<std::size_t>(plantRecord)]
          : nullptr;
  if (known != nullptr && known->area != kNotLookedUp) {
    place.area = known->area;
    place.parentArea = known->parentArea;
    return;
  }
  if (m_nArea == AREA_PREFECTURE) {
    place.area = PrefectureArea(plantRecord);
  } else {
    CityAreas(plantRecord, place);
  }
  if (known != nullptr) {
    known->area = place.area;
    known->parentArea = place.parentArea;
  }
}

void CSyukeiWorker::ReadAreaCode(int plantRecord, bool withCity, std::string& code) const {
  // The codes are read in place: no job changes them while this one runs.
  const CPlantIndexEntry* entry = m_store.PlantEntryInJob(plantRecord);
  code.clear();
  if (entry != nullptr) {
    code += entry->m_szPref;
    if (withCity) {
      code += entry->m_szCity;
    }
  }
}

int CSyukeiWorker::PrefectureArea(int plantRecord) {
  ReadAreaCode(plantRecord, false, m_text);
  const auto known = m_prefectureAreas.find(m_text);
  if (known != m_prefectureAreas.end()) {
    return known->second;
  }
  const int area = ScanCodes(static_cast<int>(m_areaRecords.size()), std::string_view(m_text),
                             [this](int index) {
                               return m_item.m_mstPref.CellView(
                                   0, m_areaRecords[static_cast<std::size_t>(index)]);
                             });
  m_prefectureAreas.emplace(m_text, area);
  return area;
}

void CSyukeiWorker::CityAreas(int plantRecord, RowPlace& place) {
  if (m_cityOwnAreas.empty() && m_cityParentAreas.empty()) {
    // Chosen municipalities by code, chosen cities with wards by name; a later record of
    // the same code or name takes the place of an earlier one.
    std::string parent;
    for (std::size_t area = 0; area < m_areaRecords.size(); ++area) {
      const int record = m_areaRecords[area];
      parent.clear();
      m_item.m_mstCity.GetParentCity(record, parent);
      if (parent == "1") {
        m_cityParentAreas[std::string(m_item.m_mstCity.CellView(1, record))] =
            static_cast<int>(area);
      } else {
        m_cityOwnAreas[std::string(m_item.m_mstCity.CellView(0, record))] =
            static_cast<int>(area);
      }
    }
  }
  ReadAreaCode(plantRecord, true, m_text);
  const auto known = m_cityAreas.find(m_text);
  if (known != m_cityAreas.end()) {
    place.area = known->second.area;
    place.parentArea = known->second.parentArea;
    return;
  }
  RowPlace found;
  const auto own = m_cityOwnAreas.find(m_text);
  if (own != m_cityOwnAreas.end()) {
    found.area = own->second;
  }
  // A ward counts also in its city with wards, found by the city's name.
  const int record = m_item.m_mstCity.Find(0, m_text);
  std::string parent;
  if (record >= 0 && m_item.m_mstCity.GetParentCity(record, parent) && parent != "1" &&
      parent != "0") {
    const auto city = m_cityParentAreas.find(parent);
    if (city != m_cityParentAreas.end()) {
      found.parentArea = city->second;
    }
  }
  m_cityAreas.emplace(m_text, found);
  place.area = found.area;
  place.parentArea = found.parentArea;
}

int CSyukeiWorker::IndustryItem(int plantRecord) {
  if (plantRecord < 0 || static_cast<std::size_t>(plantRecord) >= m_plantIndustry.size()) {
    return -1;
  }
  int& item = m_plantIndustry[static_cast<std::size_t>(plantRecord)];
  if (item != kNotLookedUp) {
    return item;
  }
  const CPlantIndexEntry* entry = m_store.PlantEntryInJob(plantRecord);
  if (entry != nullptr && entry->m_nIndustryCodeLength >= 0) {
    // The code the import kept.
    m_text.assign(entry->m_szIndustryCode,
                  static_cast<std::size_t>(entry->m_nIndustryCodeLength));
  } else {
    // The main industry (主たる業種) moved one column to the right after 2022. The two fields
    // are read in place, on the job's thread.
    m_pages.Count(m_store.PlantLineInJob(plantRecord).size());
    m_store.GetPlantFieldInJob(plantRecord, 1, CCsvLineFields::kFieldBufferSize, m_text);
    const int column = IsYearFrom2023(platform::AtoI(m_text)) ? kIndustryColumnFrom2023
                                                              : kIndustryColumnBefore2023;
    m_store.GetPlantFieldInJob(plantRecord, column, CCsvLineFields::kFieldBufferSize, m_text);
  }
  const auto known = m_industryItems.find(m_text);
  if (known != m_industryItems.end()) {
    item = known->second;
    return item;
  }
  item = ScanCodes(static_cast<int>(m_itemRecords.size()), std::string_view(m_text),
                   [this](int index) {
                     return m_item.m_mstIndustry.CellView(
                         0, m_itemRecords[static_cast<std::size_t>(index)]);
                   });
  m_industryItems.emplace(m_text, item);
  return item;
}

int CSyukeiWorker::SubstanceItem(int number) {
  const bool direct = number >= 0 && number < kDirectSubstanceNumbers;
  if (direct && static_cast<std::size_t>(number) < m_substanceItemsByNumber.size() &&
      m_substanceItemsByNumber[static_cast<std::size_t>(number)] != kNotLookedUp) {
    return m_substanceItemsByNumber[static_cast<std::size_t>(number)];
  }
  if (!direct) {
    const auto known = m_substanceItems.find(number);
    if (known != m_substanceItems.end()) {
      return known->second;
    }
  }
  const int item = ScanCodes(static_cast<int>(m_itemRecords.size()), number, [this](int index) {
    return platform::AtoI(
        m_item.m_mstChem.CellView(0, m_itemRecords[static_cast<std::size_t>(index)]));
  });
  if (direct) {
    if (static_cast<std::size_t>(number) >= m_substanceItemsByNumber.size()) {
      m_substanceItemsByNumber.resize(static_cast<std::size_t>(number) + 1, kNotLookedUp);
    }
    m_substanceItemsByNumber[static_cast<std::size_t>(number)] = item;
  } else {
    m_substanceItems.emplace(number, item);
  }
  return item;
}

// Adds the row's attachment line into the cells of the row's areas and item.
void CSyukeiWorker::AddLine(const CMatterAmountCache& lines, const RowPlace& place) {
  // Destinations and industries count a facility once in each cell it belongs to.
  bool firstOfFacility = true;
  if (m_nKind != SYUKEI_MATTER && place.plantRecord >= 0 &&
      static_cast<std::size_t>(place.plantRecord) < m_counted.size()) {
    char& counted = m_counted[static_cast<std::size_t>(place.plantRecord)];
    firstOfFacility = counted == 0;
    counted = 1;
  }
  double amounts[MEDIUM_COUNT];
  lines.ReadAmounts(place.matterRecord, amounts);
  const bool milligrams = lines.IsMgTeq(place.matterRecord);
  if (m_nKind == SYUKEI_MATTER) {
    (milligrams ? m_bDioxinMark : m_bKilogramMark) = true;
  }
  for (const int area : {place.area, place.parentArea}) {
    if (area < 0) {
      continue;
    }
    CSyukeiCell& cell = m_nKind == SYUKEI_EXHAUST ? m_result.Cell(0, area)
                                                  : m_result.Cell(area, place.item);
    if (m_nKind == SYUKEI_MATTER) {
      // Substance cells keep mg-TEQ as it stands and count every line.
      ++cell.nNoticeCount;
      cell.nUnitFlag = milligrams ? 1 : 0;
      for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
        cell.dAmounts[medium] += amounts[medium];
      }
    } else {
      if (firstOfFacility) {
        ++cell.nNoticeCount;
      }
      const double factor = milligrams ? 0.000001 : 1.0;
      for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
        cell.dAmounts[medium] += amounts[medium] * factor;
      }
    }
  }
}

void CSyukeiWorker::SetUnitLabel() {
  if (m_nKind != SYUKEI_MATTER || !m_bDioxinMark) {
    m_result.m_strUnit = "(kg)";
  } else if (m_bKilogramMark) {
    m_result.m_strUnit = "(kg(ダイオキシン類はmg-TEQ))";
  } else {
    m_result.m_strUnit = "(mg-TEQ)";
  }
}
