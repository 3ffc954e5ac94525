/*
 * Builds the fixed substance catalogue once, on the first call to Get, from a seed of its own. It
 * starts with the known substances and their report weights, then adds invented systematic and
 * pesticide-like names with weight 1 until the pool holds all six era groups. Each substance is
 * marked with the eras that list it. Each era's list is shuffled into record order, with dioxins
 * pinned at a fixed record, and Number turns a record into a one-based number. BuildRelations uses
 * those numbers for the correspondence tables between consecutive eras, so it must run after the
 * records are set.
 */
#include "tools/generator/SampleSubstances.h"
#include "datastore/helpers/year_helpers.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "tools/generator/SampleRandom.h"

namespace {

constexpr std::uint64_t kSubstancesSeed = 0x5355425354ULL;

// Sizes of the pool by the eras a substance is listed in.
constexpr int kInAllEras = 250;
// The six group sizes sum to 639. Era 0 lists 250 + 40 + 64 = 354, era 1 lists 250 + 40 + 20 + 152
// = 462, and era 2 lists 250 + 152 + 113 = 515.
constexpr int kBefore2010And2010 = 40;
constexpr int kBefore2010Only = 64;
constexpr int k2010Only = 20;
constexpr int k2010And2023 = 152;
constexpr int k2023Only = 113;

struct KnownSubstance {
  const char* name;
  int weight;
};

// Substances every register knows, with how often facilities report them.
const std::vector<KnownSubstance>& KnownSubstances() {
  // Dioxins carry weight 0, so Weighted over weights_ never lands on them.
  static const std::vector<KnownSubstance> known = {
      {"トルエン", 120}, {"キシレン", 110}, {"エチルベンゼン", 80}, {"ベンゼン", 70},
      {"ノルマルヘキサン", 60}, {"1,2,4-トリメチルベンゼン", 50},
      {"1,3,5-トリメチルベンゼン", 25}, {"ジクロロメタン", 40}, {"トリクロロエチレン", 15},
      {"テトラクロロエチレン", 12}, {"スチレン", 25}, {"ホルムアルデヒド", 30},
      {"アセトアルデヒド", 8}, {"クロロホルム", 12}, {"1,2-ジクロロエタン", 8},
      {"N,N-ジメチルホルムアミド", 20}, {"アセトニトリル", 12}, {"エチレングリコール", 15},
      {"2-アミノエタノール", 20}, {"ふっ化水素及びその水溶性塩", 35}, {"ほう素化合物", 35},
      {"マンガン及びその化合物", 40}, {"鉛化合物", 30}, {"ニッケル化合物", 25},
      {"クロム及び三価クロム化合物", 30}, {"六価クロム化合物", 12},
      {"亜鉛の水溶性化合物", 40}, {"銅水溶性塩（錯塩を除く。）", 20},
      {"砒素及びその無機化合物", 10}, {"カドミウム及びその化合物", 6},
      {"水銀及びその化合物", 6}, {"アンチモン及びその化合物", 8},
      {"コバルト及びその化合物", 8}, {"セレン及びその化合物", 4},
      {"バリウム及びその水溶性化合物", 8}, {"ダイオキシン類", 0},
      {"フタル酸ビス（2-エチルヘキシル）", 20}, {"塩化ビニル", 5}, {"アクリロニトリル", 6},
      {"アクリル酸エチル", 5}, {"メタクリル酸メチル", 15}, {"酢酸ビニル", 8},
      {"エピクロロヒドリン", 6}, {"1,3-ブタジエン", 5}, {"フェノール", 12},
      {"ビスフェノールA", 8}, {"4,4'-メチレンジアニリン", 4}, {"ナフタレン", 8},
      {"1,4-ジオキサン", 6}, {"臭化メチル", 3},
      {"ポリ（オキシエチレン）＝アルキルエーテル", 20},
      {"直鎖アルキルベンゼンスルホン酸及びその塩", 20}, {"クレゾール", 8}, {"ヒドラジン", 10},
      {"無水マレイン酸", 5}, {"無水フタル酸", 6}, {"二硫化炭素", 3}, {"酸化エチレン", 5},
      {"酸化プロピレン", 4}, {"クロロベンゼン", 5}, {"o-ジクロロベンゼン", 4},
      {"p-ジクロロベンゼン", 4}, {"ピリジン", 4}, {"ベンジル＝クロリド", 3},
      {"ヘキサメチレン＝ジイソシアネート", 6}, {"トリレンジイソシアネート", 8},
      {"メチレンビス（4,1-フェニレン）＝ジイソシアネート", 15}, {"シクロヘキシルアミン", 4},
      {"2,6-ジ-ターシャリ-ブチル-4-メチルフェノール", 6}, {"アニリン", 5},
      {"ニトロベンゼン", 3}, {"硫酸ジメチル", 3}, {"イソプレン", 3}, {"モルホリン", 4},
      {"N-メチル-2-ピロリドン", 10}, {"クメン", 6}, {"ジエタノールアミン", 6},
  };
  return known;
}

const std::vector<std::string>& Locants() {
  // The two empty entries give a name without a locant 2 times in 14.
  static const std::vector<std::string> pool = {"", "", "2-", "3-", "4-", "2,4-", "2,6-",
                                                 "3,4-", "1,2-", "1,3-", "1,4-", "o-", "m-", "p-"};
  return pool;
}

// Substituents; two locants ("2,4-") take the doubled form ("ジクロロ").
const std::vector<std::string>& Substituents() {
  static const std::vector<std::string> pool = {
      "クロロ", "ブロモ", "フルオロ", "メチル", "エチル", "ニトロ", "アミノ", "ヒドロキシ",
      "メトキシ", "エトキシ", "フェニル", "ブチル", "イソプロピル", "ビニル", "シアノ"};
  return pool;
}

const std::vector<std::string>& Bases() {
  static const std::vector<std::string> pool = {
      "ベンゼン", "トルエン", "フェノール", "アニリン", "ピリジン", "ナフタレン", "安息香酸",
      "ベンズアルデヒド", "アセトアミド", "エタン", "プロパン", "ブタン", "ヘキサン",
      "シクロヘキサン", "エタノール", "プロパノール", "アクリル酸", "ビフェニル",
      "ジフェニルエーテル", "ベンゾフェノン", "キノリン", "チオフェン", "ピペラジン",
      "トリアジン"};
  return pool;
}

const std::vector<std::string>& PesticideSyllables() {
  static const std::vector<std::string> pool = {"フェ", "ジ", "メ", "ト", "ラ", "ク", "ロ",
                                                 "ピ", "ベン", "チ", "オ", "プロ", "ダ", "イ",
                                                 "ニ", "カ", "テ", "ブ", "シ", "エ"};
  return pool;
}

const std::vector<std::string>& PesticideEndings() {
  static const std::vector<std::string> pool = {"ホス", "カルブ", "トリン", "ゾール", "ニル",
                                                 "クロール", "メトン", "アジン", "チオン",
                                                 "フェン"};
  return pool;
}

std::string SystematicName(SampleRandom& random) {
  const std::string& locant = random.Pick(Locants());
  // A locant with a comma names two positions, so "ジ" doubles the substituent: "2,4-" with "クロロ"
  // and "ベンゼン" gives "2,4-ジクロロベンゼン".
  const std::string doubled = locant.find(',') != std::string::npos ? "ジ" : "";
  return locant + doubled + random.Pick(Substituents()) + random.Pick(Bases());
}

std::string PesticideName(SampleRandom& random) {
  std::string name;
  const int syllables = random.Between(2, 3);
  for (int i = 0; i < syllables; ++i) {
    name += random.Pick(PesticideSyllables());
  }
  return name + random.Pick(PesticideEndings());
}

bool IsClassOfCompounds(const std::string& name) {
  // A name holding any marker, such as "ダイオキシン類" or "鉛化合物", counts as a class and gets no registry
  // number in the constructor.
  for (const char* marker : {"化合物", "及びその", "水溶性塩", "類"}) {
    if (name.find(marker) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// "NNNNN-NN-N" with the check digit registry numbers carry.
std::string RegistryNumber(SampleRandom& random) {
  const int head = random.Between(50, 99999);
  const int middle = random.Between(0, 99);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d%02d", head, middle);
  const std::string text = digits;
  // The digits of head and middle are weighted 1, 2, 3 ... from the right and summed mod 10. Head
  // 58 with middle 8 gives "5808", and 8·1 + 0·2 + 8·3 + 5·4 = 52, so the number is "58-08-2".
  int sum = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    sum += (text[text.size() - 1 - i] - '0') * static_cast<int>(i + 1);
  }
  char number[20];
  std::snprintf(number, sizeof number, "%d-%02d-%d", head, middle, sum % 10);
  return number;
}

// Empty numbers count as 0. So in the relation sort, when newer numbers tie, a row without an
// older number comes before rows with one.
int NumberOf(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }

}  // namespace

const SampleSubstances& SampleSubstances::Get() {
  static const SampleSubstances substances;
  return substances;
}

int SampleSubstances::EraOf(int year) {
  // The later boundary is tested first, so a year passing both tests maps to the newest era.
  if (IsYearFrom2023(year)) {
    return kEra2023;
  }
  return IsYearFrom2010(year) ? kEra2010 : kEraBefore2010;
}

int SampleSubstances::DioxinRecord(int era) {
  // Zero-based record positions where dioxins are placed in each era; Number adds 1, so record 178
  // shows as 179.
  static constexpr std::array<int, 3> records = {178, 242, 166};
  return records[static_cast<std::size_t>(era)];
}

std::string SampleSubstances::Number(int substance, int era) const {
  const int record = substances_[static_cast<std::size_t>(substance)].record[era];
  return record < 0 ? std::string() : std::to_string(record + 1);
}

int SampleSubstances::Add(std::string name, int weight) {
  // All three records start at -1, meaning not listed, and Number returns an empty string for
  // them.
  substances_.push_back({std::move(name), std::string(), {-1, -1, -1}});
  weights_.push_back(weight);
  return static_cast<int>(substances_.size()) - 1;
}

SampleSubstances::SampleSubstances() {
  SampleRandom random(kSubstancesSeed);
  std::set<std::string> names;
  for (const KnownSubstance& known : KnownSubstances()) {
    names.insert(known.name);
    const int index = Add(known.name, known.weight);
    if (substances_[static_cast<std::size_t>(index)].name == "ダイオキシン類") {
      dioxins_ = index;
    }
  }
  const int knownCount = static_cast<int>(substances_.size());
  const int total =
      kInAllEras + kBefore2010And2010 + kBefore2010Only + k2010Only + k2010And2023 + k2023Only;
  // Duplicate names, including clashes with known names, are dropped and redrawn, so the loop ends
  // with exactly `total` substances.
  while (static_cast<int>(substances_.size()) < total) {
    std::string name = random.Chance(700) ? SystematicName(random) : PesticideName(random);
    if (names.insert(name).second) {
      Add(std::move(name), 1);
    }
  }
  for (SampleSubstance& substance : substances_) {
    if (!IsClassOfCompounds(substance.name)) {
      substance.registry = RegistryNumber(random);
    }
  }

  // Which eras list each substance: the known ones stay listed throughout.
  std::vector<int> others;
  for (int i = knownCount; i < total; ++i) {
    others.push_back(i);
  }
  random.Shuffle(others);
  std::vector<std::array<bool, 3>> listed(static_cast<std::size_t>(total), {true, true, true});
  // The known substances are already listed in every era. The first kInAllEras - knownCount
  // shuffled others complete the all-eras group, and each later group takes its share from `next`
  // in turn.
  std::size_t next = static_cast<std::size_t>(kInAllEras - knownCount);
  auto assign = [&](int count, std::array<bool, 3> eras) {
    for (int i = 0; i < count; ++i) {
      listed[static_cast<std::size_t>(others[next++])] = eras;
    }
  };
  assign(kBefore2010And2010, {true, true, false});
  assign(kBefore2010Only, {true, false, false});
  assign(k2010Only, {false, true, false});
  assign(k2010And2023, {false, true, true});
  assign(k2023Only, {false, false, true});

  for (int era = 0; era < 3; ++era) {
    std::vector<int>& list = lists_[static_cast<std::size_t>(era)];
    for (int i = 0; i < total; ++i) {
      if (listed[static_cast<std::size_t>(i)][static_cast<std::size_t>(era)]) {
        list.push_back(i);
      }
    }
    // Dioxins are listed in every era, so find always succeeds and the swap moves them to their
    // fixed record.
    random.Shuffle(list);
    const auto dioxinAt = std::find(list.begin(), list.end(), dioxins_);
    std::iter_swap(dioxinAt, list.begin() + DioxinRecord(era));
    for (std::size_t record = 0; record < list.size(); ++record) {
      substances_[static_cast<std::size_t>(list[record])].record[static_cast<std::size_t>(era)] =
          static_cast<int>(record);
    }
  }

  // Returns -1 for an unknown name; every name looked up below is in the known list.
  auto find = [&](const char* name) {
    for (std::size_t i = 0; i < substances_.size(); ++i) {
      if (substances_[i].name == name) {
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  toluene_ = find("トルエン");
  fuel_ = {find("ベンゼン"), find("トルエン"), find("キシレン"), find("エチルベンゼン"),
           find("ノルマルヘキサン"), find("1,2,4-トリメチルベンゼン")};
  metals_ = {find("マンガン及びその化合物"), find("鉛化合物"), find("ニッケル化合物"),
             find("亜鉛の水溶性化合物"), find("砒素及びその無機化合物"),
             find("カドミウム及びその化合物"), find("水銀及びその化合物"),
             find("クロム及び三価クロム化合物"), find("銅水溶性塩（錯塩を除く。）")};
  waterTreatment_ = {find("ふっ化水素及びその水溶性塩"), find("ほう素化合物"),
                     find("亜鉛の水溶性化合物"), find("クロロホルム"),
                     find("直鎖アルキルベンゼンスルホン酸及びその塩"),
                     find("ポリ（オキシエチレン）＝アルキルエーテル"), find("ヒドラジン")};

  // Step 0 links era 0 to era 1, and step 1 links era 1 to era 2.
  BuildRelations(0);
  BuildRelations(1);
}

void SampleSubstances::BuildRelations(int step) {
  // A stream keyed by the step, independent of how many numbers the constructor drew.
  SampleRandom random = SampleRandom::For(kSubstancesSeed, {static_cast<std::uint64_t>(step)});
  const int older = step;
  const int newer = step + 1;
  const char* revision = step == 0 ? "2010年度" : "2023年度";
  std::vector<int> shared;
  std::vector<int> olderOnly;
  std::vector<int> newerOnly;
  for (std::size_t i = 0; i < substances_.size(); ++i) {
    const auto& record = substances_[i].record;
    const int index = static_cast<int>(i);
    // Indices below the known count are the known substances, dioxins among them. They stay out of
    // `shared`, so none gets a changed status, and the plain pass further down maps them one to
    // one.
    if (record[older] >= 0 && record[newer] >= 0) {
      // The known substances and dioxins keep a plain one-to-one correspondence.
      if (index >= static_cast<int>(KnownSubstances().size())) {
        shared.push_back(index);
      }
    } else if (record[older] >= 0) {
      olderOnly.push_back(index);
    } else if (record[newer] >= 0) {
      newerOnly.push_back(index);
    }
  }
  random.Shuffle(shared);
  random.Shuffle(olderOnly);
  random.Shuffle(newerOnly);

  std::vector<SampleRelation>& relations = relations_[static_cast<std::size_t>(step)];
  auto comment = [&](std::string text) {
    comments_.push_back(std::move(text));
    // Returns the note's one-based position in comments_, so a note of 0 in a relation means none.
    return static_cast<int>(comments_.size());
  };
  auto numbers = [&](int substance) {
    return std::make_pair(Number(substance, newer), Number(substance, older));
  };
  std::set<int> done;

  // Substances listed in both eras whose scope changed.
  const std::vector<int> changedStatuses =
      step == 0 ? std::vector<int>{1, 2, 5, 6, 7, 1, 2, 6} : std::vector<int>{1, 2, 5, 7, 1, 2};
  // The first shuffled shared substances take these statuses in order, each with its own note:
  // eight for step 0 and six for step 1.
  for (std::size_t i = 0; i < changedStatuses.size(); ++i) {
    const int substance = shared[i];
    const auto [newNumber, oldNumber] = numbers(substance);
    const int status = changedStatuses[i];
    const int note = comment(revision + std::string("の改正により、号番号") + newNumber +
                             "と旧号番号" + oldNumber + "の対象範囲が異なります。（区分" +
                             std::to_string(status) + "）");
    relations.push_back({newNumber, oldNumber, status, note});
    done.insert(substance);
  }
  // One older substance split into two newer ones, and two older ones merged into one.
  for (int split = 0; split < 3; ++split) {
    // Three older-only substances are each split into two newer-only ones with status 5 and one
    // shared note. Then three newer-only substances each merge two older-only ones with status 2.
    // Together these use nine substances from each list per step.
    const int from = olderOnly.back();
    olderOnly.pop_back();
    const std::string oldNumber = Number(from, older);
    const int note =
        comment("旧号番号" + oldNumber + "の物質は" + revision + "の改正で分割されました。");
    for (int part = 0; part < 2; ++part) {
      const int into = newerOnly.back();
      newerOnly.pop_back();
      relations.push_back({Number(into, newer), oldNumber, 5, note});
    }
  }
  for (int merge = 0; merge < 3; ++merge) {
    const int into = newerOnly.back();
    newerOnly.pop_back();
    const std::string newNumber = Number(into, newer);
    const int note =
        comment("号番号" + newNumber + "は" + revision + "の改正で統合された物質です。");
    for (int part = 0; part < 2; ++part) {
      const int from = olderOnly.back();
      olderOnly.pop_back();
      relations.push_back({newNumber, Number(from, older), 2, note});
    }
  }
  // Every remaining substance listed in both eras, known ones included, gets status 0 and no note.
  for (std::size_t i = 0; i < substances_.size(); ++i) {
    const int index = static_cast<int>(i);
    const auto& record = substances_[i].record;
    if (record[older] >= 0 && record[newer] >= 0 && done.count(index) == 0) {
      const auto [newNumber, oldNumber] = numbers(index);
      relations.push_back({newNumber, oldNumber, 0, 0});
    }
  }
  // Leftover older-only substances get status 4 with an empty newer number, and newer-only ones
  // get status 3 with an empty older number.
  for (int substance : olderOnly) {
    relations.push_back({std::string(), Number(substance, older), 4, 0});
  }
  for (int substance : newerOnly) {
    relations.push_back({Number(substance, newer), std::string(), 3, 0});
  }
  // By newer number; substances without a newer number last, by older number.
  std::sort(relations.begin(), relations.end(),
            [](const SampleRelation& a, const SampleRelation& b) {
              // Numbers compare as integers, so "9" sorts before "10". Rows of one split share the
              // older number and order by newer; rows of one merge share the newer number and
              // order by older.
              const bool aDropped = a.newer.empty();
              const bool bDropped = b.newer.empty();
              if (aDropped != bDropped) {
                return bDropped;
              }
              if (!aDropped && NumberOf(a.newer) != NumberOf(b.newer)) {
                return NumberOf(a.newer) < NumberOf(b.newer);
              }
              return NumberOf(a.older) < NumberOf(b.older);
            });
}
