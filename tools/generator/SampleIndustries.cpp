/*
 * Holds the fixed tables of industries, ministers and site-name suffixes as function-local
 * statics, built on first use and returned by reference. Each industry row names the minister it
 * notifies to by its position in Ministers(), along with a weight and a site kind. Weights()
 * copies the weights in row order, so an index drawn from it is an index into All(). SiteSuffixes
 * maps a site kind to its name endings by the kind's enumerator value.
 */
#include "tools/generator/SampleIndustries.h"

namespace {

// Enumerator values are positions in Ministers() and must follow its order. The eighth name there
// has no enumerator, so no industry refers to it.
enum Minister { kFinance, kHealth, kAgriculture, kEconomy, kLand, kEnvironment, kEducation };

}  // namespace

// WriteYearTable turns position plus one into the two-digit code of "notice_%d.csv", so 財務大臣
// becomes 01.
const std::vector<std::string>& SampleIndustries::Ministers() {
  static const std::vector<std::string> ministers = {
      "財務大臣", "厚生労働大臣", "農林水産大臣", "経済産業大臣",
      "国土交通大臣", "環境大臣",   "文部科学大臣", "防衛大臣"};
  return ministers;
}

// Each row holds code, name, minister, weight and site kind. Adding or reordering rows changes
// what the industry indices stored in SampleFacility mean.
const std::vector<SampleIndustry>& SampleIndustries::All() {
  using K = SampleSiteKind;
  static const std::vector<SampleIndustry> industries = {
      {"0500", "金属鉱業", kEconomy, 2, K::Mine},
      {"0700", "原油・天然ガス鉱業", kEconomy, 1, K::Mine},
      {"1200", "食料品製造業", kAgriculture, 20, K::Factory},
      {"1300", "飲料・たばこ・飼料製造業", kFinance, 8, K::Factory},
      {"1400", "繊維工業", kEconomy, 8, K::Factory},
      {"1500", "衣服・その他の繊維製品製造業", kEconomy, 3, K::Factory},
      {"1600", "木材・木製品製造業", kAgriculture, 6, K::Factory},
      {"1700", "家具・装備品製造業", kEconomy, 5, K::Factory},
      {"1800", "パルプ・紙・紙加工品製造業", kEconomy, 10, K::Factory},
      {"1900", "出版・印刷・同関連産業", kEconomy, 10, K::Factory},
      {"2000", "化学工業", kEconomy, 45, K::Factory},
      {"2100", "石油製品・石炭製品製造業", kEconomy, 6, K::Factory},
      {"2200", "プラスチック製品製造業", kEconomy, 25, K::Factory},
      {"2300", "ゴム製品製造業", kEconomy, 8, K::Factory},
      {"2400", "なめし革・同製品・毛皮製造業", kEconomy, 2, K::Factory},
      {"2500", "窯業・土石製品製造業", kEconomy, 12, K::Factory},
      {"2600", "鉄鋼業", kEconomy, 12, K::Factory},
      {"2700", "非鉄金属製造業", kEconomy, 12, K::Factory},
      {"2800", "金属製品製造業", kEconomy, 35, K::Factory},
      {"2900", "一般機械器具製造業", kEconomy, 25, K::Factory},
      {"3000", "電気機械器具製造業", kEconomy, 30, K::Factory},
      {"3100", "輸送用機械器具製造業", kLand, 30, K::Factory},
      {"3200", "精密機械器具製造業", kEconomy, 8, K::Factory},
      {"3230", "医療用機械器具・医療用品製造業", kHealth, 4, K::Factory},
      {"3300", "武器製造業", kEconomy, 1, K::Factory},
      {"3400", "その他の製造業", kEconomy, 8, K::Factory},
      {"3500", "電気業", kEconomy, 8, K::PowerPlant},
      {"3600", "ガス業", kEconomy, 3, K::GasWorks},
      {"3700", "熱供給業", kEconomy, 2, K::GasWorks},
      {"3800", "下水道業", kLand, 25, K::SewageWorks},
      {"3900", "鉄道業", kLand, 4, K::RailwayDepot},
      {"4400", "倉庫業", kLand, 6, K::Warehouse},
      {"4900", "石油卸売業", kEconomy, 10, K::Warehouse},
      {"5142", "自動車卸売業", kEconomy, 3, K::Warehouse},
      {"5220", "燃料小売業", kEconomy, 120, K::FuelStation},
      {"7210", "洗濯業", kHealth, 6, K::Laundry},
      {"7430", "写真業", kEconomy, 1, K::Laboratory},
      {"7700", "自動車整備業", kLand, 8, K::Garage},
      {"7810", "機械修理業", kEconomy, 3, K::Garage},
      {"8620", "商品検査業", kEconomy, 2, K::Laboratory},
      {"8630", "計量証明業", kEconomy, 3, K::Laboratory},
      {"8716", "一般廃棄物処理業（ごみ処分業に限る。）", kEnvironment, 25, K::IncinerationPlant},
      {"8722", "産業廃棄物処分業", kEnvironment, 20, K::WasteDisposalSite},
      {"8800", "医療業", kHealth, 8, K::Hospital},
      {"9140", "高等教育機関", kEducation, 6, K::Campus},
      {"9210", "自然科学研究所", kEducation, 6, K::Laboratory},
  };
  return industries;
}

// Built once from All() in the same order, so position i holds the weight of industry i.
const std::vector<int>& SampleIndustries::Weights() {
  static const std::vector<int> weights = [] {
    std::vector<int> result;
    for (const SampleIndustry& industry : All()) {
      result.push_back(industry.weight);
    }
    return result;
  }();
  return weights;
}

// Rows are indexed by enumerator value and must follow SampleSiteKind's order. The Factory row
// lists 工場 twice, so it fills two of the six slots.
const std::vector<std::string>& SampleIndustries::SiteSuffixes(SampleSiteKind site) {
  using K = SampleSiteKind;
  static const std::vector<std::vector<std::string>> suffixes = {
      /* Factory */ {"工場", "工場", "製作所", "事業所", "第二工場", "製造所"},
      /* Mine */ {"鉱業所", "鉱山"},
      /* PowerPlant */ {"発電所", "火力発電所"},
      /* GasWorks */ {"製造所", "供給センター"},
      /* SewageWorks */ {"浄化センター", "下水処理場", "水再生センター"},
      /* RailwayDepot */ {"車両センター", "車両基地"},
      /* Warehouse */ {"物流センター", "油槽所", "倉庫"},
      /* FuelStation */ {"サービスステーション", "給油所", "ＳＳ"},
      /* Laundry */ {"クリーニング工場"},
      /* Garage */ {"サービス工場", "整備工場"},
      /* IncinerationPlant */ {"清掃工場", "クリーンセンター", "環境センター"},
      /* WasteDisposalSite */ {"処分場", "リサイクルセンター", "処理センター"},
      /* Hospital */ {"病院", "医療センター"},
      /* Campus */ {"キャンパス"},
      /* Laboratory */ {"研究所", "技術センター", "分析センター"},
  };
  // Checks only that the last enumerator is 14, matching the fifteen rows. A kind inserted before
  // Laboratory fails here; one appended after it passes and needs its own row added.
  static_assert(static_cast<int>(K::Laboratory) == 14);
  return suffixes[static_cast<std::size_t>(site)];
}
