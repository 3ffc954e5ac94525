// The facility comparisons: one row per facility of the first page, its substances as items,
// and the lines of the same facility on the other pages in their year columns.
#include <unordered_set>

#include "comparison/CHikakuFacilityMatcher.h"
#include "comparison/CHikakuWorker.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_range_filter.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "datastore/store/CVelmoraData.h"

namespace {

// Field 0 of the prefecture table is the code that plant entries carry in m_szPref.
constexpr int kPrefCodeField = 0;

// The item of `row` for a substance: by its record in the first page's table, or by its
// number when the table does not list it.
CHikakuItem* FindItem(CHikakuRow& row, int record, const std::string& number) {
  // A listed record is matched by record. Otherwise, only an unlisted item with the same number
  // matches, so a listed and an unlisted substance never share an item.
  for (CHikakuItem& item : row.m_items) {
    if (record >= 0 ? item.m_nMatter == record
                    : item.m_nMatter < 0 && item.m_strNumber == number) {
      return &item;
    }
  }
  return nullptr;
}

}  // namespace

void CHikakuWorker::CompareFacilities(int substance) {
  const CHikakuPageRows rows = KeepFacilityRows();
  // One progress over the lines of every page.
  m_nProcessed = 0;
  m_nTotal = 0;
  for (const std::vector<CHikakuListedRow>& pageRows : rows) {
    m_nTotal += static_cast<int>(pageRows.size());
  }
  // The result gets one year column per page and starts with no rows; rows are added as first-page
  // plants appear.
  m_result.Create(static_cast<int>(m_pages.size()), 0);
  m_result.SetColumnYears(m_years);
  AddFirstPageLines(rows[0], substance);
  // The label is set once the first page's units are known, and again after the other pages may
  // have added the other unit.
  SetUnitLabel();
  AddOtherPageLines(rows, substance);
  m_result.CalcTotals();
  SetUnitLabel();
}

CHikakuPageRows CHikakuWorker::KeepFacilityRows() {
  std::string prefCode;
  m_condition.m_mstPref.GetCell(kPrefCodeField, m_condition.m_nPref, prefCode);
  const std::unordered_set<std::string> chosen(m_condition.m_arrPlants.begin(),
                                               m_condition.m_arrPlants.end());
  CHikakuPageRows kept(m_pages.size());
  for (std::size_t page = 0; page < m_pages.size(); ++page) {
    CVelmoraData& store = *m_pages[page];
    int plant = -1;
    bool keepPlant = false;
    kept[page] = KeepListedRows<CHikakuListedRow>(
        store, true, [&](const CHikakuListedRow& listed, CHikakuListedRow& line) {
      // The prefecture and choice test runs only when the plant changes from the previous row, so
      // consecutive rows of one plant share one decision.
      if (listed.plant != plant) {
        plant = listed.plant;
        const CPlantIndexEntry* entry = store.PlantEntryInJob(plant);
        // A plant with no index entry is compared as an empty code.
        keepPlant = prefCode == (entry != nullptr ? entry->m_szPref : "");
        // The chosen facilities filter only the first page; an empty choice keeps every facility
        // of the prefecture.
        if (keepPlant && page == 0 && !chosen.empty()) {
          std::string reference;
          store.GetRowKey(ROW_KEY, listed.row, reference);
          keepPlant = chosen.count(reference) != 0;
        }
      }
      line = listed;
      return keepPlant;
    });
  }
  return kept;
}

void CHikakuWorker::AddFirstPageLines(const std::vector<CHikakuListedRow>& rows,
                                     int substance) {
  CVelmoraData& store = *m_pages[0];
  int plant = -1;
  int resultRow = -1;
  for (const CHikakuListedRow& listed : rows) {
    Step();
    ReadLine(0, listed.matter);
    const int record = PageRecord(0, m_line);
    // A line of another substance is unmarked, so the marks left match what the result holds.
    if (substance >= 0 && record != substance) {
      Unmark(store, listed.row);
      continue;
    }
    // A new result row starts whenever the plant differs from the previous kept row's plant.
    if (listed.plant != plant) {
      plant = listed.plant;
      resultRow = m_result.AddRow(plant);
    }
    CHikakuRow& target = m_result.Row(resultRow);
    CHikakuItem* item = FindItem(target, record, m_line.number);
    if (item == nullptr) {
      item = &m_result.AddItem(resultRow);
      item->m_nMatter = record;
      item->m_strNumber = m_line.number;
      // A name is read from the line only for a substance the table lacks; listed substances are
      // named by their record.
      if (record < 0) {
        item->m_strName = m_reader.ReadName(store, listed.matter);
      }
    }
    AddLine(*item, 0, m_line);
  }
}

void CHikakuWorker::AddOtherPageLines(const CHikakuPageRows& rows, int substance) {
  CHikakuFacilityMatcher matcher(*m_pages[0], m_result, m_pRegister);
  for (std::size_t page = 1; page < rows.size(); ++page) {
    CVelmoraData& store = *m_pages[page];
    const int column = static_cast<int>(page);
    for (const CHikakuListedRow& listed : rows[page]) {
      Step();
      // The matcher maps this page's plant to a result row through the register; a plant with no
      // row is counted but ignored.
      const int resultRow = matcher.RowOf(store, listed.plant);
      if (resultRow < 0) {
        continue;
      }
      ReadLine(column, listed.matter);
      const int record = PageRecord(column, m_line);
      // A substance the first page's table lacks is matched by its number in the first era.
      const std::string& number = record >= 0 ? m_line.number : FirstNumber(column, m_line.number);
      if (number.empty()) {
        continue;
      }
      if (substance >= 0 && record != substance) {
        Unmark(store, listed.row);
        continue;
      }
      CHikakuItem* item = FindItem(m_result.Row(resultRow), record, number);
      // Lines whose substance has no item in the facility's first-page row are dropped, so only
      // first-page items gain columns.
      if (item != nullptr) {
        AddLine(*item, column, m_line);
      }
    }
  }
}

void CHikakuWorker::FilterRangeWhenAsked() {
  // The range filter runs only for an increase/decrease comparison with a range set, and works on
  // the store's marked rows.
  if (m_condition.m_nCompareKind == HIKAKU_INCS && m_condition.m_bRange != 0) {
    FilterIncsRange(m_store, m_condition.m_nRangeMin, m_condition.m_nRangeMax,
                    m_condition.m_nIncsExhaust, m_condition.m_nRangeUnit);
  }
}
