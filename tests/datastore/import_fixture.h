#pragma once
// Fixtures of the import tests: the small data sets and code tables of data/import, and an
// import run as the main frame runs it (start, then poll until the job has ended).
#include <unistd.h>

#include <filesystem>
#include <string>

#include "datastore/store/CJobError.h"
#include "datastore/store/CVelmoraData.h"
#include "masters_fixture.h"

// The program folder whose "csvfiles" holds every per-year table of 2005 and the substance
// table of 2021.
inline std::filesystem::path ImportProgramFolder() {
  return std::filesystem::path(VELMORA_TEST_DATA) / "import";
}

inline std::filesystem::path ImportData(const std::string& relative) {
  return ImportProgramFolder() / relative;
}

// Polls as the main frame's timer does until the job has left JOB_RUNNING; the final state.
// (<chrono> cannot be compiled with the cp932 execution character set, hence usleep.)
inline int WaitForJobEnd(const CVelmoraData& store) {
  for (int poll = 0; poll < 60000 && store.GetJobState() == JOB_RUNNING; ++poll) {
    ::usleep(1000);
  }
  return store.GetJobState();
}

// Starts the load and waits for it; -1 when StartLoad refused to start.
inline int RunImport(CVelmoraData& store, const std::filesystem::path& plant,
                     const std::filesystem::path& matter, const std::filesystem::path& industry) {
  if (!store.StartLoad(plant, matter, industry)) {
    return -1;
  }
  return WaitForJobEnd(store);
}

inline CJobError JobErrorOf(const CVelmoraData& store) {
  CJobError error;
  store.GetJobError(error);
  return error;
}

// The store holds nothing of a data set: what a failed or cancelled import leaves.
inline bool HoldsNoData(const CVelmoraData& store) {
  return store.GetPlantFileHandle() == nullptr && store.GetMatterFileHandle() == nullptr &&
         store.GetIndustryFileHandle() == nullptr && store.GetPlantCount() == 0 &&
         store.GetMatterCount() == 0 && store.GetIndustryCount() == 0 &&
         store.GetRowCount() == 0 && store.GetRowListCount() == 0 &&
         store.GetPlantListCount() == 0;
}
