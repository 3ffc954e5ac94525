#pragma once
// What a machine does to a job's threads, brought about in a test: the thread count set anew
// while a job runs, a thread that cannot be started.
#include <atomic>
#include <new>
#include <system_error>
#include <thread>

#include "platform/job_threads.h"
#include "platform/work_chunks.h"

// Sets the thread count to one and to eight by turns, as fast as it can, while it lives: a job
// that reads the count twice sees two counts. The machine's count comes back at the end.
class ChangingThreadCount {
 public:
  ChangingThreadCount()
      : m_changer([this] {
          while (!m_stop) {
            platform::SetWorkThreads(1);
            platform::SetWorkThreads(8);
          }
        }) {}
  ~ChangingThreadCount() {
    m_stop = true;
    m_changer.join();
    platform::SetWorkThreads(0);
  }
  ChangingThreadCount(const ChangingThreadCount&) = delete;
  ChangingThreadCount& operator=(const ChangingThreadCount&) = delete;

 private:
  std::atomic<bool> m_stop{false};
  std::thread m_changer;
};

// While it lives, start number `failing` (from 0) of a job's thread fails as on a machine out
// of threads, or out of memory.
class FailingThreadStart {
 public:
  FailingThreadStart(int failing, bool memory) {
    platform::SetJobThreadStartCheck([this, failing, memory](int) {
      if (m_starts++ != failing) {
        return;
      }
      if (memory) {
        throw std::bad_alloc();
      }
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
  }
  ~FailingThreadStart() { platform::SetJobThreadStartCheck({}); }
  FailingThreadStart(const FailingThreadStart&) = delete;
  FailingThreadStart& operator=(const FailingThreadStart&) = delete;

 private:
  std::atomic<int> m_starts{0};
};
