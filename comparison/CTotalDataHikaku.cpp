// Shape, totals and substance of a comparison result.
#include "comparison/CTotalDataHikaku.h"

#include <algorithm>

#include "datastore/conditions/CSyukeiItem.h"

namespace {

// Fields of the substance table: number and name.
constexpr int kChemNumberField = 0;
// Indices of m_mstChem's fields, read through ChemCell by GetMatterNumber and GetMatterName.
constexpr int kChemNameField = 1;

// A cell of the condition's substance table; empty when the table or the cell is missing.
std::string ChemCell(const CSyukeiItem* condition, int field, int record) {
  std::string cell;
  // Without a condition the cell stays empty and no table is read.
  if (condition != nullptr) {
    condition->m_mstChem.GetCell(field, record, cell);
  }
  return cell;
}

}  // namespace

CTotalDataHikaku::CTotalDataHikaku(const CSyukeiItem* condition) : m_pCondition(condition) {}

CTotalDataHikaku::~CTotalDataHikaku() { Clear(); }

void CTotalDataHikaku::Create(int yearColumns, int rows) {
  // Clear does not touch m_columnYears, so the workers call SetColumnYears after Create.
  Clear();
  // Negative counts become 0.
  m_nYearColumns = std::max(0, yearColumns);
  m_rows.resize(static_cast<std::size_t>(std::max(0, rows)));
}

void CTotalDataHikaku::CreateRow(int row, int count) {
  // Each new item gets m_nYearColumns amount blocks, so Create's column count must be set before
  // rows are given items.
  Row(row).m_items.assign(static_cast<std::size_t>(std::max(0, count)), EmptyItem());
}

int CTotalDataHikaku::AddRow(int key) {
  m_rows.emplace_back();
  m_rows.back().m_nKey = key;
  // Returns the new row's index. For example, the first AddRow after Create(n, 0) returns 0.
  return GetRowCount() - 1;
}

CHikakuItem& CTotalDataHikaku::AddItem(int row) {
  return Row(row).m_items.emplace_back(EmptyItem());
}

CHikakuItem CTotalDataHikaku::EmptyItem() const {
  CHikakuItem item;
  // One amount block and one presence flag (0) per year column, so a column number indexes both
  // vectors directly.
  item.m_amounts.resize(static_cast<std::size_t>(m_nYearColumns));
  item.m_present.assign(static_cast<std::size_t>(m_nYearColumns), 0);
  return item;
}

void CTotalDataHikaku::CalcTotals() {
  for (CHikakuRow& row : m_rows) {
    for (CHikakuItem& item : row.m_items) {
      for (CHikakuAmounts& amounts : item.m_amounts) {
        // For example, 大気 1.5 and 水域 2 with nothing else raise the release total by 3.5.
        amounts[AMOUNT_RELEASE_TOTAL] += amounts[MEDIUM_AIR] + amounts[MEDIUM_WATER] +
                                         amounts[MEDIUM_SOIL] + amounts[MEDIUM_LANDFILL];
        amounts[AMOUNT_TRANSFER_TOTAL] += amounts[MEDIUM_SEWAGE] + amounts[MEDIUM_WASTE];
      }
    }
  }
}

void CTotalDataHikaku::Clear() {
  m_rows.clear();
  m_rows.shrink_to_fit();
  m_nYearColumns = 0;
}

int CTotalDataHikaku::GetShownRowCount(int displayCount) const {
  // For example, 10 rows with a top-N of 20 show 10, and a negative top-N shows 0.
  return std::clamp(displayCount, 0, GetRowCount());
}

int CTotalDataHikaku::GetColumnYear(int column) const {
  // Any column outside the years that were set reads as year 0.
  if (column < 0 || column >= static_cast<int>(m_columnYears.size())) {
    return 0;
  }
  return m_columnYears[static_cast<std::size_t>(column)];
}

std::string CTotalDataHikaku::GetMatterNumber(int row, int item) const {
  const CHikakuItem& entry = Item(row, item);
  // A negative m_nMatter falls back to the number the lines carried, and a null condition gives
  // empty text.
  return entry.m_nMatter >= 0 ? ChemCell(m_pCondition, kChemNumberField, entry.m_nMatter)
                              : entry.m_strNumber;
}

std::string CTotalDataHikaku::GetMatterName(int row, int item) const {
  const CHikakuItem& entry = Item(row, item);
  return entry.m_nMatter >= 0 ? ChemCell(m_pCondition, kChemNameField, entry.m_nMatter)
                              : entry.m_strName;
}

int CTotalDataHikaku::GetCorrespondence(int row, int item, int column) const {
  if (m_pCondition == nullptr) {
    // Without a condition every item is class 0, which FormatAmount and FormatTotals show as
    // empty.
    return 0;
  }
  return m_pCondition->m_search.GetCorrespondence(GetColumnYear(0), GetColumnYear(column),
                                                  GetMatterNumber(row, item));
}
