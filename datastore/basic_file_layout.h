#pragma once
// The column layouts of the basic files, which depend on the data year. Columns count from 0.
#include "datastore/year_helpers.h"

// Column 0 of every basic file: the reference number 整理番号 (at most 17 bytes are used).
inline constexpr int kReferenceColumn = 0;

// Main sheet (本紙): 22 columns, 23 after 2022, when the corporate number 法人番号 comes in as
// column 11 and every later column moves up by one. Column numbers below are of the
// 22-column layout; PlantColumn gives the year's.
inline constexpr int kPlantYearColumn = 1;            // 排出年度
inline constexpr int kPlantPrefectureColumn = 15;     // 所在地：都道府県
inline constexpr int kPlantMunicipalityColumn = 16;   // 所在地：市区町村
inline constexpr int kPlantMatterCountColumn = 21;    // 届出物質数
inline constexpr int kPlantCorporateNumberColumn = 11;

inline constexpr int kPlantColumnCount = 22;
inline constexpr int kPlantColumnCountFrom2023 = 23;

inline int PlantColumnCount(int year) {
  return IsYearFrom2023(year) ? kPlantColumnCountFrom2023 : kPlantColumnCount;
}

inline int PlantColumn(int column, int year) {
  return IsYearFrom2023(year) && column >= kPlantCorporateNumberColumn ? column + 1 : column;
}

// Attachment (別紙): 15 columns before 2010, 41 from 2010.
inline constexpr int kMatterAttachNoColumn = 1;  // 別紙番号

inline int MatterColumnCount(int year) { return IsYearFrom2010(year) ? 41 : 15; }

// Industries (他業種): reference number, 業種名, 業種コード.
inline constexpr int kIndustryColumnCount = 3;
inline constexpr int kIndustryCodeColumn = 2;
