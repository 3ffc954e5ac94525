/*
 * Builds the fixed place tables once, on the first call to Get, from a seed of its own, so every
 * data seed sees the same municipalities. For each prefecture in table order it records the code
 * and weight, then adds designated cities with their wards, special wards, cities, towns and
 * villages. Each gets a five-character code and a random three-digit postal prefix. Push order
 * matches code order, which keeps Municipalities sorted: wards reach at most 116 before the next
 * designated city at 130, special wards start at 101, cities at 201, towns at 301 and villages at
 * 501.
 */
#include "tools/generator/SamplePlaces.h"

#include <cstdio>
#include <set>

#include "tools/generator/SampleNames.h"
#include "tools/generator/SampleRandom.h"

namespace {

// The places are the same for every seed.
constexpr std::uint64_t kPlacesSeed = 0x504C414345ULL;

struct PrefectureShape {
  const char* name;
  int weight;
  std::vector<int> designatedWards;  // one entry per designated city: its number of wards
  int specialWards;                  // wards that are municipalities of their own (Tokyo)
};

const std::vector<PrefectureShape>& PrefectureShapes() {
  static const std::vector<PrefectureShape> shapes = {
      {"北海道", 10, {8}, 0},  {"青森県", 3, {}, 0},      {"岩手県", 3, {}, 0},
      {"宮城県", 4, {5}, 0},   {"秋田県", 2, {}, 0},      {"山形県", 2, {}, 0},
      {"福島県", 4, {}, 0},    {"茨城県", 6, {}, 0},      {"栃木県", 4, {}, 0},
      {"群馬県", 4, {}, 0},    {"埼玉県", 9, {8}, 0},     {"千葉県", 8, {6}, 0},
      {"東京都", 10, {}, 12},  {"神奈川県", 10, {10, 7, 3}, 0}, {"新潟県", 4, {6}, 0},
      {"富山県", 3, {}, 0},    {"石川県", 3, {}, 0},      {"福井県", 2, {}, 0},
      {"山梨県", 2, {}, 0},    {"長野県", 4, {}, 0},      {"岐阜県", 4, {}, 0},
      {"静岡県", 6, {3, 5}, 0}, {"愛知県", 10, {12}, 0},  {"三重県", 4, {}, 0},
      {"滋賀県", 3, {}, 0},    {"京都府", 4, {9}, 0},     {"大阪府", 10, {16, 6}, 0},
      {"兵庫県", 8, {9}, 0},   {"奈良県", 2, {}, 0},      {"和歌山県", 2, {}, 0},
      {"鳥取県", 1, {}, 0},    {"島根県", 1, {}, 0},      {"岡山県", 4, {4}, 0},
      {"広島県", 5, {8}, 0},   {"山口県", 3, {}, 0},      {"徳島県", 2, {}, 0},
      {"香川県", 2, {}, 0},    {"愛媛県", 3, {}, 0},      {"高知県", 1, {}, 0},
      {"福岡県", 7, {7, 7}, 0}, {"佐賀県", 2, {}, 0},     {"長崎県", 2, {}, 0},
      {"熊本県", 3, {5}, 0},   {"大分県", 2, {}, 0},      {"宮崎県", 2, {}, 0},
      {"鹿児島県", 3, {}, 0},  {"沖縄県", 2, {}, 0},
  };
  return shapes;
}

// `prefecture` is the zero-based table index, so index 0 with number 201 gives "01201".
std::string Code(int prefecture, int number) {
  char text[24];
  std::snprintf(text, sizeof text, "%02d%03d", prefecture + 1, number);
  return text;
}

// A place stem not yet used in the prefecture.
std::string FreshStem(SampleRandom& random, std::set<std::string>& used) {
  // Draws until a stem not yet in `used` appears. `used` is new for each prefecture, so the same
  // stem can recur in another prefecture.
  for (;;) {
    std::string stem = SampleNames::PlaceStem(random);
    if (used.insert(stem).second) {
      return stem;
    }
  }
}

}  // namespace

const SamplePlaces& SamplePlaces::Get() {
  static const SamplePlaces places;
  return places;
}

SamplePlaces::SamplePlaces() {
  SampleRandom random(kPlacesSeed);
  const auto& shapes = PrefectureShapes();
  sites_.resize(shapes.size());
  for (std::size_t p = 0; p < shapes.size(); ++p) {
    const PrefectureShape& shape = shapes[p];
    const int prefecture = static_cast<int>(p);
    char code[12];
    std::snprintf(code, sizeof code, "%02d", prefecture + 1);
    prefectures_.push_back({code, shape.name});
    weights_.push_back(shape.weight);

    std::set<std::string> used;
    // A designated city has no site of its own: its area belongs to its wards.
    auto add = [&](int number, std::string name, bool designatedCity) {
      // Every municipality draws one postal prefix, designated cities included. sites_ stores the
      // municipality's index into municipalities_.
      char postal[4];
      std::snprintf(postal, sizeof postal, "%03d", static_cast<int>(random.Below(1000)));
      if (!designatedCity) {
        sites_[p].push_back(static_cast<int>(municipalities_.size()));
      }
      municipalities_.push_back({Code(prefecture, number), std::move(name), prefecture, postal});
    };

    // Designated cities at 100, 130, 150 ..., each followed by its wards.
    int designatedNumber = 100;
    for (int wards : shape.designatedWards) {
      const std::string city = FreshStem(random, used) + "市";
      add(designatedNumber, city, true);
      std::set<std::string> wardNames;
      for (int w = 0; w < wards; ++w) {
        std::string ward;
        do {
          ward = SampleNames::WardStem(random, w);
        } while (!wardNames.insert(ward).second);
        add(designatedNumber + 1 + w, city + ward + "区", false);
      }
      // Numbers run 100, 130, 150, 170 and so on. For Kanagawa's {10, 7, 3}, the cities take 100,
      // 130 and 150, and their wards take 101..110, 131..137 and 151..153.
      designatedNumber = designatedNumber == 100 ? 130 : designatedNumber + 20;
    }
    for (int w = 0; w < shape.specialWards; ++w) {
      add(101 + w, FreshStem(random, used) + "区", false);
    }
    // Counts grow with the weight. Weight 10 gives 14 cities (201..214), 8 towns on odd numbers
    // 301..315 and one village at 501. Weight 1 gives 5 cities, 3 towns and 2 villages (501, 503).
    const int cities = 4 + shape.weight;
    for (int c = 0; c < cities; ++c) {
      add(201 + c, FreshStem(random, used) + "市", false);
    }
    const int towns = 3 + shape.weight / 2;
    for (int t = 0; t < towns; ++t) {
      add(301 + t * 2, FreshStem(random, used) + "町", false);
    }
    const int villages = shape.weight < 4 ? 2 : 1;
    for (int v = 0; v < villages; ++v) {
      add(501 + v * 2, FreshStem(random, used) + "村", false);
    }
  }
}
