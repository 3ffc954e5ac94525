#pragma once
// A small pool of threads inside one job: work that splits into independent chunks (the lines
// of a file chunk by chunk, the rows of a list range by range) runs on the machine's cores,
// and the job goes on only when every chunk has ended.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Threads a job may use: the machine's cores, at most 8, unless set otherwise.
int WorkThreads();
// Sets the threads a job may use from now on; 0 goes back to the machine's cores. For the
// bench driver and for tests that compare a split run with a run on one thread.
void SetWorkThreads(int threads);

// Calls work(chunk, worker) once for every chunk in 0 .. chunks - 1, on up to WorkThreads()
// threads of which the calling thread is one; `worker` (0 .. threads - 1) names the thread,
// so a chunk may use per-thread scratch state. Returns when every chunk has ended. When a chunk
// throws, chunks not yet begun are skipped and the exception of the lowest-numbered chunk that
// threw is rethrown. When no further thread can be started, fewer do the work; when memory
// runs short for one, std::bad_alloc is thrown once the threads started have ended.
void RunChunks(int chunks, const std::function<void(int chunk, int worker)>& work);

// The threads of a job that runs chunks in several phases, started once for all of them:
// each start of threads costs more than a short phase's own work. RunChunks runs as the free
// function does, on the crew's threads and the calling one; one run at a time, from the thread
// that made the crew. Between runs the threads wait without using the processor.
//
// The crew's size is fixed when it is made: a job sizes its per-thread scratch by Workers(),
// never by WorkThreads() again, which may have been set otherwise meanwhile.
class WorkCrew {
 public:
  // Up to `threads` threads, the calling one included. They start with the first run that has
  // chunks for them; fewer when no further can be started.
  explicit WorkCrew(int threads = WorkThreads());
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  // The workers a run may name: `worker` is always below this.
  int Workers() const { return m_nWorkers; }

  // Throws std::bad_alloc, before any chunk runs, when memory runs short for a thread the run
  // would start; the crew stays usable on the threads it has.
  void RunChunks(int chunks, const std::function<void(int chunk, int worker)>& work);

 private:
  // Starts helpers until `wanted` run beside the calling thread, or no further can be had.
  void StartHelpers(int wanted);
  void Serve(int worker, std::uint64_t served);
  // Takes chunks of the run at hand until none are left.
  void Work(int worker);

  int m_nWorkers;
  std::mutex m_lock;
  std::condition_variable m_runStarted;
  std::condition_variable m_helperDone;
  std::vector<std::thread> m_helpers;
  bool m_bNoFurtherHelpers = false;
  std::uint64_t m_run = 0;
  int m_busyHelpers = 0;
  bool m_closing = false;
  // The run at hand; set while no helper is busy.
  const std::function<void(int chunk, int worker)>* m_work = nullptr;
  int m_chunks = 0;
  std::atomic<int> m_next{0};
  std::atomic<bool> m_failed{false};
  std::vector<std::exception_ptr> m_failures;
};

// Items 0 .. count - 1 cut into ranges for RunChunks: up to `rangesPerThread` ranges for each
// of `threads` threads, so that a thread that ends early takes another, each of at least
// `leastPerRange` items (one range when there are fewer); range r holds the items
// Begin(r) .. End(r) - 1, the ranges in item order.
class ItemRanges {
 public:
  ItemRanges(std::size_t count, std::size_t leastPerRange, std::size_t rangesPerThread = 4,
             int threads = WorkThreads());
  int Count() const { return static_cast<int>(m_bounds.size()) - 1; }
  std::size_t Begin(int range) const { return m_bounds[static_cast<std::size_t>(range)]; }
  std::size_t End(int range) const { return m_bounds[static_cast<std::size_t>(range) + 1]; }

 private:
  std::vector<std::size_t> m_bounds;
};

}  // namespace platform
