#pragma once
// Writes a complete sample "csvfiles": the per-year code tables for chosen years of a span
// (each table present for some years only, so that a data year often takes an older table),
// the fixed tables and the facility register linking the facilities across the years.
#include <cstdint>
#include <filesystem>
#include <vector>

class SampleMasters {
 public:
  // `registerFacilities`: facility numbers 0 .. registerFacilities - 1 make the register.
  SampleMasters(std::uint64_t seed, int registerFacilities);

  // Writes every file into `folder` (created when missing) for the data years from..to and
  // returns the files written; throws std::runtime_error when a file cannot be written or
  // the span is not one of data years (2001 and later, from not after to).
  std::vector<std::filesystem::path> Write(const std::filesystem::path& folder, int from,
                                           int to) const;
  // Facilities in the register written for the span (those notifying in some year of it).
  int RegisterCount(int from, int to) const;

 private:
  void WritePerYearTables(const std::filesystem::path& folder, int from, int to,
                          std::vector<std::filesystem::path>& written) const;
  void WriteFixedTables(const std::filesystem::path& folder,
                        std::vector<std::filesystem::path>& written) const;
  void WriteRegister(const std::filesystem::path& folder, int from, int to,
                     std::vector<std::filesystem::path>& written) const;

  std::uint64_t seed_;
  int registerFacilities_;
};
