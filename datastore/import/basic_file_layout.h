#pragma once
// The column layouts of the basic files, which depend on the data year. Columns count from 0.
#include "datastore/helpers/year_helpers.h"

// Column 0 of every basic file: the reference number 整理番号 (at most 17 bytes are used).
inline constexpr int kReferenceColumn = 0;

// Main sheet (本紙): 22 columns, 23 after 2022, when the corporate number 法人番号 comes in as
// column 11 and every later column moves up by one. Column numbers below are of the
// 22-column layout; PlantColumn gives the year's.
inline constexpr int kPlantYearColumn = 1;                   // 排出年度
inline constexpr int kPlantNoticeColumn = 2;                 // 届出先（主務大臣）
inline constexpr int kPlantSubmitColumn = 3;                 // 提出先（都道府県知事等）
inline constexpr int kPlantNotifierNameColumn = 4;           // 届出者：名称
inline constexpr int kPlantRepresentativeColumn = 5;         // 届出者：代表者
inline constexpr int kPlantNotifierPostalCodeColumn = 6;     // 届出者：郵便番号
inline constexpr int kPlantNotifierPrefectureColumn = 7;     // 届出者：都道府県
inline constexpr int kPlantNotifierMunicipalityColumn = 8;   // 届出者：市区町村
inline constexpr int kPlantNotifierTownColumn = 9;           // 届出者：町域名
inline constexpr int kPlantCompanyColumn = 10;               // 事業所：事業者の名称
inline constexpr int kPlantPreviousCompanyColumn = 11;       // 前回の届出における事業者の名称
inline constexpr int kPlantFacilityNameColumn = 12;          // 事業所：事業所の名称
inline constexpr int kPlantPreviousFacilityColumn = 13;      // 前回の届出における事業所の名称
inline constexpr int kPlantPostalCodeColumn = 14;            // 所在地：郵便番号
inline constexpr int kPlantPrefectureColumn = 15;            // 所在地：都道府県
inline constexpr int kPlantMunicipalityColumn = 16;          // 所在地：市区町村
inline constexpr int kPlantTownColumn = 17;                  // 所在地：町域名
inline constexpr int kPlantEmployeesColumn = 18;             // 常時使用される従業員の数
inline constexpr int kPlantIndustryNameColumn = 19;          // 主たる業種：業種名
inline constexpr int kPlantIndustryCodeColumn = 20;          // 主たる業種：業種コード
inline constexpr int kPlantMatterCountColumn = 21;           // 届出物質数

// 事業所：法人番号, a column of the 23-column layout alone; it is not moved by PlantColumn.
inline constexpr int kPlantCorporateNumberColumn = 11;

inline constexpr int kPlantColumnCount = 22;
inline constexpr int kPlantColumnCountFrom2023 = 23;

inline int PlantColumnCount(int year) {
  return IsYearFrom2023(year) ? kPlantColumnCountFrom2023 : kPlantColumnCount;
}

// `column` of the 22-column layout in the 23-column one when `newFormat` (data after 2022).
inline constexpr int PlantColumnInLayout(int column, bool newFormat) {
  return newFormat && column >= kPlantCorporateNumberColumn ? column + 1 : column;
}

inline int PlantColumn(int column, int year) {
  return PlantColumnInLayout(column, IsYearFrom2023(year));
}

// Attachment (別紙): 15 columns before 2010, 41 from 2010, when the sewage plant's name comes in
// as column 14 (the off-site transfer moves to 15) and the waste flags follow. Column numbers
// below are of the 15-column layout; MatterOffsiteColumn gives the line's.
inline constexpr int kMatterAttachNoColumn = 1;      // 別紙番号
inline constexpr int kMatterNameColumn = 2;          // 第一種指定化学物質の名称
inline constexpr int kMatterNumberColumn = 3;        // 号番号
inline constexpr int kMatterAirColumn = 5;           // 大気への排出
inline constexpr int kMatterWaterColumn = 6;         // 公共用水域への排出
inline constexpr int kMatterWaterBodyColumn = 7;     // 排出先の河川、湖沼、海域等の名称
inline constexpr int kMatterSoilColumn = 8;          // 土壌への排出
inline constexpr int kMatterLandfillColumn = 9;      // 埋立処分
inline constexpr int kMatterLandfillPlaceColumn = 10;  // 埋立場所 安定型, 管理型, 遮断型 (1 yes)
inline constexpr int kMatterSewerColumn = 13;        // 下水道への移動
inline constexpr int kMatterOffsiteColumn = 14;      // 当該事業所の外への移動

// Columns of the 41-column layout alone.
inline constexpr int kMatterSewagePlantColumn = 14;     // 下水道終末処理施設の名称
inline constexpr int kMatterDisposalFirstColumn = 16;   // 廃棄物の処理方法 01 to 07 (1 yes, 2 no)
inline constexpr int kMatterDisposalCount = 7;
inline constexpr int kMatterWasteKindFirstColumn = 23;  // 廃棄物の種類 01 to 18 (1 yes, 2 no)
inline constexpr int kMatterWasteKindCount = 18;

inline constexpr int kMatterColumnCount = 15;
inline constexpr int kMatterColumnCountFrom2010 = 41;

inline int MatterColumnCount(int year) {
  return IsYearFrom2010(year) ? kMatterColumnCountFrom2010 : kMatterColumnCount;
}

// The off-site transfer of a line of `columnCount` columns (its index entry's count).
inline constexpr int MatterOffsiteColumn(int columnCount) {
  return columnCount == kMatterColumnCount ? kMatterOffsiteColumn : kMatterOffsiteColumn + 1;
}

// Industries (他業種): reference number, 業種名, 業種コード.
inline constexpr int kIndustryColumnCount = 3;
inline constexpr int kIndustryNameColumn = 1;
inline constexpr int kIndustryCodeColumn = 2;
