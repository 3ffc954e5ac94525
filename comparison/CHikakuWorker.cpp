// The comparison workers' shared part: the compared pages, their years and the reading of a
// line into an item.
#include "comparison/CHikakuWorker.h"

#include <algorithm>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_unit_label.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/store/CVelmoraData.h"
#include "output/export/output_jobs.h"
#include "platform/numbers.h"

namespace {

// A substance number of the first page's table: field 0.
constexpr int kChemNumberField = 0;
// ConvertNumber's answer when a number has no counterpart in the other era.
constexpr const char* kNoCounterpart = "-";
// Plain substance numbers below this are remembered in a table per page, others by their text.
constexpr int kTabledNumbers = 1 << 16;
// Marks a slot of m_pageRecordOfNumber not yet looked up. It is -2 because -1 is a real answer,
// meaning "not in the table".
constexpr int kUnknownRecord = -2;
// The progress is passed on once per this many units of work, and at the last.
constexpr int kProgressStep = 256;

// Two years share an era when they lie on the same side of both the 2010 and the 2023 boundaries.
// For example, 2015 and 2022 share one; 2022 and 2023 do not.
bool SameEra(int a, int b) {
  return IsYearFrom2010(a) == IsYearFrom2010(b) && IsYearFrom2023(a) == IsYearFrom2023(b);
}

}  // namespace

// With no compare tabs, the store is the only page, so column 0 is the store's own page. Each
// page's year is parsed from its own condition. Every per-page cache gets one slot per page.
CHikakuWorker::CHikakuWorker(CVelmoraData& store)
    : m_store(store),
      m_condition(store.GetHikakuItem()),
      m_pages(store.GetCompareTabs()),
      m_pRegister(store.GetRegister()),
      m_result(*static_cast<CTotalDataHikaku*>(store.GetHikakuResult())) {
  // Without this page, the per-page caches and column 0 would have no page to refer to.
  if (m_pages.empty()) {
    m_pages.push_back(&store);
  }
  for (CVelmoraData* page : m_pages) {
    m_years.push_back(platform::AtoI(page->GetHikakuItem().m_strYear));
  }
  m_firstNumbers.resize(m_pages.size());
  m_pageRecords.resize(m_pages.size());
  m_pageRecordOfNumber.resize(m_pages.size());
}

void CHikakuWorker::CompareAway() {
  // An away substance of -1 means every substance.
  if (m_condition.m_nAwayMatter == -1) {
    CompareAllSubstances();
  } else {
    CompareOneSubstance();
  }
}

void CHikakuWorker::CompareAllSubstances() {
  CompareFacilities(-1);
  FilterRangeWhenAsked();
}

void CHikakuWorker::CompareOneSubstance() { CompareFacilities(m_condition.m_nAwayMatter); }

void CHikakuWorker::CompareIncsOneSubstance() {
  CompareFacilities(m_condition.m_nIncsMatter);
  FilterRangeWhenAsked();
}

void CHikakuWorker::ComparePair() {
  switch (m_condition.m_nArea) {
    case AREA_NATION:
      ComparePairNation();
      break;
    case AREA_PREFECTURE:
      ComparePairPrefecture();
      break;
    case AREA_CITY:
      ComparePairCity();
      break;
    default:
      // Any other area kind throws, ending the job with the condition error.
      RejectCondition();
  }
}

void CHikakuWorker::RejectCondition() { throw INSIDE_CONDITION_ERROR; }

// Page 0 and any page in its era keep their number unchanged. Other pages take the first
// counterpart ConvertNumber finds, and "-" becomes empty, so the line matches nothing. The
// returned reference points into an unordered_map node, which stays valid as later entries are
// added.
const std::string& CHikakuWorker::FirstNumber(int page, const std::string& number) {
  auto& known = m_firstNumbers[static_cast<std::size_t>(page)];
  const auto found = known.find(number);
  if (found != known.end()) {
    return found->second;
  }
  std::string first = number;
  if (!SameEra(m_years[static_cast<std::size_t>(page)], m_years[0])) {
    CSearchItem::Counterparts counterparts;
    m_pages[static_cast<std::size_t>(page)]->GetSearchItem().ConvertNumber(
        m_years[static_cast<std::size_t>(page)], m_years[0], number, counterparts);
    first = counterparts[0] == kNoCounterpart ? std::string() : counterparts[0];
  }
  return known.emplace(number, std::move(first)).first->second;
}

int CHikakuWorker::FirstRecord(const std::string& number) {
  // An empty number has no first-page counterpart, so it answers -1 without a lookup.
  if (number.empty()) {
    return -1;
  }
  const auto found = m_firstRecords.find(number);
  if (found != m_firstRecords.end()) {
    return found->second;
  }
  // A miss is cached as -1 too, so an absent number is searched only once.
  const int record = m_condition.m_mstChem.Find(kChemNumberField, number);
  m_firstRecords.emplace(number, record);
  return record;
}

int CHikakuWorker::PageRecord(int page, const std::string& number) {
  auto& known = m_pageRecords[static_cast<std::size_t>(page)];
  const auto found = known.find(number);
  if (found != known.end()) {
    return found->second;
  }
  // Caches the whole chain per page, saving both the era conversion and the table search on a
  // repeated number.
  const int record = FirstRecord(FirstNumber(page, number));
  known.emplace(number, record);
  return record;
}

int CHikakuWorker::PageRecord(int page, const CHikakuLine& line) {
  // Numbers that are not plain, negative, or at least 65536 fall back to the text-keyed cache.
  if (!line.plainNumber || line.substance < 0 || line.substance >= kTabledNumbers) {
    return PageRecord(page, line.number);
  }
  auto& known = m_pageRecordOfNumber[static_cast<std::size_t>(page)];
  const auto at = static_cast<std::size_t>(line.substance);
  if (at >= known.size()) {
    // The table grows only to the largest number seen. For example, substance 300 seen first sizes
    // it to 301 slots, all unknown except the one about to be filled.
    known.resize(at + 1, kUnknownRecord);
  }
  if (known[at] == kUnknownRecord) {
    known[at] = PageRecord(page, line.number);
  }
  return known[at];
}

void CHikakuWorker::ReadLine(int page, int matter) {
  m_reader.Read(*m_pages[static_cast<std::size_t>(page)], matter, m_line);
}

void CHikakuWorker::AddLine(CHikakuItem& item, int column, const CHikakuLine& line) {
  const auto at = static_cast<std::size_t>(column);
  // The presence flag is set even when every amount is 0, so a reported zero differs from no line.
  item.m_present[at] = 1;
  (line.teq ? m_bTeq : m_bKilograms) = true;
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    // Amounts add up, so two lines of one substance in one column are summed.
    item.m_amounts[at][medium] += line.amounts[static_cast<std::size_t>(medium)];
  }
}

void CHikakuWorker::Step() {
  m_store.ThrowIfCancelled();
  ++m_nProcessed;
  // The cancel request is tested at every step, but progress is reported only every 256 units and
  // at the last. With a total of 1000, reports fall at 256, 512, 768 and 1000.
  if (m_nProcessed % kProgressStep == 0 || m_nProcessed == m_nTotal) {
    m_store.SetProgressRatio(m_nProcessed, m_nTotal);
  }
}

void CHikakuWorker::SetUnitLabel() { m_result.m_strUnit = HikakuUnitLabel(m_bKilograms, m_bTeq); }

template <typename Line>
std::vector<Line> CHikakuWorker::KeepListedRows(
    CVelmoraData& page, bool inRowOrder,
    const std::function<bool(const CHikakuListedRow&, Line&)>& keep) {
  // Reserved, not written: only the kept lines' memory is ever touched.
  std::vector<Line> kept;
  // The reservation is clamped at 0 so that a negative list count cannot turn into a huge size.
  kept.reserve(static_cast<std::size_t>(std::max(page.GetRowListCount(), 0)));
  bool inOrder = true;
  int previous = -1;
  SelectListedRows(page, [&](int row, const CDataRowRecord& record) {
    const CHikakuListedRow listed{row, record.m_nPlantRecord, record.m_nMatterRecord};
    Line line;
    if (!keep(listed, line)) {
      return false;
    }
    // Becomes false as soon as a kept row comes before the one kept just before it, meaning the
    // list is sorted in some other order.
    inOrder = inOrder && previous <= row;
    previous = row;
    kept.push_back(line);
    return true;
  });
  // The rows are rescanned in row order, calling `keep` again for each hit row. This relies on
  // `keep` giving the same answer for a row each time; rows it rejected were already unmarked in
  // the first pass.
  if (inRowOrder && !inOrder) {
    // A sorted list: the kept rows are exactly those the marking left hit, read in row order.
    kept.clear();
    // The lock is held for the whole scan, which is why `keep` must not take it again.
    std::lock_guard lock(page.GetLock());
    for (int row = 0, rows = page.GetRowCount(); row < rows; ++row) {
      const CDataRowRecord& record = *page.RowInJob(row);
      Line line;
      if (record.m_bHit != 0 &&
          keep(CHikakuListedRow{row, record.m_nPlantRecord, record.m_nMatterRecord}, line)) {
        kept.push_back(line);
      }
    }
  }
  return kept;
}

// The template is defined only in this file, so the two line types the passes use are instantiated
// here for the other files to link against.
template std::vector<CHikakuListedRow> CHikakuWorker::KeepListedRows(
    CVelmoraData&, bool, const std::function<bool(const CHikakuListedRow&, CHikakuListedRow&)>&);
template std::vector<CHikakuRegionLine> CHikakuWorker::KeepListedRows(
    CVelmoraData&, bool,
    const std::function<bool(const CHikakuListedRow&, CHikakuRegionLine&)>&);

// Clearing ROW_HIT removes the row from the page's marked set, which is what the range filter and
// later steps read.
void CHikakuWorker::Unmark(CVelmoraData& page, int row) { page.SetRowValue(ROW_HIT, row, 0); }
