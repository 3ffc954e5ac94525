/*
 * Builds invented Japanese names from fixed pools of kanji, katakana syllables, business words,
 * family and given names and titles. Each pool is a function-local static made on first use. Every
 * public function draws only from the caller's SampleRandom, so the same stream state gives the
 * same text. A two-kanji place stem is the common building block: wards past the common ones,
 * water bodies, sewage plants, half of the Japanese company stems and all street addresses start
 * from one.
 */
#include "tools/generator/SampleNames.h"

#include <string>
#include <vector>

namespace SampleNames {

namespace {

const std::vector<std::string>& FirstKanji() {
  static const std::vector<std::string> pool = {
      "北", "南", "東", "西", "中", "上", "下", "大", "小", "高", "長", "松", "桜", "青",
      "白", "若", "新", "古", "本", "山", "石", "岩", "田", "野", "浜", "森", "林", "宮",
      "岡", "坂", "富", "福", "豊", "千", "八", "三", "日", "月", "星", "花", "緑", "金",
      "朝", "春", "秋", "鶴", "亀", "竹", "梅", "杉", "柳", "藤", "菊", "稲", "栄", "清",
      "美", "光", "玉", "泉", "葉", "芝", "平", "湊", "砂", "磯", "沖", "舟", "鹿"};
  return pool;
}

const std::vector<std::string>& SecondKanji() {
  static const std::vector<std::string> pool = {
      "田", "野", "原", "沢", "浜", "崎", "島", "谷", "森", "林", "宮", "岡", "坂", "井",
      "津", "山", "川", "見", "里", "瀬", "台", "根", "木", "城", "倉", "戸", "江", "浦",
      "丘", "尾", "部", "賀", "須", "和", "名", "室", "生", "岸", "沼", "畑", "池", "淵"};
  return pool;
}

// Katakana pieces joined three or four at a time into an invented company stem; some entries are
// two characters, so stem length varies.
const std::vector<std::string>& Syllables() {
  static const std::vector<std::string> pool = {
      "ア", "カ", "サ", "タ", "ナ", "マ", "ラ", "ミ", "リ", "キ", "シ", "ル", "ス",
      "ト", "ノ", "レ", "ネ", "テ", "ロ", "ソ", "コ", "ヴァ", "フィ", "ディ", "ベ", "ゼ"};
  return pool;
}

const std::vector<std::string>& Businesses() {
  static const std::vector<std::string> pool = {
      "化学", "化学工業", "工業", "製作所", "電機", "金属", "精機", "化成", "製薬", "樹脂",
      "塗料", "製紙", "石油", "産業", "興産", "ケミカル", "マテリアル", "テクノ", "繊維",
      "窯業", "鉄工", "製鋼", "食品", "印刷", "ゴム", "硝子", "電子", "物産", "運輸"};
  return pool;
}

const std::vector<std::string>& LatinStems() {
  static const std::vector<std::string> pool = {"Kestrel", "Marlow", "Orwin", "Tessaly",
                                                 "Brenford", "Calder", "Ivelle", "Norrick"};
  return pool;
}

const std::vector<std::string>& LatinBusinesses() {
  static const std::vector<std::string> pool = {"Chemicals, Inc.", "Materials, Ltd.",
                                                 "Coatings, Inc.", "Polymers, Ltd."};
  return pool;
}

const std::vector<std::string>& FamilyNames() {
  static const std::vector<std::string> pool = {
      "佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤",
      "吉田", "山田", "佐々木", "山口", "松本", "井上", "木村", "林", "清水", "山崎",
      "森", "池田", "橋本", "阿部", "石川", "山下", "中島", "石井", "小川", "前田",
      "岡田", "長谷川", "藤田", "後藤", "近藤", "村上", "遠藤", "青木", "坂本", "斉藤"};
  return pool;
}

const std::vector<std::string>& GivenNames() {
  static const std::vector<std::string> pool = {
      "太郎", "一郎", "健一", "誠", "浩", "博", "隆", "修", "聡", "大輔", "直樹",
      "和夫", "正人", "俊介", "拓也", "洋子", "美智子", "恵子", "裕子", "京子", "直美",
      "由美", "智子", "幸子", "明美", "真理", "陽子", "彩", "健太", "翔"};
  return pool;
}

const std::vector<std::string>& Titles() {
  static const std::vector<std::string> pool = {"代表取締役社長", "代表取締役", "取締役社長",
                                                 "代表執行役社長", "理事長", "代表取締役会長"};
  return pool;
}

const std::vector<std::string>& KanjiNumbers() {
  static const std::vector<std::string> pool = {"一", "二", "三", "四", "五",
                                                 "六", "七", "八", "九"};
  return pool;
}

}  // namespace

std::string PlaceStem(SampleRandom& random) {
  return random.Pick(FirstKanji()) + random.Pick(SecondKanji());
}

// Indices 0 to 6 return the common ward names in order and draw nothing. From index 7 on, a place
// stem is drawn and may repeat, so the ward loop in SamplePlaces retries until the name is new
// within its city.
std::string WardStem(SampleRandom& random, int index) {
  static const std::vector<std::string> common = {"中央", "北", "南", "東", "西", "港", "緑"};
  if (index < static_cast<int>(common.size())) {
    return common[static_cast<std::size_t>(index)];
  }
  return PlaceStem(random);
}

std::string CompanyName(SampleRandom& random) {
  // About 1.5 percent (15 per mille) of companies get a Latin name. The rest take a Japanese stem:
  // half of them a place stem, half three or four katakana syllables.
  if (random.Chance(15)) {
    return random.Pick(LatinStems()) + " " + random.Pick(LatinBusinesses());
  }
  std::string stem;
  if (random.Chance(500)) {
    stem = PlaceStem(random);
  } else {
    const int syllables = random.Between(3, 4);
    for (int i = 0; i < syllables; ++i) {
      stem += random.Pick(Syllables());
    }
  }
  // The business word is drawn for every Japanese name, including the last form, which leaves it
  // out.
  const std::string business = random.Pick(Businesses());
  // Four forms with equal odds. For example, stem "ミナレス" with business "工業" gives "株式会社ミナレス工業" in
  // case 0 and "ミナレス株式会社" in the default case.
  switch (random.Below(4)) {
    case 0:
      return "株式会社" + stem + business;
    case 1:
      return stem + business + "株式会社";
    case 2:
      return stem + business + "有限会社";
    default:
      return stem + "株式会社";
  }
}

std::string PersonName(SampleRandom& random) {
  return random.Pick(FamilyNames()) + "　" + random.Pick(GivenNames());
}

std::string Representative(SampleRandom& random) {
  return random.Pick(Titles()) + "　" + PersonName(random);
}

std::string WaterBodyName(SampleRandom& random) {
  // "川" fills four of the eight entries, so half the names are rivers; the other half split evenly
  // over bay, port, lake and sea area.
  static const std::vector<std::string> kinds = {"川", "川", "川", "川", "湾", "港", "湖", "海域"};
  return PlaceStem(random) + random.Pick(kinds);
}

std::string SewagePlantName(SampleRandom& random) {
  static const std::vector<std::string> kinds = {"浄化センター", "下水処理場", "水再生センター",
                                                  "終末処理場", "水処理センター"};
  return PlaceStem(random) + random.Pick(kinds);
}

std::string StreetAddress(SampleRandom& random) {
  // 30 percent get an old-style lot address: "大字", a stem, a lot of 1..3999 and "番地". The rest get
  // a district with a chome from one to nine in kanji and a block of 1..30, and 70 percent of
  // these also get a house number of 1..40 with "号".
  if (random.Chance(300)) {
    return "大字" + PlaceStem(random) + std::to_string(random.Between(1, 3999)) + "番地";
  }
  std::string street = PlaceStem(random) + random.Pick(KanjiNumbers()) + "丁目" +
                       std::to_string(random.Between(1, 30)) + "番";
  if (random.Chance(700)) {
    street += std::to_string(random.Between(1, 40)) + "号";
  }
  return street;
}

}  // namespace SampleNames
