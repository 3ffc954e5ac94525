#pragma once
// The places of the sample data: the 47 real prefectures and invented but plausible
// municipalities (cities, towns, villages, the special wards of Tokyo, and designated cities
// each directly followed by their wards, as the municipality table orders them).
// The places are fixed: they do not depend on the seed, so data sets of any seed fit any
// generated "csvfiles".
#include <string>
#include <vector>

struct SamplePrefecture {
  std::string code;  // "01" .. "47"
  std::string name;  // "北海道" .. "沖縄県"
};

struct SampleMunicipality {
  std::string code;  // five characters: prefecture code and the municipality's own three
  std::string name;  // a ward carries its city's name first: "北浜市中央区"
  int prefecture = 0;
  std::string postalPrefix;  // first three digits of the postal codes there
};

class SamplePlaces {
 public:
  static const SamplePlaces& Get();

  const std::vector<SamplePrefecture>& Prefectures() const { return prefectures_; }
  // Ordered by code.
  const std::vector<SampleMunicipality>& Municipalities() const { return municipalities_; }
  // Municipalities of a prefecture where a facility can lie (all but designated cities,
  // whose area belongs to their wards).
  const std::vector<int>& SitesOf(int prefecture) const { return sites_[prefecture]; }
  // Shares of the prefectures in order (of municipalities and of facilities).
  const std::vector<int>& PrefectureWeights() const { return weights_; }

 private:
  SamplePlaces();

  std::vector<SamplePrefecture> prefectures_;
  std::vector<SampleMunicipality> municipalities_;
  std::vector<std::vector<int>> sites_;
  std::vector<int> weights_;
};
