/*
 * Builds the regional comparison's title by area level and the name of a result row's region.
 * Names come from field 1 of the condition's prefecture or municipality table.
 */
#include "comparison/hikaku_region_texts.h"

#include "aggregation/SyukeiKind.h"
#include "datastore/conditions/CSyukeiItem.h"

namespace {

constexpr int kRegionNameField = 1;

const char* AreaText(int area) {
  switch (area) {
    // The area texts end with a space, which separates them from the rest of the title in
    // PairTitle.
    case AREA_NATION: return "全国(全データ) ";
    case AREA_PREFECTURE: return "都道府県別 ";
    case AREA_CITY: return "市区町村別 ";
    default: return "";
  }
}

}  // namespace

std::string PairTitle(int area) { return std::string(AreaText(area)) + "排出先別 排出量 経年比較"; }

std::string RegionName(const CSyukeiItem& condition, int record) {
  std::string name;
  switch (condition.m_nArea) {
    case AREA_PREFECTURE:
      // A failed cell read returns an empty name rather than whatever GetCell left in it.
      if (!condition.m_mstPref.GetCell(kRegionNameField, record, name)) name.clear();
      return name;
    case AREA_CITY:
      if (!condition.m_mstCity.GetCell(kRegionNameField, record, name)) name.clear();
      return name;
    default:
      // Every area level other than prefecture or city, whole-country included, gets the
      // whole-country name.
      return "全国(全データ)";
  }
}
