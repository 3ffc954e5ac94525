// Sorting of a comparison result's rows and items. The sort values are read from the store
// once into the records, since every main-sheet field access takes the store's lock and may
// read a line of the file again.
#include <utility>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_heap_sort.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"

namespace {

// The store's field getters read into buffers of this size.
constexpr int kFieldBufferSize = 1024;
// The reference number takes 17 bytes.
constexpr int kReferenceBufferSize = 18;

// The main-sheet text a row key sorts by.
std::string RowSortText(const CVelmoraData& store, int plant, int key) {
  const bool newFormat = store.IsNewFormatData() != 0;
  const auto field = [&](int column) {
    std::string text;
    store.GetPlantField(plant, PlantColumnInLayout(column, newFormat), kFieldBufferSize, text);
    return text;
  };
  switch (key) {
    case HIKAKU_SORT_NOTICE:
      return field(kPlantNoticeColumn);
    case HIKAKU_SORT_SUBMIT:
      return field(kPlantSubmitColumn);
    case HIKAKU_SORT_COMPANY:
      return field(kPlantCompanyColumn);
    case HIKAKU_SORT_FACILITY:
      return field(kPlantFacilityNameColumn);
    case HIKAKU_SORT_ADDRESS: {
      std::string city;
      store.GetPlantIndexText(PLANTIDX_CITY, plant, city);
      return city + field(kPlantTownColumn);
    }
    case HIKAKU_SORT_INDUSTRY:
      return field(kPlantIndustryCodeColumn);
    default:
      return {};
  }
}

// Puts the elements into the order of the sorted records.
template <typename Element>
void Reorder(std::vector<Element>& elements, const std::vector<CHikakuSortRecord>& records) {
  std::vector<Element> sorted;
  sorted.reserve(elements.size());
  for (const CHikakuSortRecord& record : records) {
    sorted.push_back(std::move(elements[static_cast<std::size_t>(record.index)]));
  }
  elements = std::move(sorted);
}

}  // namespace

void CTotalDataHikaku::SortRows(int direction, int key, const CVelmoraData& store) {
  if (key < 0 || key >= kHikakuSortKeyCount) {
    return;
  }
  const bool byText = key < kHikakuSortAmount;
  std::vector<CHikakuSortRecord> records(m_rows.size());
  for (std::size_t row = 0; row < m_rows.size(); ++row) {
    CHikakuSortRecord& record = records[row];
    const CHikakuRow& source = m_rows[row];
    record.index = static_cast<int>(row);
    std::string reference;
    store.GetPlantField(source.m_nKey, kReferenceColumn, kReferenceBufferSize, reference);
    record.reference = platform::AtoI(reference);
    if (byText) {
      record.text = RowSortText(store, source.m_nKey, key);
    } else if (!source.m_items.empty() && !source.m_items[0].m_amounts.empty()) {
      record.value = source.m_items[0].m_amounts[0][key - kHikakuSortAmount];
    }
  }
  HeapSortRecords(records, byText, direction, direction);
  Reorder(m_rows, records);
}

void CTotalDataHikaku::SortItems(int direction, int key) {
  if (key < 0 || key >= kHikakuItemSortKeyCount) {
    return;
  }
  // By number the reference decides alone, in the asked direction; by amount equal amounts
  // follow the number, ascending.
  const int tieDirection = key == HIKAKU_ITEM_SORT_NUMBER ? 1 : direction;
  for (int row = 0; row < GetRowCount(); ++row) {
    std::vector<CHikakuItem>& items = Row(row).m_items;
    if (items.empty()) {
      continue;
    }
    std::vector<CHikakuSortRecord> records(items.size());
    for (std::size_t item = 0; item < items.size(); ++item) {
      CHikakuSortRecord& record = records[item];
      record.index = static_cast<int>(item);
      record.reference = platform::AtoI(GetMatterNumber(row, static_cast<int>(item)));
      if (key != HIKAKU_ITEM_SORT_NUMBER && !items[item].m_amounts.empty()) {
        record.value = items[item].m_amounts[0][key - kHikakuItemSortAmount];
      }
    }
    HeapSortRecords(records, false, direction, tieDirection);
    Reorder(items, records);
  }
}
