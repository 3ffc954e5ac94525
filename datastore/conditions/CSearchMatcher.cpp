/*
 * Tests data rows against the conditions of a CSearchItem. The constructor compiles the item once
 * into sets of selected names, codes and numbers, trimmed text alternatives, flag column lists and
 * the number of fields each line must be split into. MatchRows then handles a batch of rows in two
 * passes. First it reads the facility lines of facilities not yet tested and stores each verdict
 * atomically in m_plantResults, where later batches find it. Then it reads and tests the substance
 * lines of the rows that survive. Each call uses the caller's Scratch, which holds the reusable
 * field, line and record buffers.
 */
#include "datastore/conditions/CSearchMatcher.h"

#include <algorithm>
#include <utility>

#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/conditions/condition_text.h"
#include "datastore/helpers/year_helpers.h"
#include "platform/numbers.h"

namespace {

// The value of a set flag column. It is compared with the whole field, so " 1" or "01" does not
// count.
constexpr char kFlagYes[] = "1";

}  // namespace

// The condition holds when ContainsText finds any one alternative in the text.
bool CSearchMatcher::TextCondition::FoundIn(std::string_view text) const {
  for (const std::string& alternative : alternatives) {
    if (ContainsText(text, alternative)) {
      return true;
    }
  }
  return false;
}

bool CSearchMatcher::TextCondition::Begins(std::string_view text) const {
  for (const std::string& alternative : alternatives) {
    // Postal codes match by prefix: "100" matches "1000001".
    if (text.starts_with(alternative)) {
      return true;
    }
  }
  return false;
}

platform::LargeArray<std::int8_t> NewSearchFlags(std::size_t count) {
  platform::LargeArray<std::int8_t> flags;
  // The capacity is at least kLargePageBytes even for a small count, and `count` zero flags are
  // stored.
  flags.reserve(std::max(count, platform::kLargePageBytes));
  flags.assign(count, 0);
  return flags;
}

CSearchMatcher::TextCondition CSearchMatcher::CompileText(const std::vector<std::string>& texts) {
  TextCondition condition;
  for (const std::string& text : texts) {
    // An empty alternative would be found in every row and so undo the whole condition.
    const std::string_view trimmed = TrimBlanks(text);
    if (!trimmed.empty()) {
      condition.alternatives.emplace_back(trimmed);
    }
  }
  return condition;
}

std::unordered_set<std::string_view> CSearchMatcher::SelectedCells(const CSearchTypeMaster& table,
                                                                   int field) {
  // The views point into the table's cells, so the set depends on the item's tables staying
  // unchanged while the matcher is in use.
  std::unordered_set<std::string_view> cells;
  for (int record = 0; record < table.m_nRecords; ++record) {
    if (table.IsSelected(record) != 0) {
      cells.insert(table.CellView(field, record));
    }
  }
  return cells;
}

std::vector<int> CSearchMatcher::SelectedColumns(const CSearchTypeMaster& table, int first,
                                                 int limit) {
  std::vector<int> columns;
  // Record r stands for attachment column first + r, and records at or past `limit` are dropped.
  // For example, with first 20 and limit 5, selected records 1 and 7 give only column 21.
  for (int record = 0; record < table.m_nRecords && record < limit; ++record) {
    if (table.IsSelected(record) != 0) {
      columns.push_back(first + record);
    }
  }
  return columns;
}

CSearchMatcher::CSearchMatcher(const CVelmoraData& store, const CSearchItem& item)
    : m_store(store) {
  // Each list condition applies only when its table reports a partial selection through IsPartial.
  m_bSubmit = item.m_mstSubmit.IsPartial() != 0;
  if (m_bSubmit) {
    // Submit names are mapped to the OR of the selections of every record with that name, so a
    // name counts as selected when any one of its records is.
    for (int record = 0; record < item.m_mstSubmit.m_nRecords; ++record) {
      m_submitNames[item.m_mstSubmit.CellView(1, record)] |=
          item.m_mstSubmit.IsSelected(record) != 0;
    }
  }
  m_bNotice = item.m_mstNotice.IsPartial() != 0;
  if (m_bNotice) {
    m_noticeNames = SelectedCells(item.m_mstNotice, 1);
  }
  m_bIndustry = item.m_mstIndustry.IsPartial() != 0;
  if (m_bIndustry) {
    m_industryCodes = SelectedCells(item.m_mstIndustry, 0);
  }
  m_refNo = CompileText(item.m_arrRefNo);
  m_company = CompileText(item.m_arrCompany);
  m_plantName = CompileText(item.m_arrPlantName);
  m_zip = CompileText(item.m_arrZip);
  m_address = CompileText(item.m_arrAddress);
  m_nEmployeeMin = item.m_nEmployeeMin;
  m_nEmployeeMax = item.m_nEmployeeMax;
  // A bound other than -1 on either side turns the employee test on.
  const bool employees = m_nEmployeeMin != -1 || m_nEmployeeMax != -1;
  // Fields past the last one a condition reads are left unsplit; the 23-column layout puts
  // them one further.
  const std::pair<bool, int> plantConditions[] = {
      {m_bSubmit, kPlantSubmitColumn},
      {m_bNotice, kPlantNoticeColumn},
      {m_bIndustry, kPlantIndustryCodeColumn},
      {m_company.IsActive(), kPlantCompanyColumn},
      {m_plantName.IsActive(), kPlantFacilityNameColumn},
      {m_zip.IsActive(), kPlantPostalCodeColumn},
      {m_address.IsActive(), kPlantTownColumn},
      {employees, kPlantEmployeesColumn}};
  // The year column is the minimum, because MatchPlant always reads it to pick the layout.
  int lastPlantColumn = kPlantYearColumn;
  for (const auto& [active, column] : plantConditions) {
    if (active) {
      m_bPlantLine = true;
      lastPlantColumn = std::max(lastPlantColumn, column);
    }
  }
  // Adding 1 turns the last column index into a field count for Split.
  m_nPlantColumns = PlantColumnInLayout(lastPlantColumn, true) + 1;

  m_bChem = item.m_mstChem.IsPartial() != 0;
  if (m_bChem) {
    m_chemNumbers = SelectedCells(item.m_mstChem, 0);
  }
  m_water = CompileText(item.m_arrWater);
  // Selected records past the columns of the attachment stand for nothing and never pass.
  m_bDisposal = item.m_mstDisposal.IsPartial() != 0;
  if (m_bDisposal) {
    m_disposalColumns =
        SelectedColumns(item.m_mstDisposal, kMatterDisposalFirstColumn, kMatterDisposalCount);
  }
  m_bWaste = item.m_mstWaste.IsPartial() != 0;
  if (m_bWaste) {
    m_wasteColumns =
        SelectedColumns(item.m_mstWaste, kMatterWasteKindFirstColumn, kMatterWasteKindCount);
  }
  m_sewage = CompileText(item.m_arrSewage);
  // Substance lines are read only when at least one of these five conditions is active.
  m_bMatterLine = m_bChem || m_water.IsActive() || m_bDisposal || m_bWaste || m_sewage.IsActive();
  // The substance number column is the minimum, as the chemical condition reads it.
  int lastMatterColumn = kMatterNumberColumn;
  if (m_water.IsActive()) {
    lastMatterColumn = std::max(lastMatterColumn, kMatterWaterBodyColumn);
  }
  if (m_sewage.IsActive()) {
    lastMatterColumn = std::max(lastMatterColumn, kMatterSewagePlantColumn);
  }
  for (const std::vector<int>* columns : {&m_disposalColumns, &m_wasteColumns}) {
    if (!columns->empty()) {
      lastMatterColumn = std::max(lastMatterColumn, columns->back());
    }
  }
  m_nMatterColumns = lastMatterColumn + 1;

  // Facility verdicts are kept when a facility condition or the reference-number condition is
  // active; the reference number comes from the row key, not from the line.
  if (m_bPlantLine || m_refNo.IsActive()) {
    m_plantResults = NewSearchFlags(static_cast<std::size_t>(std::max(store.GetPlantCount(), 0)));
  }
}

void CSearchMatcher::MatchRows(const std::vector<int>& rows, Scratch& scratch,
                               std::int8_t* hits) {
  // scratch.records runs parallel to rows: entry i is the record of rows[i], or null when RowInJob
  // gives none.
  scratch.records.clear();
  for (const int row : rows) {
    scratch.records.push_back(m_store.RowInJob(row));
  }
  platform::LineBatch& lines = scratch.lines;
  if (!m_plantResults.empty()) {
    // Each facility not yet tested, by its first row here; a facility's rows follow each other.
    scratch.untested.clear();
    lines.Clear(m_store.PlantFileInJob());
    int previous = -1;
    for (const CDataRowRecord* record : scratch.records) {
      // Null records and repeats of the previous row's facility are skipped. Only adjacent repeats
      // are caught, which the comment above relies on.
      if (record == nullptr || record->m_nPlantRecord == previous) {
        continue;
      }
      previous = record->m_nPlantRecord;
      // A facility tested in an earlier batch keeps its verdict, and its line is not read again.
      if (PlantResult(previous).load(std::memory_order_relaxed) == kNotTested) {
        scratch.untested.push_back(record);
        if (m_bPlantLine) {
          lines.Add(m_store.PlantLineInJob(previous));
        }
      }
    }
    lines.Read();
    for (std::size_t index = 0; index < scratch.untested.size(); ++index) {
      const CDataRowRecord& record = *scratch.untested[index];
      // Line i belongs to untested[i], because each untested record added exactly one line in the
      // same order. Without a facility condition no line was added, and MatchPlant gets an empty
      // line and tests only the key.
      const std::string_view line = m_bPlantLine ? lines.Line(index) : std::string_view();
      PlantResult(record.m_nPlantRecord)
          .store(MatchPlant(line, record.m_szKey, scratch) ? kPasses : kFails,
                 std::memory_order_relaxed);
    }
  }
  // The same batch is reset to collect substance lines.
  lines.Clear(m_store.MatterFileInJob());
  std::size_t listed = 0;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const CDataRowRecord* record = scratch.records[index];
    // Rows whose facility failed are nulled so the second pass skips them; without m_plantResults
    // every non-null row goes on.
    if (record == nullptr ||
        (!m_plantResults.empty() &&
         PlantResult(record->m_nPlantRecord).load(std::memory_order_relaxed) == kFails)) {
      scratch.records[index] = nullptr;
    } else if (m_bMatterLine) {
      lines.Add(m_store.MatterLineInJob(record->m_nMatterRecord));
    } else {
      // With no substance condition, a surviving row is a hit at once.
      hits[rows[index]] = 1;
    }
  }
  if (!m_bMatterLine) {
    return;
  }
  lines.Read();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const CDataRowRecord* record = scratch.records[index];
    // `listed` advances only for non-null records, in the order the lines were added, so the n-th
    // line belongs to the n-th surviving row.
    if (record != nullptr &&
        MatchMatter(record->m_nMatterRecord, lines.Line(listed++), scratch)) {
      hits[rows[index]] = 1;
    }
  }
}

bool CSearchMatcher::MatchPlant(std::string_view line, const char* key, Scratch& scratch) const {
  CCsvLineFields& fields = scratch.fields;
  // Without a line, newFormat stays false and no facility field is read, since every condition
  // that reads one is inactive.
  bool newFormat = false;
  if (m_bPlantLine) {
    fields.Split(line, m_nPlantColumns);
    // The layout is chosen for each line from its year field, so one batch may mix layouts.
    newFormat = IsYearFrom2023(platform::AtoI(fields.Field(kPlantYearColumn)));
  }
  // `column` of the 22-column layout, read in the line's own layout.
  const auto field = [&fields, newFormat](int column) {
    return fields.Field(PlantColumnInLayout(column, newFormat));
  };
  if (m_bSubmit) {
    const auto found = m_submitNames.find(field(kPlantSubmitColumn));
    // A name that is not in the map passes; only a known name with no selected record fails.
    if (found != m_submitNames.end() && !found->second) {
      return false;
    }
  }
  if (m_bNotice && !m_noticeNames.contains(field(kPlantNoticeColumn))) {
    return false;
  }
  if (m_bIndustry && !m_industryCodes.contains(field(kPlantIndustryCodeColumn))) {
    return false;
  }
  if (m_refNo.IsActive() && !m_refNo.FoundIn(key)) {
    return false;
  }
  if (m_company.IsActive() && !m_company.FoundIn(field(kPlantCompanyColumn))) {
    return false;
  }
  if (m_plantName.IsActive() && !m_plantName.FoundIn(field(kPlantFacilityNameColumn))) {
    return false;
  }
  if (m_zip.IsActive() && !m_zip.Begins(field(kPlantPostalCodeColumn))) {
    return false;
  }
  if (m_address.IsActive()) {
    // Prefecture, municipality and town are joined without a separator, so an alternative that
    // spans the boundary between two of them matches.
    scratch.addressText.assign(field(kPlantPrefectureColumn))
        .append(field(kPlantMunicipalityColumn))
        .append(field(kPlantTownColumn));
    if (!m_address.FoundIn(scratch.addressText)) {
      return false;
    }
  }
  if (m_nEmployeeMin != -1 || m_nEmployeeMax != -1) {
    // Both bounds are inclusive, and the field is converted with AtoI.
    const int employees = platform::AtoI(field(kPlantEmployeesColumn));
    if ((m_nEmployeeMin != -1 && employees < m_nEmployeeMin) ||
        (m_nEmployeeMax != -1 && employees > m_nEmployeeMax)) {
      return false;
    }
  }
  return true;
}

bool CSearchMatcher::MatchMatter(int matterRecord, std::string_view line,
                                 Scratch& scratch) const {
  CCsvLineFields& fields = scratch.fields;
  // Only m_nMatterColumns fields are split.
  fields.Split(line, m_nMatterColumns);
  if (m_bChem && !m_chemNumbers.contains(fields.Field(kMatterNumberColumn))) {
    return false;
  }
  if (m_water.IsActive() && !m_water.FoundIn(fields.Field(kMatterWaterBodyColumn))) {
    return false;
  }
  // The waste and sewage columns exist only in the 41-column layout; in the 15-column one
  // column 14 is the off-site transfer, which no sewage name may match.
  const CMatterIndexEntry* entry = m_store.MatterEntryInJob(matterRecord);
  // A missing entry counts as 0 columns, which differs from kMatterColumnCount, so its line is
  // treated as wide.
  const bool wide = (entry == nullptr ? 0 : entry->m_nColumns) != kMatterColumnCount;
  const auto anyFlagSet = [&fields, wide](const std::vector<int>& columns) {
    // On a narrow line every flag condition fails, whatever its columns hold.
    return wide && std::any_of(columns.begin(), columns.end(),
                               [&fields](int column) { return fields.Field(column) == kFlagYes; });
  };
  if (m_bDisposal && !anyFlagSet(m_disposalColumns)) {
    return false;
  }
  if (m_bWaste && !anyFlagSet(m_wasteColumns)) {
    return false;
  }
  // A sewage condition passes only on a wide line whose sewage column contains one of the
  // alternatives.
  return !m_sewage.IsActive() ||
         (wide && m_sewage.FoundIn(fields.Field(kMatterSewagePlantColumn)));
}
