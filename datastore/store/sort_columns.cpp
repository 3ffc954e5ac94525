/*
 * Turns a list's sort column number into where its key comes from and how keys compare, then reads
 * one key. FindSortColumn looks the number up in the facility-list or row-list table and picks the
 * 22- or 23-column main-sheet position by data format. FindSortAmount tells whether the column is
 * one of the kept amounts and which one. ReadSortKey fetches the key text from the store by
 * source, turning notice and submit fields into codes through the search item and joining the
 * address parts.
 */
#include "datastore/store/sort_columns.h"

#include <algorithm>
#include <array>

#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_layout.h"

namespace {

// Passed as the buffer size to every field read below.
constexpr int kFieldBufferSize = 1024;

// One sort column: the main-sheet column in the 22- and the 23-column layout (-1 when the
// layout lacks it); attachment columns are the same in both.
struct ColumnEntry {
  // Picks the branch of ReadSortKey that reads this column's key.
  ESortKeySource source;
  // -1 here or in column23 makes FindSortColumn refuse the column in that layout, unless the
  // source is SORTKEY_NONE.
  int column22;
  int column23;
  ESortComparator comparator;
};

// A main-sheet column given in the 22-column layout.
constexpr ColumnEntry Plant(ESortKeySource source, int column, ESortComparator comparator) {
  // Only the 22-column position is written out; the 23-column one is worked out from it.
  return {source, column, PlantColumnInLayout(column, true), comparator};
}

constexpr ColumnEntry Matter(ESortKeySource source, int column, ESortComparator comparator) {
  return {source, column, column, comparator};
}

// Reads no field: its columns are -1, but FindSortColumn still accepts it because the source is
// SORTKEY_NONE, and ReadSortKey leaves its key empty.
constexpr ColumnEntry kReferenceEntry = {SORTKEY_NONE, -1, -1, SORTCMP_KEY};
// Exists only in the 23-column layout, so in the old format this column cannot be sorted.
constexpr ColumnEntry kCorporateNumberEntry = {SORTKEY_PLANT, -1, kPlantCorporateNumberColumn,
                                               SORTCMP_STRING};

// Indexed by the sort column number; the trailing comments name each position's column.
constexpr std::array<ColumnEntry, 11> kPlantListColumns = {{
    kReferenceEntry,                                                       // 整理番号
    Plant(SORTKEY_NOTICE_CODE, kPlantNoticeColumn, SORTCMP_STRING),        // 届出先大臣
    Plant(SORTKEY_SUBMIT_CODE, kPlantSubmitColumn, SORTCMP_STRING),        // 提出先
    Plant(SORTKEY_PLANT, kPlantCompanyColumn, SORTCMP_STRING),             // 事業者名称
    kCorporateNumberEntry,                                                 // 法人番号
    Plant(SORTKEY_PLANT, kPlantFacilityNameColumn, SORTCMP_STRING),        // 事業所名称
    Plant(SORTKEY_PLANT, kPlantPostalCodeColumn, SORTCMP_INTEGER),         // 郵便番号
    Plant(SORTKEY_ADDRESS, kPlantTownColumn, SORTCMP_STRING),              // 事業所所在地
    Plant(SORTKEY_PLANT, kPlantMatterCountColumn, SORTCMP_INTEGER),        // 届出物質数
    Plant(SORTKEY_PLANT, kPlantEmployeesColumn, SORTCMP_INTEGER),          // 従業員数
    Plant(SORTKEY_PLANT, kPlantIndustryCodeColumn, SORTCMP_INTEGER),       // 主たる業種
}};

constexpr std::array<ColumnEntry, 15> kRowListColumns = {{
    kReferenceEntry,                                                       // 整理番号
    Plant(SORTKEY_NOTICE_CODE, kPlantNoticeColumn, SORTCMP_STRING),        // 届出先大臣
    Plant(SORTKEY_SUBMIT_CODE, kPlantSubmitColumn, SORTCMP_STRING),        // 提出先
    Plant(SORTKEY_PLANT, kPlantCompanyColumn, SORTCMP_STRING),             // 事業者名称
    kCorporateNumberEntry,                                                 // 法人番号
    Plant(SORTKEY_PLANT, kPlantFacilityNameColumn, SORTCMP_STRING),        // 事業所名称
    Plant(SORTKEY_ADDRESS, kPlantTownColumn, SORTCMP_STRING),              // 事業所所在地
    Plant(SORTKEY_PLANT, kPlantIndustryCodeColumn, SORTCMP_INTEGER),       // 主たる業種
    Matter(SORTKEY_MATTER, kMatterNumberColumn, SORTCMP_INTEGER),          // 第一種指定化学物質
    Matter(SORTKEY_MATTER, kMatterAirColumn, SORTCMP_NUMBER),              // 大気への排出
    Matter(SORTKEY_MATTER, kMatterWaterColumn, SORTCMP_NUMBER),            // 公共用水域への排出
    Matter(SORTKEY_MATTER, kMatterSoilColumn, SORTCMP_NUMBER),             // 土壌への排出
    Matter(SORTKEY_MATTER, kMatterLandfillColumn, SORTCMP_NUMBER),         // 埋立処分
    Matter(SORTKEY_MATTER, kMatterSewerColumn, SORTCMP_NUMBER),            // 下水道への移動
    Matter(SORTKEY_OFFSITE, kMatterOffsiteColumn, SORTCMP_NUMBER),         // 所外への移動
}};

}  // namespace

bool FindSortColumn(bool plantList, int sortColumn, bool newFormat, CSortColumn& out) {
  const ColumnEntry* entry = nullptr;
  // A column number out of either table's range leaves entry null, and the function returns false.
  if (plantList && sortColumn >= 0 && sortColumn < static_cast<int>(kPlantListColumns.size())) {
    entry = &kPlantListColumns[static_cast<std::size_t>(sortColumn)];
  } else if (!plantList && sortColumn >= 0 &&
             sortColumn < static_cast<int>(kRowListColumns.size())) {
    entry = &kRowListColumns[static_cast<std::size_t>(sortColumn)];
  }
  if (entry == nullptr) {
    return false;
  }
  const int column = newFormat ? entry->column23 : entry->column22;
  // For example, column 4 in the old format has column22 -1 and source SORTKEY_PLANT, so the
  // function returns false. Column 0 also has -1 but passes.
  if (entry->source != SORTKEY_NONE && column < 0) {
    return false;
  }
  out = {entry->source, column, entry->comparator};
  return true;
}

bool FindSortAmount(const CSortColumn& column, EMatterAmount& amount) {
  if (column.source == SORTKEY_OFFSITE) {
    amount = AMOUNT_OFFSITE;
    return true;
  }
  // Each column's position in this array becomes its EMatterAmount value. For example,
  // kMatterWaterColumn at position 1 yields amount 1. The off-site amount is handled above.
  constexpr std::array<int, AMOUNT_OFFSITE> kMatterColumns = {
      kMatterAirColumn, kMatterWaterColumn, kMatterSoilColumn, kMatterLandfillColumn,
      kMatterSewerColumn};
  const auto found = std::find(kMatterColumns.begin(), kMatterColumns.end(), column.column);
  // A matter column that is not an amount, such as the substance number, is not found here and
  // returns false.
  if (column.source != SORTKEY_MATTER || found == kMatterColumns.end()) {
    return false;
  }
  amount = static_cast<EMatterAmount>(found - kMatterColumns.begin());
  return true;
}

void ReadSortKey(const CVelmoraData& store, const CSearchItem& codes, const CSortColumn& column,
                 int plantRecord, int matterRecord, std::string& key) {
  // Cleared first, so SORTKEY_NONE and any source that reads nothing give an empty key.
  key.clear();
  switch (column.source) {
    case SORTKEY_NONE:
      break;
    case SORTKEY_PLANT:
      store.GetPlantFieldInJob(plantRecord, column.column, kFieldBufferSize, key);
      break;
    case SORTKEY_NOTICE_CODE:
      store.GetPlantFieldInJob(plantRecord, column.column, kFieldBufferSize, key);
      // The raw field text is replaced by its code from the search item.
      key = codes.GetNoticeCode(key);
      break;
    case SORTKEY_SUBMIT_CODE:
      store.GetPlantFieldInJob(plantRecord, column.column, kFieldBufferSize, key);
      key = codes.GetSubmitCode(key);
      break;
    case SORTKEY_ADDRESS: {
      if (const CPlantIndexEntry* entry = store.PlantEntryInJob(plantRecord)) {
        // The key is prefecture, then city, then town field, in that order. With no index entry,
        // only the town field is read.
        key.append(entry->m_szPref).append(entry->m_szCity);
      }
      std::string town;
      store.GetPlantFieldInJob(plantRecord, column.column, kFieldBufferSize, town);
      key += town;
      break;
    }
    case SORTKEY_MATTER:
      store.GetMatterFieldInJob(matterRecord, column.column, kFieldBufferSize, key);
      break;
    case SORTKEY_OFFSITE: {
      // The 41-column layout has the sewage plant's name before it.
      const CMatterIndexEntry* entry = store.MatterEntryInJob(matterRecord);
      // The off-site column depends on the record's column count. With no index entry, 0 is passed
      // as that count.
      store.GetMatterFieldInJob(matterRecord,
                                MatterOffsiteColumn(entry == nullptr ? 0 : entry->m_nColumns),
                                kFieldBufferSize, key);
      break;
    }
  }
}
