/*
 * Benchmarks loading a large facility register. Setup writes a CSV of kFacilities lines into the
 * scratch folder only when it is not there already. Run loads it into a CSearchTypeMaster and
 * fails unless every facility came in as a record.
 */
#include "bench/RegisterLoadJob.h"

#include <cstdio>
#include <fstream>

#include "datastore/masters/CSearchTypeMaster.h"

namespace {

constexpr int kFacilities = 400000;
constexpr int kYears = 23;

}  // namespace

bool RegisterLoadJob::Setup(const BenchData& data, std::string& error) {
  m_path = data.scratch / "register_x10.csv";
  if (std::filesystem::exists(m_path)) {
    return true;
  }
  std::ofstream file(m_path, std::ios::binary);
  char number[32];
  for (int facility = 0; facility < kFacilities; ++facility) {
    std::snprintf(number, sizeof number, "F%07d", facility);
    file << number;
    // A facility notifies in about half of the years.
    for (int year = 1; year <= kYears; ++year) {
      file << ',';
      // Facility 0 gets a number in the even years 2 to 22 (11 of 23), facility 1 in the odd years
      // (12 of 23); each number is facility * 31 + year, padded to 14 digits.
      if ((facility + year) % 2 == 0) {
        std::snprintf(number, sizeof number, "%014d", facility * 31 + year);
        file << number;
      }
    }
    file << "\r\n";
  }
  if (!file) {
    error = "the register could not be written";
    return false;
  }
  return true;
}

bool RegisterLoadJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  CSearchTypeMaster plantRegister;
  plantRegister.LoadAuto(m_path, "届出事業所");
  if (plantRegister.m_nRecords != kFacilities) {
    error = "the register did not load whole";
    return false;
  }
  return true;
}
