/*
 * Runs numbered pieces on threads started afresh for each call. RunPieces starts up to
 * WorkThreads() - 1 threads beside the caller, and each thread pulls piece numbers from a shared
 * counter. It then joins them all and rethrows the exception of the lowest-numbered piece that
 * failed.
 */
#include "platform/work_pieces.h"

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

void RunPieces(int pieces, const std::function<void(int piece, int worker)>& work) {
  if (pieces <= 0) {
    return;
  }
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  // There is one slot per piece, so each thread writes only its own piece's slot, and the scan
  // below finds the lowest one.
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(pieces));
  const auto runWorker = [&](int worker) {
    for (int piece; !failed.load() && (piece = next.fetch_add(1)) < pieces;) {
      try {
        work(piece, worker);
      } catch (...) {
        failures[static_cast<std::size_t>(piece)] = std::current_exception();
        failed.store(true);
      }
    }
  };
  std::vector<std::thread> threads;
  const int wanted = std::min(WorkThreads(), pieces);
  for (int worker = 1; worker < wanted; ++worker) {
    try {
      threads.emplace_back(runWorker, worker);
    } catch (const std::system_error&) {
      break;  // the threads already running and this one share the pieces
    }
  }
  runWorker(0);
  // Joining before the scan makes every failure that a helper stored visible here.
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) {
      std::rethrow_exception(failure);
    }
  }
}

}  // namespace platform
