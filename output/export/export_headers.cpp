/*
 * Holds the column titles of the plant, matter and industry files and builds each header row. For
 * the new format, PlantHeader inserts the corporate number column, and MatterHeader renames the
 * number column's title through NewFormatTitle.
 */
#include "output/export/export_headers.h"

// The 22 plant titles of the old layout; in the new format PlantHeader inserts one more.
const std::array<const char*, 22> kPlantHeaderTitles = {
    "整理番号",
    "排出年度",
    "届出先（主務大臣）",
    "提出先（都道府県知事等）",
    "届出者：氏名（法人にあっては名称）",
    "届出者：法人にあっては代表者の氏名",
    "届出者：住所：郵便番号",
    "届出者：住所：都道府県",
    "届出者：住所：市区町村",
    "届出者：住所：町域名",
    "事業所：事業者の名称",
    "事業所：前回の届出における事業者の名称",
    "事業所：事業所の名称",
    "事業所：前回の届出における事業所の名称",
    "事業所：所在地：郵便番号",
    "事業所：所在地：都道府県",
    "事業所：所在地：市区町村",
    "事業所：所在地：町域名",
    "事業所において常時使用される従業員の数",
    "事業所において行われる事業が属する業種：うち主たるもの：業種名",
    "事業所において行われる事業が属する業種：うち主たるもの：業種コード",
    "届出物質数（第一種指定化学物質の排出量及び移動量）",
};

// The order here is the full layout's column order, and the 15-column layout keeps a subset of it
// in the same order.
const std::array<const char*, 41> kMatterHeaderTitles = {
    "整理番号",
    "別紙番号",
    "第一種指定化学物質の名称(対応化学物質分類名)",
    "第一種指定化学物質の号番号（対応化学物質のコード番号）",
    "単位（1:kg／2:mg-TEQ）",
    "排出量：イ＿大気への排出",
    "排出量：ロ＿公共用水域への排出",
    "排出量：排出先の河川、湖沼、海域等の名称",
    "排出量：ハ＿当該事業所における土壌への排出（ニ以外）",
    "排出量：ニ＿当該事業所における埋立処分",
    "排出量：埋立処分を行う場所：１．安定型（1:該当する／2:該当しない）",
    "排出量：埋立処分を行う場所：２．管理型（1:該当する／2:該当しない）",
    "排出量：埋立処分を行う場所：３．遮断型（1:該当する／2:該当しない）",
    "移動量：イ＿下水道への移動",
    "移動量：移動先の下水道終末処理施設の名称",
    "移動量：ロ＿当該事業所の外への移動（イ以外）",
    "廃棄物の処理方法：01．脱水・乾燥（1:該当する／2:該当しない）",
    "廃棄物の処理方法：02．焼却・溶融（1:該当する／2:該当しない）",
    "廃棄物の処理方法：03．油水分離（1:該当する／2:該当しない）",
    "廃棄物の処理方法：04．中和（1:該当する／2:該当しない）",
    "廃棄物の処理方法：05．破砕・圧縮（1:該当する／2:該当しない）",
    "廃棄物の処理方法：06．最終処分（1:該当する／2:該当しない）",
    "廃棄物の処理方法：07．その他（1:該当する／2:該当しない）",
    "廃棄物の種類：01．燃え殻（1:該当する／2:該当しない）",
    "廃棄物の種類：02．汚泥（1:該当する／2:該当しない）",
    "廃棄物の種類：03．廃油（1:該当する／2:該当しない）",
    "廃棄物の種類：04．廃酸（1:該当する／2:該当しない）",
    "廃棄物の種類：05．廃アルカリ（1:該当する／2:該当しない）",
    "廃棄物の種類：06．廃プラスチック類（1:該当する／2:該当しない）",
    "廃棄物の種類：07．紙くず（1:該当する／2:該当しない）",
    "廃棄物の種類：08．木くず（1:該当する／2:該当しない）",
    "廃棄物の種類：09．繊維くず（1:該当する／2:該当しない）",
    "廃棄物の種類：10．動植物性残さ（1:該当する／2:該当しない）",
    "廃棄物の種類：11．動物系固形不要物（1:該当する／2:該当しない）",
    "廃棄物の種類：12．ゴムくず（1:該当する／2:該当しない）",
    "廃棄物の種類：13．金属くず（1:該当する／2:該当しない）",
    "廃棄物の種類：14．ガラスくず・コンクリートくず・陶磁器くず（1:該当する／2:該当しない）",
    "廃棄物の種類：15．鉱さい（1:該当する／2:該当しない）",
    "廃棄物の種類：16．がれき類（1:該当する／2:該当しない）",
    "廃棄物の種類：17．ばいじん（1:該当する／2:該当しない）",
    "廃棄物の種類：18．その他（1:該当する／2:該当しない）",
};

const std::array<const char*, 3> kIndustryHeaderTitles = {
    "整理番号",
    "事業所において行われる事業が属する業種：業種名",
    "事業所において行われる事業が属する業種：業種コード",
};

// Inserted only into the new-format plant header.
const char* const kCorporateNumberTitle = "事業所：法人番号";

// Replaces only the first occurrence of the old name. A title without it, or any title when
// newFormat is false, comes back unchanged.
std::string NewFormatTitle(const char* title, bool newFormat) {
  std::string text(title);
  if (newFormat) {
    // These function-local statics are built once, the first time a new-format title is asked for.
    static const std::string kOldName = "第一種指定化学物質の号番号";
    static const std::string kNewName = "第一種指定化学物質の管理番号";
    const std::size_t position = text.find(kOldName);
    if (position != std::string::npos) {
      text.replace(position, kOldName.size(), kNewName);
    }
  }
  return text;
}

std::vector<std::string> PlantHeader(bool newFormat) {
  std::vector<std::string> titles(kPlantHeaderTitles.begin(), kPlantHeaderTitles.end());
  if (newFormat) {
    // The title goes right after index kCorporateNumberAfter, which moves every later title one
    // place to the right. The insert stays in range only while that index is at most 21.
    titles.insert(titles.begin() + kCorporateNumberAfter + 1, kCorporateNumberTitle);
  }
  return titles;
}

std::vector<std::string> MatterHeader(bool fifteenColumns, bool newFormat) {
  std::vector<std::string> titles;
  for (int column = 0; column < static_cast<int>(kMatterHeaderTitles.size()); ++column) {
    // The 15-column layout has no sewage-plant name and no waste columns.
    if (!fifteenColumns || column < 14 || column == 15) {
      // Titles pass through NewFormatTitle, so the number column is renamed in the new format in
      // either layout.
      titles.push_back(NewFormatTitle(kMatterHeaderTitles[column], newFormat));
    }
  }
  return titles;
}

std::vector<std::string> IndustryHeader() {
  // There is no new-format variant; the three titles are copied as they stand.
  return {kIndustryHeaderTitles.begin(), kIndustryHeaderTitles.end()};
}
