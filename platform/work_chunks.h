#pragma once
// A small pool of threads inside one job: work that splits into independent chunks (the lines
// of a file chunk by chunk, the rows of a list range by range) runs on the machine's cores,
// and the job goes on only when every chunk has ended.
#include <cstddef>
#include <functional>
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
// threw is rethrown. When no further thread can be started, fewer do the work.
void RunChunks(int chunks, const std::function<void(int chunk, int worker)>& work);

// Items 0 .. count - 1 cut into ranges for RunChunks: up to `rangesPerThread` ranges per
// thread, so that a thread that ends early takes another, each of at least `leastPerRange`
// items (one range when there are fewer); range r holds the items Begin(r) .. End(r) - 1, the
// ranges in item order.
class ItemRanges {
 public:
  ItemRanges(std::size_t count, std::size_t leastPerRange, std::size_t rangesPerThread = 4);
  int Count() const { return static_cast<int>(m_bounds.size()) - 1; }
  std::size_t Begin(int range) const { return m_bounds[static_cast<std::size_t>(range)]; }
  std::size_t End(int range) const { return m_bounds[static_cast<std::size_t>(range) + 1]; }

 private:
  std::vector<std::size_t> m_bounds;
};

}  // namespace platform
