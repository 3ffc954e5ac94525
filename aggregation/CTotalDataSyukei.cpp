// The grid of an aggregation result: its shape, totals, sort and areas.
#include "aggregation/CTotalDataSyukei.h"

#include <algorithm>

#include "aggregation/syukei_selection.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/numbers.h"
#include "platform/page_allocator.h"

namespace {

// Any level other than prefecture or municipality gets the nationwide prefix, and this prefix
// starts the title that Create builds.
const char* AreaPrefix(int area) {
  switch (area) {
    case AREA_PREFECTURE:
      return "都道府県別 ";
    case AREA_CITY:
      return "市区町村別 ";
    default:
      return "全国(全データ) ";
  }
}

// Any kind other than industry or substance is titled by destination, and Create uses the same
// fallback when there is no condition.
const char* KindTitle(int kind) {
  switch (kind) {
    case SYUKEI_INDUSTRY:
      return "業種別 排出・移動量合計";
    case SYUKEI_MATTER:
      return "物質別 排出・移動量合計";
    default:
      return "排出先別 排出・移動量合計";
  }
}

// Returns -1, 0 or +1 so that Sort's comparison can multiply the result by a direction.
int Sign(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

}  // namespace

void CTotalDataSyukei::Create(int rows, int cols) {
  Clear();
  // Negative sizes are clamped to zero. The cell count is then taken in size_t, so a large rows ×
  // cols product cannot overflow int.
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  // The grid of every substance by prefecture runs to several MiB: its pages are mapped in
  // one call before the cells are written, not one page fault at a time.
  const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  m_pCells.reserve(cells);
  // reserve allocates the buffer so its pages can be touched here. assign then fills within that
  // capacity without reallocating, so the cells are written into the pages that were just mapped.
  platform::PrefaultPages(m_pCells.data(), cells * sizeof(CSyukeiCell));
  m_pCells.assign(cells, CSyukeiCell());
  m_nRows = rows;
  m_nCols = cols;
  // The year is parsed from the condition's text and the Heisei year is year − 1988, so 2010 gives
  // 22. A year of 0 leaves the Heisei year at 0.
  m_nYear = m_pItem != nullptr ? platform::AtoI(m_pItem->m_strYear) : 0;
  m_nHeiseiYear = m_nYear != 0 ? m_nYear - 1988 : 0;
  const int area = m_pItem != nullptr ? m_pItem->m_nArea : AREA_NATION;
  const int kind = m_pItem != nullptr ? m_pItem->m_nKind : SYUKEI_EXHAUST;
  m_strTitle = std::string(AreaPrefix(area)) + KindTitle(kind);
  m_strTitle1 = m_strTitle;
  m_strTitle2.clear();
  m_strUnit.clear();
  // Every column is selected again on each Create, which drops any choices made for an earlier
  // grid.
  std::fill(std::begin(m_bColumns), std::end(m_bColumns), 1);
  // Until the result window says otherwise every item of an area is shown and written.
  m_nDisplayCount = cols;
}

// Titles, unit and column choices are left as they are; Create resets those after calling this.
void CTotalDataSyukei::Clear() {
  m_pCells = {};
  m_pAreaRecords = {};
  m_nRows = 0;
  m_nCols = 0;
}

void CTotalDataSyukei::CalcTotals() {
  // The totals are recomputed from the six amounts on every call, so calling this twice gives the
  // same values.
  for (CSyukeiCell& cell : m_pCells) {
    const double* amounts = cell.dAmounts;
    cell.dReleaseTotal = amounts[MEDIUM_AIR] + amounts[MEDIUM_WATER] + amounts[MEDIUM_SOIL] +
                         amounts[MEDIUM_LANDFILL];
    cell.dTransferTotal = amounts[MEDIUM_SEWAGE] + amounts[MEDIUM_WASTE];
    cell.dOverallTotal = cell.dReleaseTotal + cell.dTransferTotal;
  }
}

// The index is row-major, row × m_nCols + col, and the caller must keep row and col inside the
// grid.
CSyukeiCell& CTotalDataSyukei::Cell(int row, int col) {
  return m_pCells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nCols) +
                  static_cast<std::size_t>(col)];
}

const CSyukeiCell& CTotalDataSyukei::Cell(int row, int col) const {
  return m_pCells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nCols) +
                  static_cast<std::size_t>(col)];
}

void CTotalDataSyukei::Sort(int kind, int direction, int key) {
  // Without a condition, or with at most one cell per row, there is nothing to order.
  if (m_pItem == nullptr || m_nCols <= 1) {
    return;
  }
  // The codes of the cells' records in the kind's table, read as decimal integers.
  const CSearchTypeMaster* codes = nullptr;
  switch (kind) {
    case SYUKEI_INDUSTRY:
      codes = &m_pItem->m_mstIndustry;
      break;
    case SYUKEI_MATTER:
      codes = &m_pItem->m_mstChem;
      break;
    default:
      // For destinations, codes come from the area table; with no table (the whole country) every
      // code is 0, so ties keep their current order.
      codes = m_pItem->m_nArea == AREA_PREFECTURE ? &m_pItem->m_mstPref
              : m_pItem->m_nArea == AREA_CITY     ? &m_pItem->m_mstCity
                                                  : nullptr;
      break;
  }
  struct Entry {
    long long code;
    double value;
    CSyukeiCell cell;
  };
  // Worked example: with a value key, direction −1, equal values and codes 5 and 3, order is
  // Sign(2)×(−1) = −1, and −1×−1 is not negative. So code 3 stays first, ascending. For the code
  // key, ties follow the direction instead.
  const int tieDirection = key == SORT_CODE ? 1 : direction;
  std::vector<Entry> entries(static_cast<std::size_t>(m_nCols));
  for (int row = 0; row < m_nRows; ++row) {
    for (int col = 0; col < m_nCols; ++col) {
      const CSyukeiCell& cell = Cell(row, col);
      Entry& entry = entries[static_cast<std::size_t>(col)];
      entry.code = codes != nullptr ? platform::AtoLL(codes->CellView(0, cell.nMasterRecord)) : 0;
      entry.value = cell.SortValue(key);
      // The whole cell is copied in so it can be written back intact.
      entry.cell = cell;
    }
    // Values in the direction; equal values by code, ascending whatever the direction except
    // for the code key itself, which orders by code in the direction.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
      const int order = a.value != b.value ? Sign(a.value - b.value)
                                           : Sign(static_cast<double>(a.code - b.code)) *
                                                 tieDirection;
      return order * direction < 0;
    });
    for (int col = 0; col < m_nCols; ++col) {
      Cell(row, col) = entries[static_cast<std::size_t>(col)].cell;
    }
  }
}

int CTotalDataSyukei::GetAreaRecord(int area) const {
  // Any area outside the records is -1, the same as the whole country; the records are only filled
  // by NameAreasAndItems.
  return area >= 0 && static_cast<std::size_t>(area) < m_pAreaRecords.size()
             ? m_pAreaRecords[static_cast<std::size_t>(area)]
             : -1;
}

std::string CTotalDataSyukei::GetAreaCode(int areaRecord) const {
  // A negative record, or a missing condition, has no code.
  if (m_pItem == nullptr || areaRecord < 0) {
    return {};
  }
  switch (m_pItem->m_nArea) {
    case AREA_PREFECTURE:
      return std::string(m_pItem->m_mstPref.CellView(0, areaRecord));
    case AREA_CITY:
      return std::string(m_pItem->m_mstCity.CellView(0, areaRecord));
    default:
      return {};
  }
}

std::string CTotalDataSyukei::GetAreaName(int areaRecord) const {
  if (m_pItem != nullptr && areaRecord >= 0) {
    switch (m_pItem->m_nArea) {
      case AREA_PREFECTURE:
        return std::string(m_pItem->m_mstPref.CellView(1, areaRecord));
      case AREA_CITY:
        return std::string(m_pItem->m_mstCity.CellView(1, areaRecord));
      default:
        break;
    }
  }
  // This nationwide name is also returned for a missing condition or a negative record.
  return "全国(全データ)";
}

const CSearchTypeMaster* CTotalDataSyukei::GetItemMaster() const {
  if (m_pItem == nullptr) {
    return nullptr;
  }
  switch (m_pItem->m_nKind) {
    case SYUKEI_INDUSTRY:
      return &m_pItem->m_mstIndustry;
    case SYUKEI_MATTER:
      return &m_pItem->m_mstChem;
    default:
      return nullptr;
  }
}

int CTotalDataSyukei::GetDisplayedItemCount() const {
  // For example, a top N of 50 with 30 columns gives 30, and a negative count gives 0.
  return std::clamp(m_nDisplayCount, 0, m_nCols);
}

void CTotalDataSyukei::NameAreasAndItems(const CSearchTypeMaster& itemMaster) {
  // The caller must have a condition set. The records are cut or padded with -1 to one per row, so
  // 3 selected areas over 5 rows leave the last two rows as the whole country.
  m_pAreaRecords = SelectedAreaRecords(*m_pItem);
  m_pAreaRecords.resize(static_cast<std::size_t>(m_nRows), -1);
  const std::vector<int> items = SelectedItemRecords(itemMaster);
  for (int row = 0; row < m_nRows; ++row) {
    // Cells beyond the number of item records keep their default record.
    for (int col = 0; col < m_nCols && static_cast<std::size_t>(col) < items.size(); ++col) {
      Cell(row, col).nMasterRecord = items[static_cast<std::size_t>(col)];
    }
  }
}
