// The regional comparisons: one row for the whole country, per prefecture or per
// municipality, the same chosen substances as items in every row, and every listed line of
// every page added into its region's row.
#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <unordered_map>

#include "aggregation/syukei_selection.h"
#include "comparison/CHikakuWorker.h"
#include "comparison/CTotalDataHikaku.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "datastore/store/CVelmoraData.h"

namespace {

// Field 0 of a master table holds the code that Find searches and GetCell reads for prefectures.
// Field 1 holds the name that a ward's GetParentCity mark is compared with.
constexpr int kCodeField = 0;
constexpr int kNameField = 1;
// GetParentCity's marks: a city that has wards; neither city with wards nor ward.
constexpr const char* kCityWithWards = "1";
// A record whose parent mark is "0" never joins a city with wards, even when some city's name
// equals that mark.
constexpr const char* kNoParent = "0";

// Every record index of the table, from 0 to m_nRecords-1. For example, 3 records give {0, 1, 2},
// and a negative count gives an empty list.
std::vector<int> AllRecords(const CSearchTypeMaster& table) {
  std::vector<int> records(static_cast<std::size_t>(std::max(0, table.m_nRecords)));
  std::iota(records.begin(), records.end(), 0);
  return records;
}

// One row per record, keyed by the record; the row of each record of the table, -1 none.
std::vector<int> CreateRegionRows(CTotalDataHikaku& result, const std::vector<int>& records,
                                  int tableRecords) {
  // Rows are added in the order of `records`, so row numbers follow that order. Each record must
  // lie in 0..tableRecords-1. For example, on an empty result, records {4, 1} with tableRecords 6
  // give {-1, 1, -1, -1, 0, -1}.
  std::vector<int> rowOfRecord(static_cast<std::size_t>(tableRecords), -1);
  for (int record : records) {
    rowOfRecord[static_cast<std::size_t>(record)] = result.AddRow(record);
  }
  return rowOfRecord;
}

// Any record outside the vector maps to -1, meaning no row. This covers -1 itself and every lookup
// in the empty parent table that nation and prefecture comparisons pass.
int RowOf(const std::vector<int>& rowOfRecord, int record) {
  return record >= 0 && record < static_cast<int>(rowOfRecord.size())
             ? rowOfRecord[static_cast<std::size_t>(record)]
             : -1;
}

}  // namespace

// Every row gets the same items in the same order, and item i holds substance record items[i].
// m_itemOfRecord maps back from substance record to item, so chosen records {7, 2} give
// m_itemOfRecord[7] = 0 and m_itemOfRecord[2] = 1.
void CHikakuWorker::CreatePairItems() {
  const CSearchTypeMaster& chem = m_condition.m_mstChem;
  // Narrowed: the chosen substances, all of them when none is chosen.
  const std::vector<int> items =
      m_condition.m_nPairMatter != -1 ? SelectedItemRecords(chem) : AllRecords(chem);
  // Every substance record starts at -1, so lines of substances that were not chosen find no item
  // in AddPairLine.
  m_itemOfRecord.assign(static_cast<std::size_t>(chem.m_nRecords), -1);
  for (std::size_t item = 0; item < items.size(); ++item) {
    m_itemOfRecord[static_cast<std::size_t>(items[item])] = static_cast<int>(item);
  }
  // CreateRow replaces a row's items, so this runs only after every region row has been added and
  // before any line is added.
  for (int row = 0; row < m_result.GetRowCount(); ++row) {
    m_result.CreateRow(row, static_cast<int>(items.size()));
    for (std::size_t item = 0; item < items.size(); ++item) {
      m_result.Row(row).m_items[item].m_nMatter = items[item];
    }
  }
}

// The item comes from PageRecord of the line ReadLine just filled, looked up in m_itemOfRecord. A
// line whose substance has no item adds nothing.
void CHikakuWorker::AddPairLine(int page, int matter, int regionRow, int parentRow) {
  ReadLine(page, matter);
  const int item = RowOf(m_itemOfRecord, PageRecord(page, m_line));
  if (item < 0) {
    return;
  }
  // The line goes into its own region's row and, when a parent row is given, into that row as
  // well. A target of -1 is skipped.
  for (int target : {regionRow, parentRow}) {
    if (target >= 0) {
      AddLine(m_result.Row(target).m_items[static_cast<std::size_t>(item)], page, m_line);
    }
  }
}

// Runs before any row exists. For each page it keeps only the listed lines whose region is 0 or
// more, storing their substance and region. m_nTotal ends as the count of kept lines, which
// AddPairLines steps through one by one.
CHikakuPageRegionLines CHikakuWorker::KeepRegionRows(
    bool inRowOrder, const std::function<int(CVelmoraData&, int)>& regionOf) {
  CHikakuPageRegionLines lines(m_pages.size());
  m_nProcessed = 0;
  m_nTotal = 0;
  for (std::size_t page = 0; page < m_pages.size(); ++page) {
    CVelmoraData& store = *m_pages[page];
    // Reset for each page because plant numbers belong to one store. regionOf runs only when the
    // plant differs from the previous listed line, so consecutive lines of one plant share one
    // lookup.
    int plant = -1;
    int region = -1;
    lines[page] = KeepListedRows<CHikakuRegionLine>(
        store, inRowOrder, [&](const CHikakuListedRow& listed, CHikakuRegionLine& line) {
          if (listed.plant != plant) {
            plant = listed.plant;
            region = regionOf(store, plant);
          }
          line = {listed.matter, region};
          // Returning false drops the line, so lines of regions without a row never reach
          // AddPairLines.
          return region >= 0;
        });
    m_nTotal += static_cast<int>(lines[page].size());
  }
  return lines;
}

void CHikakuWorker::AddPairLines(const CHikakuPageRegionLines& lines,
                                 const std::vector<int>& rowOfRegion,
                                 const std::vector<int>& parentRowOfRegion) {
  // CreatePairItems needs every region row to exist already, so callers add their rows before this
  // call.
  CreatePairItems();
  for (std::size_t page = 0; page < lines.size(); ++page) {
    for (const CHikakuRegionLine& line : lines[page]) {
      Step();
      AddPairLine(static_cast<int>(page), line.matter, RowOf(rowOfRegion, line.region),
                  RowOf(parentRowOfRegion, line.region));
    }
    if (page == 0) {
      SetUnitLabel();
    }
  }
  // CalcTotals adds the medium amounts into the totals, so it runs once, after the lines of every
  // page are in.
  m_result.CalcTotals();
  SetUnitLabel();
}

void CHikakuWorker::ComparePairNation() {
  // Every listed line, in list order, belongs to the one region.
  const auto rows = KeepRegionRows(false, [](CVelmoraData&, int) { return 0; });
  m_result.Create(static_cast<int>(m_pages.size()), 0);
  m_result.SetColumnYears(m_years);
  AddPairLines(rows, {m_result.AddRow(-1)}, {});
}

void CHikakuWorker::ComparePairPrefecture() {
  const CSearchTypeMaster& prefectures = m_condition.m_mstPref;
  const bool narrowed = prefectures.GetSelectedCount() > 0;
  // Caches each prefecture code's region across all pages, including -1 for codes that are not
  // chosen.
  std::unordered_map<std::string, int> regionOfCode;
  const auto rows = KeepRegionRows(true, [&](CVelmoraData& store, int plant) {
    std::string code;
    store.GetPlantIndexText(PLANTIDX_PREF, plant, code);
    const auto known = regionOfCode.find(code);
    if (known != regionOfCode.end()) {
      return known->second;
    }
    const int prefecture = prefectures.Find(kCodeField, code);
    // With no prefecture selected, every found prefecture counts. Otherwise only a prefecture
    // whose IsSelected returns 1 keeps its lines.
    const int region = !narrowed || prefectures.IsSelected(prefecture) == 1 ? prefecture : -1;
    regionOfCode.emplace(std::move(code), region);
    return region;
  });
  m_result.Create(static_cast<int>(m_pages.size()), 0);
  m_result.SetColumnYears(m_years);
  AddPairLines(rows,
               CreateRegionRows(m_result, SelectedItemRecords(prefectures),
                                prefectures.m_nRecords),
               {});
}

void CHikakuWorker::ComparePairCity() {
  const CSearchTypeMaster& cities = m_condition.m_mstCity;
  std::string prefCode;
  // The prefecture code of m_nCityPref. Plants of any other prefecture are dropped before their
  // city is looked up.
  m_condition.m_mstPref.GetCell(kCodeField, m_condition.m_nCityPref, prefCode);
  // Keyed by city code alone, since every kept plant shares prefCode.
  std::unordered_map<std::string, int> regionOfCode;
  const auto rows = KeepRegionRows(true, [&](CVelmoraData& store, int plant) {
    std::string code;
    store.GetPlantIndexText(PLANTIDX_PREF, plant, code);
    if (code != prefCode) {
      return -1;
    }
    std::string cityCode;
    store.GetPlantIndexText(PLANTIDX_CITY, plant, cityCode);
    const auto known = regionOfCode.find(cityCode);
    if (known != regionOfCode.end()) {
      return known->second;
    }
    // The city table is searched by prefecture code followed by city code, so codes "A" and "B"
    // search "AB".
    const int city = cities.Find(kCodeField, prefCode + cityCode);
    const int region = cities.IsSelected(city) == 1 ? city : -1;
    regionOfCode.emplace(std::move(cityCode), region);
    return region;
  });
  m_result.Create(static_cast<int>(m_pages.size()), 0);
  m_result.SetColumnYears(m_years);
  const std::vector<int> chosen = SelectedAreaRecords(m_condition);
  const std::vector<int> rowOfCity = CreateRegionRows(m_result, chosen, cities.m_nRecords);
  // A chosen city with wards also takes the lines of its chosen wards.
  std::vector<int> parentRowOfCity(static_cast<std::size_t>(cities.m_nRecords), -1);
  for (int city : chosen) {
    std::string mark;
    cities.GetParentCity(city, mark);
    if (mark != kCityWithWards) {
      continue;
    }
    std::string name;
    cities.GetCell(kNameField, city, name);
    // The scan starts at the city's own record, so only records at or after the city can be joined
    // to it.
    for (int ward = city; ward < cities.m_nRecords; ++ward) {
      std::string parent;
      cities.GetParentCity(ward, parent);
      // A ward's lines still reach AddPairLine only when regionOf kept them, which needs
      // IsSelected to return 1 for the ward.
      if (parent != kNoParent && parent == name) {
        parentRowOfCity[static_cast<std::size_t>(ward)] = RowOf(rowOfCity, city);
      }
    }
  }
  AddPairLines(rows, rowOfCity, parentRowOfCity);
}
