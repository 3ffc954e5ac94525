#include "aggregation/CSyukeiWorker.h"

#include <stdexcept>

#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/SyukeiKind.h"
#include "aggregation/syukei_selection.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"

namespace {

// Attachment columns (from 0) of the amounts in MediumKind order; 廃棄物 stands in column 14
// of the 15-column layout and in column 15 of the 41-column one.
constexpr int kAmountColumns[MEDIUM_COUNT] = {5, 6, 8, 9, 13, 15};
constexpr int kWasteColumnBefore2010 = 14;
constexpr int kSubstanceColumn = 3;
constexpr int kUnitColumn = 4;
constexpr int kFieldSize = 1024;

// The first of the codes (in table order) equal to `code`; the scan ends at the first code
// greater than it, as the tables are in ascending code order. -1 when none.
template <class Code, class CodeAt>
int ScanCodes(int count, const Code& code, CodeAt codeAt) {
  for (int index = 0; index < count; ++index) {
    const Code candidate = codeAt(index);
    if (candidate == code) {
      return index;
    }
    if (code < candidate) {
      return -1;
    }
  }
  return -1;
}

}  // namespace

CSyukeiWorker::CSyukeiWorker(CVelmoraData& store, CTotalDataSyukei& result)
    : m_store(store),
      m_result(result),
      m_item(*result.GetCondition()),
      m_nKind(m_item.m_nKind),
      m_nArea(m_item.m_nArea) {}

void CSyukeiWorker::Run() {
  const bool knownKind =
      m_nKind == SYUKEI_EXHAUST || m_nKind == SYUKEI_INDUSTRY || m_nKind == SYUKEI_MATTER;
  const bool knownArea = m_nArea == AREA_NATION || m_nArea == AREA_PREFECTURE || m_nArea == AREA_CITY;
  if (!knownKind || !knownArea) {
    throw std::logic_error("no aggregation worker for this kind and area level");
  }
  if (m_nKind != SYUKEI_MATTER) {
    // The mark of a facility already counted.
    for (int record = 0; record < m_store.GetPlantCount(); ++record) {
      m_store.SetPlantIndexValue(PLANTIDX_SELECTED, record, 0);
    }
  }
  CreateGrid();

  const int entries = m_store.GetRowListCount();
  m_rows.resize(static_cast<std::size_t>(entries));
  for (int entry = 0; entry < entries; ++entry) {
    m_rows[static_cast<std::size_t>(entry)] = m_store.GetRowListValue(LIST_ROW, entry);
  }
  m_places.assign(m_rows.size(), RowPlace());
  const double rows = entries;
  if (m_nKind == SYUKEI_EXHAUST && m_nArea == AREA_NATION) {
    m_dTotal = rows;
    MatchRows(0);
    AddRows(1);
  } else if (m_nArea == AREA_CITY) {
    const double perRow = 3.0 * static_cast<double>(m_areaRecords.size());
    m_dTotal = rows * (perRow + 1);
    MatchRows(perRow);
    AddRows(1);
  } else {
    m_dTotal = rows * 4;
    MatchRows(1);
    AddRows(3);
  }
  m_result.CalcTotals();
  SetUnitLabel();
}

void CSyukeiWorker::CreateGrid() {
  m_areaRecords = SelectedAreaRecords(m_item);
  const int areas = static_cast<int>(m_areaRecords.size());
  if (m_nKind == SYUKEI_EXHAUST) {
    m_result.Create(1, areas);
    return;
  }
  m_itemRecords = SelectedItemRecords(m_nKind == SYUKEI_INDUSTRY ? m_item.m_mstIndustry
                                                                 : m_item.m_mstChem);
  m_result.Create(areas, static_cast<int>(m_itemRecords.size()));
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
  } else {
    m_plantIndustry.assign(static_cast<std::size_t>(m_store.GetPlantCount()), -2);
  }
}

void CSyukeiWorker::StepProgress(double units) {
  m_dDone += units;
  m_store.SetProgressRatio(m_dDone, m_dTotal);
}

void CSyukeiWorker::MatchRows(double unitsPerRow) {
  for (std::size_t entry = 0; entry < m_rows.size(); ++entry) {
    m_store.ThrowIfCancelled();
    const int row = m_rows[entry];
    RowPlace& place = m_places[entry];
    const int plantRecord = m_store.GetRowValue(ROW_PLANT_REC, row);
    switch (m_nArea) {
      case AREA_NATION:
        place.area = 0;
        break;
      case AREA_PREFECTURE:
        place.area = PrefectureArea(plantRecord);
        break;
      default:
        CityAreas(plantRecord, place);
        break;
    }
    if (place.area >= 0 || place.parentArea >= 0) {
      place.item = m_nKind == SYUKEI_EXHAUST ? 0 : ItemOf(row);
    }
    if (unitsPerRow > 0) {
      StepProgress(unitsPerRow);
    }
  }
}

int CSyukeiWorker::PrefectureArea(int plantRecord) {
  m_store.GetPlantIndexText(PLANTIDX_PREF, plantRecord, m_text);
  const auto known = m_prefectureAreas.find(m_text);
  if (known != m_prefectureAreas.end()) {
    return known->second;
  }
  const int area = ScanCodes(static_cast<int>(m_areaRecords.size()), std::string_view(m_text),
                             [this](int index) {
                               return m_item.m_mstPref.CellView(
                                   0, m_areaRecords[static_cast<std::size_t>(index)]);
                             });
  m_prefectureAreas.emplace(m_text, area);
  return area;
}

void CSyukeiWorker::CityAreas(int plantRecord, RowPlace& place) {
  if (m_cityOwnAreas.empty() && m_cityParentAreas.empty()) {
    // Chosen municipalities by code, chosen cities with wards by name; a later record of
    // the same code or name takes the place of an earlier one.
    std::string parent;
    for (std::size_t area = 0; area < m_areaRecords.size(); ++area) {
      const int record = m_areaRecords[area];
      parent.clear();
      m_item.m_mstCity.GetParentCity(record, parent);
      if (parent == "1") {
        m_cityParentAreas[std::string(m_item.m_mstCity.CellView(1, record))] =
            static_cast<int>(area);
      } else {
        m_cityOwnAreas[std::string(m_item.m_mstCity.CellView(0, record))] =
            static_cast<int>(area);
      }
    }
  }
  m_store.GetPlantIndexText(PLANTIDX_PREF, plantRecord, m_text);
  m_store.GetPlantIndexText(PLANTIDX_CITY, plantRecord, m_line);
  m_text += m_line;
  const auto known = m_cityAreas.find(m_text);
  if (known != m_cityAreas.end()) {
    place.area = known->second.area;
    place.parentArea = known->second.parentArea;
    return;
  }
  RowPlace found;
  const auto own = m_cityOwnAreas.find(m_text);
  if (own != m_cityOwnAreas.end()) {
    found.area = own->second;
  }
  // A ward counts also in its city with wards, found by the city's name.
  const int record = m_item.m_mstCity.Find(0, m_text);
  std::string parent;
  if (record >= 0 && m_item.m_mstCity.GetParentCity(record, parent) && parent != "1" &&
      parent != "0") {
    const auto city = m_cityParentAreas.find(parent);
    if (city != m_cityParentAreas.end()) {
      found.parentArea = city->second;
    }
  }
  m_cityAreas.emplace(m_text, found);
  place.area = found.area;
  place.parentArea = found.parentArea;
}

int CSyukeiWorker::ItemOf(int row) {
  if (m_nKind == SYUKEI_INDUSTRY) {
    return IndustryItem(m_store.GetRowValue(ROW_PLANT_REC, row));
  }
  return SubstanceItem(m_store.GetRowValue(ROW_MATTER_REC, row));
}

int CSyukeiWorker::IndustryItem(int plantRecord) {
  if (plantRecord < 0 || static_cast<std::size_t>(plantRecord) >= m_plantIndustry.size()) {
    return -1;
  }
  int& item = m_plantIndustry[static_cast<std::size_t>(plantRecord)];
  if (item != -2) {
    return item;
  }
  // The main industry (主たる業種) moved one column to the right after 2022.
  m_store.GetPlantField(plantRecord, 1, kFieldSize, m_text);
  const int column = IsYearFrom2023(platform::AtoI(m_text)) ? 21 : 20;
  m_store.GetPlantField(plantRecord, column, kFieldSize, m_text);
  const auto known = m_industryItems.find(m_text);
  if (known != m_industryItems.end()) {
    item = known->second;
    return item;
  }
  item = ScanCodes(static_cast<int>(m_itemRecords.size()), std::string_view(m_text),
                   [this](int index) {
                     return m_item.m_mstIndustry.CellView(
                         0, m_itemRecords[static_cast<std::size_t>(index)]);
                   });
  m_industryItems.emplace(m_text, item);
  return item;
}

int CSyukeiWorker::SubstanceItem(int matterRecord) {
  m_store.GetMatterField(matterRecord, kSubstanceColumn, kFieldSize, m_text);
  const int number = platform::AtoI(m_text);
  const auto known = m_substanceItems.find(number);
  if (known != m_substanceItems.end()) {
    return known->second;
  }
  const int item = ScanCodes(static_cast<int>(m_itemRecords.size()), number, [this](int index) {
    return platform::AtoI(
        m_item.m_mstChem.CellView(0, m_itemRecords[static_cast<std::size_t>(index)]));
  });
  m_substanceItems.emplace(number, item);
  return item;
}

void CSyukeiWorker::AddRows(double unitsPerRow) {
  for (std::size_t entry = 0; entry < m_rows.size(); ++entry) {
    m_store.ThrowIfCancelled();
    const RowPlace& place = m_places[entry];
    if (place.item >= 0 && (place.area >= 0 || place.parentArea >= 0)) {
      const int row = m_rows[entry];
      const int plantRecord = m_store.GetRowValue(ROW_PLANT_REC, row);
      const int matterRecord = m_store.GetRowValue(ROW_MATTER_REC, row);
      m_store.ReadMatterLine(matterRecord, m_line);
      m_fields.Split(m_line);
      // Destinations and industries count a facility once in each cell it belongs to.
      bool firstOfFacility = true;
      if (m_nKind != SYUKEI_MATTER) {
        firstOfFacility = m_store.GetPlantIndexValue(PLANTIDX_SELECTED, plantRecord) == 0;
        m_store.SetPlantIndexValue(PLANTIDX_SELECTED, plantRecord, 1);
      }
      const bool before2010 = m_store.GetMatterIndexValue(MATTERIDX_COLUMNS, matterRecord) == 15;
      double amounts[MEDIUM_COUNT];
      for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
        const int column = medium == MEDIUM_WASTE && before2010 ? kWasteColumnBefore2010
                                                                 : kAmountColumns[medium];
        amounts[medium] = platform::AtoF(m_fields.Field(column));
      }
      const bool milligrams = IsMgTeqUnit(m_fields.Field(kUnitColumn));
      if (m_nKind == SYUKEI_MATTER) {
        (milligrams ? m_bDioxinMark : m_bKilogramMark) = true;
      }
      for (const int area : {place.area, place.parentArea}) {
        if (area < 0) {
          continue;
        }
        CSyukeiCell& cell = m_nKind == SYUKEI_EXHAUST ? m_result.Cell(0, area)
                                                      : m_result.Cell(area, place.item);
        if (m_nKind == SYUKEI_MATTER) {
          // Substance cells keep mg-TEQ as it stands and count every line.
          ++cell.nNoticeCount;
          cell.nUnitFlag = milligrams ? 1 : 0;
          for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
            cell.dAmounts[medium] += amounts[medium];
          }
        } else {
          if (firstOfFacility) {
            ++cell.nNoticeCount;
          }
          const double factor = milligrams ? 0.000001 : 1.0;
          for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
            cell.dAmounts[medium] += amounts[medium] * factor;
          }
        }
      }
    }
    StepProgress(unitsPerRow);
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
