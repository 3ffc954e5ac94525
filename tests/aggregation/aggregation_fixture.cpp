/*
 * Imports the 2023 data set into a store through the store's own import job, runs aggregation
 * jobs, and gives the tests small file helpers. Each job is waited for by polling its state.
 * LoadFixture points the module folder at the data folder only while the import runs, so the code
 * tables are found there. RunAggregate writes the kind and level into the store's condition just
 * before it starts the job, so callers must make their selections beforehand. Result then reads
 * whatever the finished job left.
 */
#include "aggregation_fixture.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "aggregation/aggregation_jobs.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/cp932.h"
#include "platform/paths.h"
#include "platform/text_lines.h"

namespace fs = std::filesystem;

namespace aggregation_test {

namespace {

// (<chrono> cannot be compiled with the cp932 execution character set, hence usleep.)
int WaitForJob(const CVelmoraData& store) {
  // Polls once a millisecond for at most 30000 rounds, about 30 seconds. A job still running after
  // that is returned as JOB_RUNNING, which fails the callers' checks against JOB_DONE.
  for (int waited = 0; store.GetJobState() == JOB_RUNNING && waited < 30000; ++waited) {
    ::usleep(1000);
  }
  return store.GetJobState();
}

}  // namespace

fs::path DataFolder() { return VELMORA_TEST_DATA; }

void LoadFixture(CVelmoraData& store, const fs::path& matterFile, const fs::path& plantFile) {
  platform::SetModuleFolder(DataFolder());
  // StartLoad takes the plant file first and the matter file second, the reverse of this
  // function's parameters. An empty path falls back to the 2023 file of that kind.
  ASSERT_TRUE(store.StartLoad(plantFile.empty() ? DataFolder() / "2023" / "youshiki.csv" : plantFile,
                              matterFile.empty() ? DataFolder() / "2023" / "besshi.csv" : matterFile,
                              {}));
  const int state = WaitForJob(store);
  platform::SetModuleFolder({});
  CJobError error;
  store.GetJobError(error);
  // On failure the job's error record gives the file, line and code of the import error.
  ASSERT_EQ(state, JOB_DONE) << error.m_strFile << " line " << error.m_nLine << " code "
                             << error.m_nCode;
}

void Choose(CSearchTypeMaster& master, std::initializer_list<int> records) {
  master.ClearSelection();
  for (int record : records) {
    master.SetSelected(record, 1);
  }
}

int RunAggregate(CVelmoraData& store, int kind, int area) {
  store.GetSyukeiItem().m_nKind = kind;
  store.GetSyukeiItem().m_nArea = area;
  // Returns -1 when the job cannot be started, for example while another job is still running.
  if (!StartAggregate(store)) {
    return -1;
  }
  return WaitForJob(store);
}

CTotalDataSyukei& AggregatedStoreTest::Aggregate(int kind, int area) {
  EXPECT_EQ(RunAggregate(m_store, kind, area), JOB_DONE);
  return Result(m_store);
}

void AggregatedStoreTest::SetAmounts(CSyukeiCell& cell, std::initializer_list<double> amounts) {
  // Amounts fill media from index 0 on, so {1, 2} sets media 0 and 1 and leaves the rest as the
  // job left them.
  int medium = 0;
  for (double amount : amounts) {
    cell.dAmounts[medium++] = amount;
  }
}

CTotalDataSyukei& Result(CVelmoraData& store) {
  CTotalDataSyukei* result = GetAggregateResult(store);
  EXPECT_NE(result, nullptr);
  return *result;
}

std::string ReadFile(const fs::path& path) {
  std::string contents;
  platform::ReadWholeFile(path, contents);
  return contents;
}

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // Names are converted to cp932 so that they compare with the tests' cp932 strings.
    names.push_back(platform::Cp932FromPath(entry.path().filename()));
  }
  // Sorted because directory iteration order is unspecified; without this, comparing listings
  // could fail by order alone.
  std::sort(names.begin(), names.end());
  return names;
}


}  // namespace aggregation_test
