#pragma once
// What an aggregation counts and over which areas: the kind of item (destination, industry,
// substance) and the area level (whole country, prefectures, municipalities). The comparison
// uses the same area levels.

enum SyukeiKind {
  SYUKEI_EXHAUST = 0,   // by destination (排出先別)
  SYUKEI_INDUSTRY = 1,  // by main industry (業種別)
  SYUKEI_MATTER = 2,    // by substance (物質別)
};

enum SyukeiArea {
  AREA_NATION = 0,      // whole country (全国)
  AREA_PREFECTURE = 1,  // prefectures (都道府県別)
  AREA_CITY = 2,        // municipalities (市区町村別)
};

// The name of an area level in the name of a file that holds every area of that level.
inline const char* OneFileLabel(int area) {
  switch (area) {
    case AREA_PREFECTURE:
      return "都道府県別";
    case AREA_CITY:
      return "市区町村別";
    default:
      return "全国(全データ)";
  }
}

// The six amounts of a substance line, in the order every table and file shows them.
enum MediumKind {
  MEDIUM_AIR = 0,       // 大気
  MEDIUM_WATER = 1,     // 水域
  MEDIUM_SOIL = 2,      // 土壌
  MEDIUM_LANDFILL = 3,  // 埋立
  MEDIUM_SEWAGE = 4,    // 下水道
  MEDIUM_WASTE = 5,     // 廃棄物
  MEDIUM_COUNT = 6,
};
