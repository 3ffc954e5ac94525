#pragma once
// Data pages with data: imports a demo data set (data/demo/<year>, code tables data/csvfiles)
// or the small data set of data/innertab into a store, as the view's load job does.
//   data/innertab: 2021, facility …041-20 with two substance lines and names found in the
//   code tables; facility …358-21 with one substance line, whose 届出先大臣 "架空大臣",
//   提出先 "架空知事", 主たる業種 "9999 架空業" and municipality "架空市" no table has.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "datastore/store/CVelmoraData.h"
#include "datastore/store/EJobState.h"
#include "platform/paths.h"

namespace innertab_fixture {

// The program's folder, whose "csvfiles" holds the demo code tables, for a test's lifetime.
class DemoMasters {
 public:
  DemoMasters() { platform::SetModuleFolder(std::filesystem::path(VELMORA_SOURCE_DIR) / "data"); }
  ~DemoMasters() { platform::SetModuleFolder({}); }
  DemoMasters(const DemoMasters&) = delete;
  DemoMasters& operator=(const DemoMasters&) = delete;
};

struct DataSetFiles {
  std::filesystem::path plant;
  std::filesystem::path matter;
  std::filesystem::path industry;
};

inline DataSetFiles DemoFiles(int year) {
  const std::filesystem::path folder =
      std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / "demo" / std::to_string(year);
  const std::string prefix = std::to_string(year);
  return {folder / (prefix + "_youshiki.csv"), folder / (prefix + "_besshi.csv"),
          folder / (prefix + "_tagyousyu.csv")};
}

inline DataSetFiles SmallFiles() {
  const std::filesystem::path folder = std::filesystem::path(VELMORA_TEST_DATA) / "innertab";
  return {folder / "plant_2021.csv", folder / "matter_2021.csv", {}};
}

// Polls as the main frame's timer does, until the job has left JOB_RUNNING.
inline int WaitForJob(const CVelmoraData& store) {
  for (int poll = 0; poll < 20000 && store.GetJobState() == JOB_RUNNING; ++poll) ::usleep(1000);
  return store.GetJobState();
}

// Loads the data set into `store`; true when the load ended JOB_DONE.
inline bool Import(CVelmoraData& store, const DataSetFiles& files) {
  const DemoMasters masters;
  return store.StartLoad(files.plant, files.matter, files.industry) &&
         WaitForJob(store) == JOB_DONE;
}


// A job that runs until it is released, to see what the page does while a worker runs.
class BlockingJob {
 public:
  explicit BlockingJob(CVelmoraData& store) : store_(store) {
    started_ = store.StartJob(
        [this] {
          while (!released_) ::usleep(1000);
        },
        JOB_IDLE);
  }
  ~BlockingJob() { Release(); }
  BlockingJob(const BlockingJob&) = delete;
  BlockingJob& operator=(const BlockingJob&) = delete;

  bool Started() const { return started_; }
  void Release() {
    released_ = true;
    WaitForJob(store_);
  }

 private:
  CVelmoraData& store_;
  std::atomic<bool> released_{false};
  bool started_ = false;
};

}  // namespace innertab_fixture
