// A crew of work threads runs one phase after another on the threads it started once, each
// chunk once per run, and a failed run leaves it ready for the next.
#include "platform/work_chunks.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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

}  // namespace
