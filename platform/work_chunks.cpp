/*
 * Runs numbered chunks on a crew of threads. The free RunChunks makes a crew for a single call,
 * while a kept crew starts its helpers on demand and wakes them for each run by raising m_run
 * under m_lock. The calling thread works as worker 0, and every worker pulls chunk numbers from
 * m_next. The caller then waits until m_busyHelpers reaches zero. ItemRanges cuts items into
 * contiguous ranges for such runs.
 */
#include "platform/work_chunks.h"

#include <algorithm>
#include <system_error>

#include "platform/job_threads.h"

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
  // hardware_concurrency may report 0, and the clamp turns that into one thread.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostWorkThreads);
}

void SetWorkThreads(int threads) { g_workThreads.store(std::max(threads, 0)); }

void RunChunks(int chunks, const std::function<void(int chunk, int worker)>& work) {
  if (chunks <= 0) {
    return;
  }
  WorkCrew().RunChunks(chunks, work);
}

WorkCrew::WorkCrew(int threads) : m_nWorkers(std::max(threads, 1)) {}

// Setting m_closing under the lock lets each waiting helper leave Serve, so the joins below end.
WorkCrew::~WorkCrew() {
  {
    std::lock_guard lock(m_lock);
    m_closing = true;
  }
  m_runStarted.notify_all();
  for (std::thread& helper : m_helpers) {
    helper.join();
  }
}

void WorkCrew::StartHelpers(int wanted) {
  // Room first: a thread once started must reach the list, or nothing could join it.
  m_helpers.reserve(static_cast<std::size_t>(m_nWorkers - 1));
  while (!m_bNoFurtherHelpers && static_cast<int>(m_helpers.size()) < wanted) {
    const int worker = static_cast<int>(m_helpers.size()) + 1;
    // The helper waits for the next run; m_run changes only on this thread.
    const std::uint64_t served = m_run;
    try {
      m_helpers.push_back(StartJobThread([this, worker, served] { Serve(worker, served); }));
    } catch (const std::system_error&) {
      m_bNoFurtherHelpers = true;  // the threads already running and this one share the chunks
    }
  }
}

void WorkCrew::RunChunks(int chunks, const std::function<void(int chunk, int worker)>& work) {
  if (chunks <= 0) {
    return;
  }
  // Example: three chunks on a crew of 8 start only two helpers, and a later run with more chunks
  // starts the rest.
  StartHelpers(std::min(m_nWorkers, chunks) - 1);
  m_next.store(0);
  m_failed.store(false);
  m_failures.assign(static_cast<std::size_t>(chunks), nullptr);
  {
    std::lock_guard lock(m_lock);
    m_work = &work;
    m_chunks = chunks;
    // This is counted under the lock before m_run changes, so the wait below covers every helper
    // that will see this run.
    m_busyHelpers = static_cast<int>(m_helpers.size());
    ++m_run;
  }
  m_runStarted.notify_all();
  Work(0);
  {
    std::unique_lock lock(m_lock);
    m_helperDone.wait(lock, [this] { return m_busyHelpers == 0; });
    m_work = nullptr;
  }
  for (const std::exception_ptr& failure : m_failures) {
    if (failure) {
      std::rethrow_exception(failure);
    }
  }
}

void WorkCrew::Serve(int worker, std::uint64_t served) {
  for (;;) {
    {
      std::unique_lock lock(m_lock);
      m_runStarted.wait(lock, [&] { return m_closing || m_run != served; });
      if (m_closing) {
        return;
      }
      served = m_run;
    }
    Work(worker);
    std::lock_guard lock(m_lock);
    if (--m_busyHelpers == 0) {
      m_helperDone.notify_one();
    }
  }
}

void WorkCrew::Work(int worker) {
  // Checking m_failed before fetch_add stops taking chunks after a failure; m_next may pass
  // m_chunks, which only ends the loop.
  for (int chunk; !m_failed.load() && (chunk = m_next.fetch_add(1)) < m_chunks;) {
    try {
      (*m_work)(chunk, worker);
    } catch (...) {
      m_failures[static_cast<std::size_t>(chunk)] = std::current_exception();
      m_failed.store(true);
    }
  }
}

ItemRanges::ItemRanges(std::size_t count, std::size_t leastPerRange, std::size_t rangesPerThread,
                       int threads) {
  const std::size_t ranges =
      std::clamp<std::size_t>(count / std::max<std::size_t>(leastPerRange, 1), 1,
                              static_cast<std::size_t>(std::max(threads, 1)) * rangesPerThread);
  m_bounds.resize(ranges + 1);
  for (std::size_t range = 0; range <= ranges; ++range) {
    // Example: 10 items in 3 ranges give bounds 0, 3, 6 and 10.
    m_bounds[range] = count * range / ranges;
  }
}

}  // namespace platform
