#pragma once
// The ranges of a job's work run side by side on the job's threads (RunChunks), while what
// they leave behind is let go of, or handed on, in range order. A range waits to begin while
// it is far ahead of the first range not yet ended, so that however the threads are held up,
// what the ranges in between keep stays bounded; a range that hands its work on in order waits
// for its turn, until every range before it has ended.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class RangeWindow {
 public:
  // `ranges` ranges; one may begin while it is fewer than `mostAhead` ranges ahead of the
  // first range not ended.
  RangeWindow(std::size_t ranges, std::size_t mostAhead);

  void WaitToBegin(std::size_t range);
  // Returns when every range before `range` has ended.
  void WaitForTurn(std::size_t range);
  // Ends `range`, also one that failed, so that the ranges waiting for it go on. When the first
  // range not ended moves, `moved` is called with it, under the window's lock: calls follow
  // each other in range order.
  void End(std::size_t range, const std::function<void(std::size_t firstNotEnded)>& moved = {});

 private:
  std::mutex m_lock;
  std::condition_variable m_rangeEnded;
  std::vector<char> m_ended;
  std::size_t m_firstNotEnded = 0;
  std::size_t m_mostAhead;
};

}  // namespace platform
