#pragma once
// Fixtures of the list job tests: a store that has imported one of the small data sets of
// data/listjobs, and readers of its two lists.
//
// The data set (the same four facilities and six substance lines in every year):
//   row 0  facility 0 (…001, 会社Ａ, 札幌工場, 50 employees)    substance 1, air 10
//   row 1  facility 0                                           substance 2, air 9.5
//   row 2  facility 1 (…002, 化学Ｂ, 新宿工場, 100 employees)   substance 3, air 100
//   row 3  facility 1                                           substance 1, air 0.5
//   row 4  facility 2 (…003, 食品Ｃ, 函館工場, 250 employees)   substance 2, air 20
//   row 5  facility 3 (…004, アイ工業, 9 employees)            substance 3, air 1
// 2005 has the 15-column attachment, 2015 and 2023 the 41-column one; 2023 has the 23-column
// main sheet with the corporate number.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datastore/store/CVelmoraData.h"
#include "masters_fixture.h"

inline std::filesystem::path ListJobsData(const std::string& name) {
  return std::filesystem::path(VELMORA_TEST_DATA) / "listjobs" / name;
}

// Polls as the main frame's timer does, until the job has left JOB_RUNNING.
inline int WaitForJob(const CVelmoraData& store) {
  for (int poll = 0; poll < 20000 && store.GetJobState() == JOB_RUNNING; ++poll) {
    ::usleep(1000);
  }
  return store.GetJobState();
}

// Imports the data set of `year` (2005, 2015 or 2023); true when it loaded.
inline bool ImportListJobsData(CVelmoraData& store, int year) {
  const ModuleFolderGuard folder(ListJobsData(""));
  const std::string suffix = "_" + std::to_string(year) + ".csv";
  return store.StartLoad(ListJobsData("plant" + suffix), ListJobsData("matter" + suffix), {}) &&
         WaitForJob(store) == JOB_DONE;
}

// The rows of the row list and of the facility list, in list order.
inline std::vector<int> RowListRows(const CVelmoraData& store) {
  std::vector<int> rows;
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    rows.push_back(store.GetRowListValue(LIST_ROW, entry));
  }
  return rows;
}

inline std::vector<int> PlantListRows(const CVelmoraData& store) {
  std::vector<int> rows;
  for (int entry = 0; entry < store.GetPlantListCount(); ++entry) {
    rows.push_back(store.GetPlantListValue(LIST_ROW, entry));
  }
  return rows;
}
