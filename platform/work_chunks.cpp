#include "platform/work_chunks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr int kMostWorkThreads = 8;
std::atomic<int> g_workThreads{0};

}  // namespace

int WorkThreads() {
  const int set = g_workThreads.load();
  if (set > 0) {
    return set;
  }
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostWorkThreads);
}

void SetWorkThreads(int threads) { g_workThreads.store(std::max(threads, 0)); }

void RunChunks(int chunks, const std::function<void(int chunk, int worker)>& work) {
  if (chunks <= 0) {
    return;
  }
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(chunks));
  const auto runWorker = [&](int worker) {
    for (int chunk; !failed.load() && (chunk = next.fetch_add(1)) < chunks;) {
      try {
        work(chunk, worker);
      } catch (...) {
        failures[static_cast<std::size_t>(chunk)] = std::current_exception();
        failed.store(true);
      }
    }
  };
  std::vector<std::thread> threads;
  const int wanted = std::min(WorkThreads(), chunks);
  for (int worker = 1; worker < wanted; ++worker) {
    try {
      threads.emplace_back(runWorker, worker);
    } catch (const std::system_error&) {
      break;  // the threads already running and this one share the chunks
    }
  }
  runWorker(0);
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) {
      std::rethrow_exception(failure);
    }
  }
}

ItemRanges::ItemRanges(std::size_t count, std::size_t leastPerRange,
                       std::size_t rangesPerThread) {
  const std::size_t ranges =
      std::clamp<std::size_t>(count / std::max<std::size_t>(leastPerRange, 1), 1,
                              static_cast<std::size_t>(WorkThreads()) * rangesPerThread);
  m_bounds.resize(ranges + 1);
  for (std::size_t range = 0; range <= ranges; ++range) {
    m_bounds[range] = count * range / ranges;
  }
}

}  // namespace platform
