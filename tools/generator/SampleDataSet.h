#pragma once
// Writes the basic files of one data year: the main sheet (one line per facility, 22
// columns, 23 after 2022), the attachment (one line per substance of a facility, 15 columns
// before 2010, 41 from 2010; each facility declares exactly as many as it has) and, when
// asked, the industries file. The facilities are those of the register written by
// SampleMasters with the same seed: the first that notify in the year.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SampleDataSetFiles {
  std::filesystem::path plant;     // main sheet, "<year>_youshiki.csv"
  std::filesystem::path matter;    // attachment, "<year>_besshi.csv"
  std::filesystem::path industry;  // industries, "<year>_tagyousyu.csv"; empty when not written
  int facilities = 0;
  int substanceLines = 0;
  int industryLines = 0;
};

class SampleDataSet {
 public:
  explicit SampleDataSet(std::uint64_t seed);

  // Throws std::runtime_error when a file cannot be written or the arguments are not a data
  // year (2001 and later) and a positive number of facilities.
  SampleDataSetFiles Write(const std::filesystem::path& folder, int year, int facilities,
                           bool withIndustries) const;

  static std::string PlantFileName(int year);
  static std::string MatterFileName(int year);
  static std::string IndustryFileName(int year);

 private:
  std::uint64_t seed_;
};
