/*
 * Maps a column of a list view to the place its sort key is read from and reads that key for one
 * row. FindSortColumn picks the facility-list or row-list table, then the column of the 22- or
 * 23-column main-sheet layout; ReadSortKey takes the resulting CSortColumn with a row's main-sheet
 * and attachment records and fills a text key, leaving the comparator for the caller.
 */
#include "datastore/sort_columns.h"

#include <array>

#include "datastore/CMatterIndexEntry.h"
#include "datastore/CPlantIndexEntry.h"
#include "datastore/CSearchItem.h"
#include "datastore/CVelmoraData.h"

namespace {

// The size limit passed to every field getter.
constexpr int kFieldBufferSize = 1024;
// An attachment record with this many columns reads the off-site column as given; any other width
// reads one column further on.
constexpr int kNarrowMatterColumns = 15;

// One sort column: the main-sheet column in the 22- and the 23-column layout (-1 when the
// layout lacks it); attachment columns are the same in both.
struct ColumnEntry {
  ESortKeySource source;
  int column22;
  int column23;
  ESortComparator comparator;
};

// Indexed by the facility list's column; past main-sheet column 10 the 23-column layout lies one
// further on, as 事業所名称 at 12 or 13.
constexpr std::array<ColumnEntry, 11> kPlantListColumns = {{
    {SORTKEY_NONE, -1, -1, SORTCMP_KEY},          // 整理番号
    {SORTKEY_NOTICE_CODE, 2, 2, SORTCMP_STRING},  // 届出先大臣
    {SORTKEY_SUBMIT_CODE, 3, 3, SORTCMP_STRING},  // 提出先
    {SORTKEY_PLANT, 10, 10, SORTCMP_STRING},      // 事業者名称
    {SORTKEY_PLANT, -1, 11, SORTCMP_STRING},      // 法人番号
    {SORTKEY_PLANT, 12, 13, SORTCMP_STRING},      // 事業所名称
    {SORTKEY_PLANT, 14, 15, SORTCMP_INTEGER},     // 郵便番号
    {SORTKEY_ADDRESS, 17, 18, SORTCMP_STRING},    // 事業所所在地
    {SORTKEY_PLANT, 21, 22, SORTCMP_INTEGER},     // 届出物質数
    {SORTKEY_PLANT, 18, 19, SORTCMP_INTEGER},     // 従業員数
    {SORTKEY_PLANT, 20, 21, SORTCMP_INTEGER},     // 主たる業種
}};

// Indexed by the row list's column; its first eight entries follow the facility list's main-sheet
// columns, the rest are attachment columns.
constexpr std::array<ColumnEntry, 15> kRowListColumns = {{
    {SORTKEY_NONE, -1, -1, SORTCMP_KEY},          // 整理番号
    {SORTKEY_NOTICE_CODE, 2, 2, SORTCMP_STRING},  // 届出先大臣
    {SORTKEY_SUBMIT_CODE, 3, 3, SORTCMP_STRING},  // 提出先
    {SORTKEY_PLANT, 10, 10, SORTCMP_STRING},      // 事業者名称
    {SORTKEY_PLANT, -1, 11, SORTCMP_STRING},      // 法人番号
    {SORTKEY_PLANT, 12, 13, SORTCMP_STRING},      // 事業所名称
    {SORTKEY_ADDRESS, 17, 18, SORTCMP_STRING},    // 事業所所在地
    {SORTKEY_PLANT, 20, 21, SORTCMP_INTEGER},     // 主たる業種
    {SORTKEY_MATTER, 3, 3, SORTCMP_INTEGER},      // 第一種指定化学物質
    {SORTKEY_MATTER, 5, 5, SORTCMP_NUMBER},       // 大気への排出
    {SORTKEY_MATTER, 6, 6, SORTCMP_NUMBER},       // 公共用水域への排出
    {SORTKEY_MATTER, 8, 8, SORTCMP_NUMBER},       // 土壌への排出
    {SORTKEY_MATTER, 9, 9, SORTCMP_NUMBER},       // 埋立処分
    {SORTKEY_MATTER, 13, 13, SORTCMP_NUMBER},     // 下水道への移動
    {SORTKEY_OFFSITE, 14, 14, SORTCMP_NUMBER},    // 所外への移動
}};

}  // namespace

bool FindSortColumn(bool plantList, int sortColumn, bool newFormat, CSortColumn& out) {
  const ColumnEntry* entry = nullptr;
  if (plantList && sortColumn >= 0 && sortColumn < static_cast<int>(kPlantListColumns.size())) {
    entry = &kPlantListColumns[static_cast<std::size_t>(sortColumn)];
  } else if (!plantList && sortColumn >= 0 &&
             sortColumn < static_cast<int>(kRowListColumns.size())) {
    entry = &kRowListColumns[static_cast<std::size_t>(sortColumn)];
  }
  // A list column outside its table leaves `out` unchanged and returns false.
  if (entry == nullptr) {
    return false;
  }
  const int column = newFormat ? entry->column23 : entry->column22;
  // Column 0 needs no layout column; 法人番号 has none in the 22-column layout: facility list column 4
  // gives false there and {SORTKEY_PLANT, 11, SORTCMP_STRING} with newFormat.
  if (entry->source != SORTKEY_NONE && column < 0) {
    return false;
  }
  out = {entry->source, column, entry->comparator};
  return true;
}

void ReadSortKey(const CVelmoraData& store, const CSearchItem& codes, const CSortColumn& column,
                 int plantRecord, int matterRecord, std::string& key) {
  key.clear();
  switch (column.source) {
    case SORTKEY_NONE:
      break;
    case SORTKEY_PLANT:
      store.GetPlantField(plantRecord, column.column, kFieldBufferSize, key);
      break;
    case SORTKEY_NOTICE_CODE:
      store.GetPlantField(plantRecord, column.column, kFieldBufferSize, key);
      // The field's text is replaced by what the code table returns for it.
      key = codes.GetNoticeCode(key);
      break;
    case SORTKEY_SUBMIT_CODE:
      store.GetPlantField(plantRecord, column.column, kFieldBufferSize, key);
      key = codes.GetSubmitCode(key);
      break;
    case SORTKEY_ADDRESS: {
      // Prefecture, city and the address field are joined, so keys order by prefecture first.
      std::string part;
      store.GetPlantIndexText(PLANTIDX_PREF, plantRecord, key);
      store.GetPlantIndexText(PLANTIDX_CITY, plantRecord, part);
      key += part;
      store.GetPlantField(plantRecord, column.column, kFieldBufferSize, part);
      key += part;
      break;
    }
    case SORTKEY_MATTER:
      store.GetMatterField(matterRecord, column.column, kFieldBufferSize, key);
      break;
    case SORTKEY_OFFSITE: {
      const bool narrow =
          store.GetMatterIndexValue(MATTERIDX_COLUMNS, matterRecord) == kNarrowMatterColumns;
      // The 41-column layout has the sewage plant's name before it.
      store.GetMatterFieldAlt(matterRecord, narrow ? column.column : column.column + 1,
                              kFieldBufferSize, key);
      break;
    }
  }
}
