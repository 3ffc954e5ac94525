#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CVelmoraData.h"

namespace {

// Polls as the main frame's timer does, until the job has left JOB_RUNNING.
// (<chrono> cannot be compiled with the cp932 execution character set, hence usleep.)
int WaitForEnd(const CVelmoraData& store) {
  for (int poll = 0; poll < 20000 && store.GetJobState() == JOB_RUNNING; ++poll) {
    ::usleep(1000);
  }
  return store.GetJobState();
}

void WaitFor(const std::atomic<bool>& flag) {
  while (!flag) {
    std::this_thread::yield();
  }
}

CJobError ErrorOf(const CVelmoraData& store) {
  CJobError error;
  store.GetJobError(error);
  return error;
}

TEST(CVelmoraDataJobs, RunsAWorkerAndReportsProgressAndCompletion) {
  CVelmoraData store;
  CJobError stale;
  stale.m_nCode = JOBERR_CLIPBOARD;
  store.SetJobError(stale);
  store.SetProgress(250);

  std::atomic<bool> halfway = false;
  std::atomic<bool> proceed = false;
  ASSERT_TRUE(store.StartJob(
      [&] {
        store.SetProgressRatio(1, 2);
        halfway = true;
        WaitFor(proceed);
        store.SetProgressRatio(2, 3);
      },
      JOB_IDLE));
  // The starter has already put the job into its running state with a clean record.
  EXPECT_EQ(store.GetJobState(), JOB_RUNNING);
  EXPECT_EQ(ErrorOf(store).m_nCode, JOBERR_NONE);
  WaitFor(halfway);
  EXPECT_EQ(store.GetProgress(), 150);
  EXPECT_EQ(store.GetJobState(), JOB_RUNNING);
  proceed = true;
  EXPECT_EQ(WaitForEnd(store), JOB_DONE);
  EXPECT_EQ(store.GetProgress(), 200);  // not forced to the maximum
}

TEST(CVelmoraDataJobs, AStartWhileRunningIsRefused) {
  CVelmoraData store;
  std::atomic<bool> proceed = false;
  ASSERT_TRUE(store.StartJob([&] { WaitFor(proceed); }, JOB_IDLE));
  bool secondRan = false;
  EXPECT_FALSE(store.StartJob([&] { secondRan = true; }, JOB_IDLE));
  proceed = true;
  EXPECT_EQ(WaitForEnd(store), JOB_DONE);
  EXPECT_FALSE(secondRan);
  // A finished job's thread is joined by the next start.
  EXPECT_TRUE(store.StartJob([] {}, JOB_IDLE));
  EXPECT_EQ(WaitForEnd(store), JOB_DONE);
}

// A worker that steps through its units, testing the cancel request at each.
std::function<void()> SteppingWorker(CVelmoraData& store, std::atomic<bool>& started) {
  return [&store, &started] {
    started = true;
    for (int unit = 1;; ++unit) {
      store.SetProgressRatio(unit % 1000, 1000);
      store.ThrowIfCancelled();
      std::this_thread::yield();
    }
  };
}

TEST(CVelmoraDataJobs, ACancelDuringTheWorkEndsInTheJobsCancelState) {
  // The search and the clipboard copy end in JOB_DONE, every other job in JOB_IDLE.
  for (const int stateOnCancel : {JOB_IDLE, JOB_DONE}) {
    CVelmoraData store;
    std::atomic<bool> started = false;
    ASSERT_TRUE(store.StartJob(SteppingWorker(store, started), stateOnCancel));
    WaitFor(started);
    store.SetCancel(1);
    EXPECT_EQ(WaitForEnd(store), stateOnCancel);
    EXPECT_EQ(ErrorOf(store).m_nCode, JOBERR_NONE);
  }
}

TEST(CVelmoraDataJobs, ACancelBeforeTheWorkerRunsIsKeptAndTheNextStartClearsIt) {
  CVelmoraData store;
  store.SetCancel(1);  // left over from an earlier job: the start clears it
  std::atomic<bool> proceed = false;
  std::atomic<bool> sawCancel = true;
  ASSERT_TRUE(store.StartJob(
      [&] {
        WaitFor(proceed);
        sawCancel = store.IsCancelled() != 0;
        store.ThrowIfCancelled();
      },
      JOB_IDLE));
  EXPECT_EQ(store.IsCancelled(), 0);
  store.SetCancel(1);  // the user cancels before the worker has looked
  proceed = true;
  EXPECT_EQ(WaitForEnd(store), JOB_IDLE);
  EXPECT_TRUE(sawCancel);

  std::atomic<bool> ran = false;
  ASSERT_TRUE(store.StartJob([&] { store.ThrowIfCancelled(); ran = true; }, JOB_IDLE));
  EXPECT_EQ(WaitForEnd(store), JOB_DONE);
  EXPECT_TRUE(ran);
}

TEST(CVelmoraDataJobs, FailuresEndInTheErrorStateWithTheirRecord) {
  const struct {
    const char* name;
    std::function<void()> failure;
    CJobError expected;
  } cases[] = {
      {"csv format",
       [] { throw CCsvfileFormatException("/data/besshi.csv", 12, JOBERR_CSV_FIELDS); },
       {"/data/besshi.csv", 12, JOBERR_CSV_FIELDS}},
      {"memory", [] { throw std::bad_alloc(); }, {"", 0, JOBERR_MEMORY}},
      {"clipboard", [] { throw INSIDE_CLIPBOARD_ERROR; }, {"", 0, JOBERR_CLIPBOARD}},
      {"output file", [] { throw INSIDE_FILE_ERROR; }, {"", 0, JOBERR_NONE}},
      {"anything else", [] { throw std::runtime_error("unexpected"); }, {"", 0, JOBERR_UNEXPECTED}},
  };
  for (const auto& test : cases) {
    CVelmoraData store;
    ASSERT_TRUE(store.StartJob(test.failure, JOB_DONE)) << test.name;
    EXPECT_EQ(WaitForEnd(store), JOB_ERROR) << test.name;
    const CJobError error = ErrorOf(store);
    EXPECT_EQ(error.m_strFile, test.expected.m_strFile) << test.name;
    EXPECT_EQ(error.m_nLine, test.expected.m_nLine) << test.name;
    EXPECT_EQ(error.m_nCode, test.expected.m_nCode) << test.name;
  }
}

TEST(CVelmoraDataJobs, DestroyingTheStoreWaitsForItsRunningWorker) {
  std::atomic<bool> started = false;
  std::atomic<bool> workerEnded = false;
  auto store = std::make_unique<CVelmoraData>();
  store->AllocRows(100);
  CVelmoraData& data = *store;
  ASSERT_TRUE(data.StartJob(
      [&] {
        started = true;
        try {
          for (int row = 0;; row = (row + 1) % 100) {
            data.SetRowValue(ROW_HIT, row, 1);  // the worker keeps using the store
            data.ThrowIfCancelled();
          }
        } catch (...) {
          workerEnded = true;
          throw;
        }
      },
      JOB_IDLE));
  WaitFor(started);
  store.reset();  // sets the cancel request and returns only after the worker ended
  EXPECT_TRUE(workerEnded);
}

}  // namespace
