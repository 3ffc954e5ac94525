// A crew of work threads runs one phase after another on the threads it started once, each
// chunk once per run, and a failed run leaves it ready for the next. A thread that cannot be
// started leaves the work to fewer threads, or, for want of memory, ends the run with
// std::bad_alloc once the threads started have ended.
#include "platform/work_chunks.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../datastore/job_thread_faults.h"
#include "platform/job_threads.h"

namespace {

TEST(WorkCrewTest, EveryRunTakesEachChunkOnceOnTheThreadsStartedOnce) {
  constexpr int kThreads = 4;
  platform::WorkCrew crew(kThreads);
  std::mutex lock;
  std::set<std::thread::id> threads;
  for (const int chunks : {1, 3, 200, 4, 50}) {
    SCOPED_TRACE(chunks);
    std::vector<std::atomic<int>> taken(static_cast<std::size_t>(chunks));
    std::atomic<bool> workerInRange{true};
    crew.RunChunks(chunks, [&](int chunk, int worker) {
      if (worker < 0 || worker >= kThreads) {
        workerInRange = false;
      }
      ++taken[static_cast<std::size_t>(chunk)];
      // Long enough that the crew's other threads take chunks too.
      ::usleep(200);
      std::lock_guard guard(lock);
      threads.insert(std::this_thread::get_id());
    });
    EXPECT_TRUE(workerInRange);
    for (const std::atomic<int>& count : taken) {
      EXPECT_EQ(count.load(), 1);
    }
  }
  // Five runs, among them one of 200 chunks, on no more threads than the crew has.
  EXPECT_GT(threads.size(), 1u);
  EXPECT_LE(threads.size(), static_cast<std::size_t>(kThreads));
}

TEST(WorkCrewTest, TheLowestFailedChunkIsRethrownAndTheNextRunGoesOn) {
  platform::WorkCrew crew(4);
  try {
    crew.RunChunks(64, [](int chunk, int) {
      ::usleep(100);
      if (chunk == 9 || chunk == 5) {
        throw std::runtime_error(std::to_string(chunk));
      }
    });
    FAIL() << "no exception";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()), "5");
  }
  std::atomic<int> ran{0};
  crew.RunChunks(64, [&](int, int) { ++ran; });
  EXPECT_EQ(ran.load(), 64);
}

// Job threads running now, as the next start would see them.
int RunningJobThreads() {
  int running = -1;
  platform::SetJobThreadStartCheck([&](int now) { running = now; });
  platform::StartJobThread([] {}).join();
  platform::SetJobThreadStartCheck({});
  return running;
}

TEST(WorkCrewTest, AFailedThreadStartLeavesFewerThreadsOrEndsTheRunWithBadAlloc) {
  platform::SetWorkThreads(8);
  struct Case {
    const char* name;
    bool crew;         // a WorkCrew's run, or the free function's
    int failingStart;  // from 0
    bool memory;       // std::bad_alloc, or std::system_error
  };
  const Case cases[] = {
      {"free function, first start, no thread", false, 0, false},
      {"free function, fourth start, no thread", false, 3, false},
      {"free function, first start, no memory", false, 0, true},
      {"free function, fourth start, no memory", false, 3, true},
      {"crew, fourth start, no thread", true, 3, false},
      {"crew, fourth start, no memory", true, 3, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::optional<FailingThreadStart> failing(std::in_place, test.failingStart, test.memory);
    std::vector<std::atomic<int>> taken(64);
    std::atomic<int> mostWorker{0};
    const auto work = [&](int chunk, int worker) {
      ++taken[static_cast<std::size_t>(chunk)];
      int most = mostWorker;
      while (worker > most && !mostWorker.compare_exchange_weak(most, worker)) {
      }
      ::usleep(100);
    };
    {
      std::optional<platform::WorkCrew> crew;
      if (test.crew) {
        crew.emplace(8);
      }
      const auto run = [&] {
        if (crew) {
          crew->RunChunks(64, work);
        } else {
          platform::RunChunks(64, work);
        }
      };
      if (test.memory) {
        EXPECT_THROW(run(), std::bad_alloc);
        for (const std::atomic<int>& count : taken) {
          EXPECT_EQ(count.load(), 0);
        }
        if (crew) {
          // The crew goes on with the threads it has.
          failing.reset();
          crew->RunChunks(64, work);
          for (const std::atomic<int>& count : taken) {
            EXPECT_EQ(count.load(), 1);
          }
        }
      } else {
        run();
        for (const std::atomic<int>& count : taken) {
          EXPECT_EQ(count.load(), 1);
        }
        // The calling thread and the helpers started before the failed start.
        EXPECT_LE(mostWorker.load(), test.failingStart);
      }
      failing.reset();
    }
    EXPECT_EQ(RunningJobThreads(), 0);
  }
  platform::SetWorkThreads(0);
}

}  // namespace
