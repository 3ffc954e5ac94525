#include "platform/mapping_guard.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>

namespace platform {

namespace {

// Three basic files per data page, and a few pages at most.
constexpr int kGuardedMappings = 64;

struct GuardedMapping {
  std::atomic<std::uintptr_t> start{0};
  std::atomic<std::size_t> length{0};
};

GuardedMapping guardedMappings[kGuardedMappings];
std::uintptr_t pageSize = 4096;
struct sigaction previousAction = {};
std::once_flag handlerInstalled;
std::mutex slotsMutex;  // between those who guard and unguard; the handler only reads

// A fault outside every guarded mapping is none of ours: it goes where it went before.
void PassOn(int signal, siginfo_t* info, void* context) {
  if ((previousAction.sa_flags & SA_SIGINFO) != 0 && previousAction.sa_sigaction != nullptr) {
    previousAction.sa_sigaction(signal, info, context);
    return;
  }
  if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
    previousAction.sa_handler(signal);
    return;
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Puts a page of zero bytes over the faulting page of a guarded mapping; the read that faulted
// is then repeated and sees zeros. Only async-signal-safe calls are made here.
void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (const GuardedMapping& mapping : guardedMappings) {
    const std::uintptr_t start = mapping.start.load();
    if (start == 0 || address < start || address - start >= mapping.length.load()) {
      continue;
    }
    void* page = reinterpret_cast<void*>(address & ~(pageSize - 1));
    if (::mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
        MAP_FAILED) {
      return;
    }
  }
  PassOn(signal, info, context);
}

void InstallHandler() {
  pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  struct sigaction action = {};
  action.sa_sigaction = OnBusError;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGBUS, &action, &previousAction);
}

}  // namespace

void GuardMapping(const void* start, std::size_t length) {
  std::call_once(handlerInstalled, InstallHandler);
  const std::lock_guard lock(slotsMutex);
  for (GuardedMapping& mapping : guardedMappings) {
    if (mapping.start.load() == 0) {
      // The length is in place before the start makes the slot visible to the handler.
      mapping.length.store(length);
      mapping.start.store(reinterpret_cast<std::uintptr_t>(start));
      return;
    }
  }
}

void UnguardMapping(const void* start) {
  const std::lock_guard lock(slotsMutex);
  for (GuardedMapping& mapping : guardedMappings) {
    if (mapping.start.load() == reinterpret_cast<std::uintptr_t>(start)) {
      mapping.start.store(0);
      return;
    }
  }
}

}  // namespace platform
