#include "aggregation/CSyukeiWorker.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <string>
#include <string_view>

#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/SyukeiKind.h"
#include "aggregation/syukei_selection.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/import/CCsvLineFields.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/store/CMatterAmountCache.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"
#include "platform/page_allocator.h"
#include "platform/work_chunks.h"

namespace {

// A list shorter than this is walked on the job's thread alone: starting threads would cost
// more than they save.
constexpr int kLeastRowsToSplit = 1 << 17;
// Rows read per hold of the store's lock, and placed per range: the slots hold a few MiB.
constexpr int kRowsPerRange = 2048;
// Threads that place ranges: more would mostly wait for the one that adds.
constexpr int kMostPlacingThreads = 4;
// Ranges placed ahead of the one to add next, per thread.
constexpr int kSlotsPerThread = 4;
// Looks at a slot taken before the thread that waits for it sleeps.
constexpr int kYieldsBeforeSleep = 64;
static_assert(+AMOUNT_AIR == +MEDIUM_AIR && +AMOUNT_WATER == +MEDIUM_WATER &&
                  +AMOUNT_SOIL == +MEDIUM_SOIL && +AMOUNT_LANDFILL == +MEDIUM_LANDFILL &&
                  +AMOUNT_SEWER == +MEDIUM_SEWAGE && +AMOUNT_OFFSITE == +MEDIUM_WASTE &&
                  +AMOUNT_COUNT == +MEDIUM_COUNT,
              "the kept amounts are in the order of the destinations");
constexpr int kIndustryColumnBefore2023 = 20;
constexpr int kIndustryColumnFrom2023 = 21;
constexpr std::size_t kResidentReadBudget = 4 << 20;

}  // namespace

CSyukeiWorker::CSyukeiWorker(CVelmoraData& store, CTotalDataSyukei& result)
    : m_store(store),
      m_result(result),
      m_item(*result.GetCondition()),
      m_lines(store.MatterAmountsInJob()),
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
  BuildCodeTables();
  m_nPlants = m_store.GetPlantCount();
  if (m_nKind != SYUKEI_MATTER) {
    m_counted.assign(static_cast<std::size_t>(m_nPlants), 0);
  }
  if (const platform::SharedReadFile* file = m_store.GetPlantFileHandle()) {
    m_pages.Watch(file->Contents());
  }

  m_nEntries = m_store.GetRowListCount();
  m_dTotal = m_nEntries;
  if (m_nEntries < kLeastRowsToSplit || platform::WorkThreads() < 2) {
    WalkList();
  } else {
    WalkListOnThreads();
  }
  m_pages.ReleaseAll();
  m_result.CalcTotals();
  SetUnitLabel();
}

void CSyukeiWorker::WalkList() {
  // Each row is placed and added in list order.
  m_rows.resize(static_cast<std::size_t>(std::min(m_nEntries, kRowsPerRange)));
  FacilityPlace facility;
  facility.plantRecord = -2;
  PlacedRow placed;
  for (int first = 0; first < m_nEntries; first += kRowsPerRange) {
    m_store.ThrowIfCancelled();
    const int count = std::min(kRowsPerRange, m_nEntries - first);
    m_store.GetRowListRows(first, count, m_rows.data());
    for (int index = 0; index < count; ++index) {
      PlaceRow(m_rows[static_cast<std::size_t>(index)], facility, placed);
      AddRows(&placed, 1);
    }
    StepProgress(count);
  }
  m_rows = {};
}

void CSyukeiWorker::WalkListOnThreads() {
  // The list is cut into ranges, placed on the job's threads; a range's rows are added as
  // soon as every range before it is added, by whichever thread finds it ready, while the
  // threads place further ranges into the free slots.
  m_nRanges = (m_nEntries + kRowsPerRange - 1) / kRowsPerRange;
  const int threads = std::min(platform::WorkThreads(), kMostPlacingThreads);
  m_nSlots = std::min(m_nRanges, kSlotsPerThread * threads);
  const std::size_t slotRows = static_cast<std::size_t>(m_nSlots) * kRowsPerRange;
  m_rows.resize(slotRows);
  m_placed.reset(new PlacedRow[slotRows]);
  // Mapped in one call: page faults one at a time would hold up the first ranges.
  platform::PrefaultPages(m_placed.get(), slotRows * sizeof(PlacedRow));
  m_rangePlaced = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(m_nRanges));
  // Each thread takes the next range of the list, places it, and adds what is ready.
  std::atomic<int> nextRange{0};
  platform::RunChunks(threads, [this, &nextRange](int, int) {
    try {
      for (int range; !m_bStopped && (range = nextRange++) < m_nRanges;) {
        if (PlaceRange(range)) {
          AddPlacedRanges();
        }
      }
    } catch (...) {
      // Threads waiting for a slot this range would have freed end too.
      m_bStopped = true;
      WakeSleepers();
      throw;
    }
  });
  m_rows = {};
  m_placed = nullptr;
  m_rangePlaced = nullptr;
}

void CSyukeiWorker::CreateGrid() {
  m_areaRecords = SelectedAreaRecords(m_item);
  const int areas = static_cast<int>(m_areaRecords.size());
  if (m_nKind == SYUKEI_EXHAUST) {
    m_result.Create(1, areas);
    m_nItems = 1;
  } else {
    m_itemRecords = SelectedItemRecords(m_nKind == SYUKEI_INDUSTRY ? m_item.m_mstIndustry
                                                                   : m_item.m_mstChem);
    m_nItems = static_cast<int>(m_itemRecords.size());
    m_result.Create(areas, m_nItems);
  }
  m_cells = m_result.GetRows() > 0 && m_result.GetCols() > 0 ? &m_result.Cell(0, 0) : nullptr;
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
  }
}

void CSyukeiWorker::BuildCodeTables() {
  if (m_nArea == AREA_PREFECTURE) {
    m_tables.BuildPrefectures(m_item.m_mstPref, m_areaRecords);
  } else if (m_nArea == AREA_CITY) {
    m_tables.BuildMunicipalities(m_item.m_mstCity, m_areaRecords);
  }
  if (m_nKind == SYUKEI_INDUSTRY) {
    m_tables.BuildIndustries(m_item.m_mstIndustry, m_itemRecords);
  } else if (m_nKind == SYUKEI_MATTER) {
    m_tables.BuildSubstances(m_item.m_mstChem, m_itemRecords);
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

bool CSyukeiWorker::PlaceRange(int range) {
  WaitForSlot(range);
  m_store.ThrowIfCancelled();
  if (m_bStopped) {
    return false;  // another range ended the job; its failure is the job's
  }
  const int first = range * kRowsPerRange;
  const int count = std::min(kRowsPerRange, m_nEntries - first);
  const std::size_t slot = static_cast<std::size_t>(range % m_nSlots) * kRowsPerRange;
  m_store.GetRowListRows(first, count, &m_rows[slot]);
  // Rows of one facility follow each other in most lists: its place is looked up once.
  FacilityPlace facility;
  facility.plantRecord = -2;
  for (std::size_t index = slot; index < slot + static_cast<std::size_t>(count); ++index) {
    PlaceRow(m_rows[index], facility, m_placed[index]);
  }
  m_rangePlaced[static_cast<std::size_t>(range)] = true;
  return true;
}

void CSyukeiWorker::WaitForSlot(int range) {
  // The range's slot is free once the range that used it before is added. That range is
  // being placed or added already, so the wait is mostly short: the thread waits awake for
  // a while, then asleep, so that waiting threads leave the machine to those at work.
  const auto slotFree = [this, range] { return m_nAdded > range - m_nSlots || m_bStopped; };
  for (int spin = 0; spin < kYieldsBeforeSleep; ++spin) {
    if (slotFree()) {
      return;
    }
    std::this_thread::yield();
  }
  std::unique_lock lock(m_slotLock);
  ++m_nSleeping;
  m_slotFreed.wait(lock, slotFree);
  --m_nSleeping;
}

void CSyukeiWorker::WakeSleepers() {
  if (m_nSleeping > 0) {
    { std::lock_guard lock(m_slotLock); }
    m_slotFreed.notify_all();
  }
}

void CSyukeiWorker::AddPlacedRanges() {
  // One thread adds at a time; a thread that finds another adding leaves its range to it.
  while (!m_bAdding.exchange(true)) {
    int next = m_nAdded;
    while (next < m_nRanges && m_rangePlaced[static_cast<std::size_t>(next)]) {
      const int count = std::min(kRowsPerRange, m_nEntries - next * kRowsPerRange);
      AddRows(&m_placed[static_cast<std::size_t>(next % m_nSlots) * kRowsPerRange], count);
      StepProgress(count);
      m_nAdded = ++next;
      WakeSleepers();
    }
    m_bAdding = false;
    // A range placed after the look above and before the flag went down is added here.
    if (next >= m_nRanges || !m_rangePlaced[static_cast<std::size_t>(next)]) {
      return;
    }
  }
}

void CSyukeiWorker::PlaceRow(int row, FacilityPlace& facility, PlacedRow& placed) const {
  const CDataRowRecord* record = m_store.RowInJob(row);
  const int plantRecord = record != nullptr ? record->m_nPlantRecord : -1;
  const int matterRecord = record != nullptr ? record->m_nMatterRecord : -1;
  placed.plantRecord = plantRecord;
  placed.cell = -1;
  placed.parentCell = -1;
  if (plantRecord != facility.plantRecord) {
    facility = FindFacility(plantRecord);
  }
  if (facility.area < 0 && facility.parentArea < 0) {
    return;
  }
  int item = 0;
  if (m_nKind == SYUKEI_INDUSTRY) {
    item = facility.item;
  } else if (m_nKind == SYUKEI_MATTER) {
    item = m_tables.SubstanceItem(m_lines.Substance(matterRecord));
  }
  if (item < 0) {
    return;
  }
  placed.milligrams = m_lines.IsMgTeq(matterRecord);
  m_lines.ReadAmounts(matterRecord, placed.amounts);
  placed.cell = facility.area >= 0 ? facility.area * m_nItems + item : -1;
  placed.parentCell = facility.parentArea >= 0 ? facility.parentArea * m_nItems + item : -1;
}

CSyukeiWorker::FacilityPlace CSyukeiWorker::FindFacility(int plantRecord) const {
  FacilityPlace place;
  place.plantRecord = plantRecord;
  if (m_nArea == AREA_NATION) {
    place.area = 0;
  } else {
    // The codes are read in place: no job changes them while this one runs.
    const CPlantIndexEntry* entry = m_store.PlantEntryInJob(plantRecord);
    char code[CPlantIndexEntry::kPrefLength + CPlantIndexEntry::kCityLength];
    std::size_t length = 0;
    if (entry != nullptr) {
      for (const char* text : {entry->m_szPref, entry->m_szCity}) {
        for (; *text != '\0'; ++text) {
          code[length++] = *text;
        }
        if (m_nArea == AREA_PREFECTURE) {
          break;
        }
      }
    }
    const CSyukeiCodeTables::Areas areas = m_tables.FindAreas(std::string_view(code, length));
    place.area = areas.area;
    place.parentArea = areas.parentArea;
  }
  if (m_nKind == SYUKEI_INDUSTRY && (place.area >= 0 || place.parentArea >= 0)) {
    place.item = IndustryItem(plantRecord);
  }
  return place;
}

int CSyukeiWorker::IndustryItem(int plantRecord) const {
  if (plantRecord < 0 || plantRecord >= m_nPlants) {
    return -1;
  }
  const CPlantIndexEntry* entry = m_store.PlantEntryInJob(plantRecord);
  if (entry != nullptr && entry->m_nIndustryCodeLength >= 0) {
    // The code the import kept.
    return m_tables.IndustryItem(std::string_view(
        entry->m_szIndustryCode, static_cast<std::size_t>(entry->m_nIndustryCodeLength)));
  }
  // The main industry (主たる業種) moved one column to the right after 2022. The two fields
  // are read in place.
  {
    std::lock_guard lock(m_pagesLock);
    m_pages.Count(m_store.PlantLineInJob(plantRecord).size());
  }
  std::string text;
  m_store.GetPlantFieldInJob(plantRecord, 1, CCsvLineFields::kFieldBufferSize, text);
  const int column = IsYearFrom2023(platform::AtoI(text)) ? kIndustryColumnFrom2023
                                                          : kIndustryColumnBefore2023;
  m_store.GetPlantFieldInJob(plantRecord, column, CCsvLineFields::kFieldBufferSize, text);
  return m_tables.IndustryItem(text);
}

void CSyukeiWorker::AddRows(const PlacedRow* rows, int count) {
  for (int index = 0; index < count; ++index) {
    const PlacedRow& row = rows[index];
    if (row.cell < 0 && row.parentCell < 0) {
      continue;
    }
    // Destinations and industries count a facility once in each cell it belongs to: with
    // its first row in list order.
    bool firstOfFacility = true;
    if (m_nKind != SYUKEI_MATTER && row.plantRecord >= 0 &&
        static_cast<std::size_t>(row.plantRecord) < m_counted.size()) {
      char& counted = m_counted[static_cast<std::size_t>(row.plantRecord)];
      firstOfFacility = counted == 0;
      counted = 1;
    }
    if (m_nKind == SYUKEI_MATTER) {
      (row.milligrams ? m_bDioxinMark : m_bKilogramMark) = true;
    }
    for (const int cell : {row.cell, row.parentCell}) {
      if (cell >= 0) {
        AddRow(m_cells[cell], row, firstOfFacility);
      }
    }
  }
}

void CSyukeiWorker::AddRow(CSyukeiCell& cell, const PlacedRow& row, bool firstOfFacility) {
  if (m_nKind == SYUKEI_MATTER) {
    // Substance cells keep mg-TEQ as it stands and count every line; the cell's unit is that
    // of its last line.
    ++cell.nNoticeCount;
    cell.nUnitFlag = row.milligrams ? 1 : 0;
    for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
      cell.dAmounts[medium] += row.amounts[medium];
    }
  } else {
    if (firstOfFacility) {
      ++cell.nNoticeCount;
    }
    // Destinations and industries add mg-TEQ as kilograms.
    const double factor = row.milligrams ? 0.000001 : 1.0;
    for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
      cell.dAmounts[medium] += row.amounts[medium] * factor;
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
