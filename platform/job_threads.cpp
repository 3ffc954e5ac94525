/*
 * Starts threads through one point that counts bodies still running and, before each start, calls
 * the test check with that count, copied under the lock so it may be swapped meanwhile.
 */
#include "platform/job_threads.h"

#include <atomic>
#include <mutex>

namespace platform {

namespace {

std::mutex g_checkLock;
std::function<void(int running)> g_check;
std::atomic<int> g_running{0};

}  // namespace

std::thread StartJobThread(std::function<void()> body) {
  std::function<void(int running)> check;
  {
    std::lock_guard lock(g_checkLock);
    check = g_check;
  }
  if (check) {
    check(g_running.load());
  }
  // Counted before the thread exists, so its decrement never comes first; a failed start takes it
  // back.
  ++g_running;
  try {
    return std::thread([body = std::move(body)] {
      body();
      --g_running;
    });
  } catch (...) {
    --g_running;
    throw;
  }
}

void SetJobThreadStartCheck(std::function<void(int running)> check) {
  std::lock_guard lock(g_checkLock);
  g_check = std::move(check);
}

}  // namespace platform
