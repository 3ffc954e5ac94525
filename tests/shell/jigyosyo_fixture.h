#pragma once
// Fills a store from the small basic files in data/jigyosyo/: each file is opened and indexed
// line by line in file order, as the import indexes files that are already sorted.
//   plant_2021.csv     22 columns: 0 two industry lines, 1 long texts and a postal code
//                      written with its hyphen, 2 one industry line
//   industry_2021.csv  the industry lines of facilities 0 and 2
//   plant_2023.csv     23 columns with the corporate number
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "datastore/store/CPlantIndexEntry.h"
#include "datastore/store/CIndustryIndexEntry.h"
#include "datastore/store/CVelmoraData.h"

namespace jigyosyo_fixture {

inline std::filesystem::path DataFile(const char* name) {
  return std::filesystem::path(VELMORA_TEST_DATA) / "jigyosyo" / name;
}

// Byte offsets of the lines of the file (each line ends in CR LF).
inline std::vector<int> LineOffsets(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<int> offsets;
  for (std::size_t start = 0; start < bytes.size();) {
    offsets.push_back(static_cast<int>(start));
    const std::size_t end = bytes.find('\n', start);
    start = end == std::string::npos ? bytes.size() : end + 1;
  }
  return offsets;
}

inline void OpenPlants(CVelmoraData& store, const char* name) {
  const std::filesystem::path path = DataFile(name);
  ASSERT_TRUE(store.OpenPlantFile(path)) << path;
  const std::vector<int> offsets = LineOffsets(path);
  store.AllocPlantIndex(static_cast<int>(offsets.size()));
  for (std::size_t record = 0; record < offsets.size(); ++record) {
    store.SetPlantIndexValue(PLANTIDX_OFFSET, static_cast<int>(record), offsets[record]);
  }
}

inline void OpenIndustries(CVelmoraData& store, const char* name) {
  const std::filesystem::path path = DataFile(name);
  ASSERT_TRUE(store.OpenIndustryFile(path)) << path;
  const std::vector<int> offsets = LineOffsets(path);
  store.AllocIndustryIndex(static_cast<int>(offsets.size()));
  for (std::size_t record = 0; record < offsets.size(); ++record) {
    store.SetIndustryIndexValue(INDUSTRYIDX_OFFSET, static_cast<int>(record), offsets[record]);
  }
}

}  // namespace jigyosyo_fixture
