#include "platform/mapping_guard.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <new>

namespace platform {

namespace {

// Three basic files per data page; a few pages fit the first block.
constexpr int kMappingsPerBlock = 64;

struct GuardedMapping {
  std::atomic<std::uintptr_t> start{0};
  std::atomic<std::size_t> length{0};
  std::atomic<bool> replaced{false};
};

// The records are chained blocks that are never freed or moved, so the handler can walk them
// without a lock while another thread adds a block or takes a record.
struct MappingBlock {
  GuardedMapping mappings[kMappingsPerBlock];
  std::atomic<MappingBlock*> next{nullptr};
};

MappingBlock firstBlock;
std::uintptr_t pageSize = 4096;
struct sigaction previousAction = {};
std::once_flag handlerInstalled;
// Between those who guard, unguard and ask; the handler only reads and sets the flag.
std::mutex slotsMutex;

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
  for (MappingBlock* block = &firstBlock; block != nullptr; block = block->next.load()) {
    for (GuardedMapping& mapping : block->mappings) {
      const std::uintptr_t start = mapping.start.load();
      if (start == 0 || address < start || address - start >= mapping.length.load()) {
        continue;
      }
      mapping.replaced.store(true);
      void* page = reinterpret_cast<void*>(address & ~(pageSize - 1));
      if (::mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
          MAP_FAILED) {
        return;
      }
    }
  }
  PassOn(signal, info, context);
}

// The record of the guarded mapping at `start`, or nullptr; called with slotsMutex held.
GuardedMapping* FindMapping(std::uintptr_t start) {
  for (MappingBlock* block = &firstBlock; block != nullptr; block = block->next.load()) {
    for (GuardedMapping& mapping : block->mappings) {
      if (mapping.start.load() == start) {
        return &mapping;
      }
    }
  }
  return nullptr;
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

bool GuardMapping(const void* start, std::size_t length) {
  std::call_once(handlerInstalled, InstallHandler);
  const std::lock_guard lock(slotsMutex);
  GuardedMapping* mapping = FindMapping(0);
  if (mapping == nullptr) {
    auto* block = new (std::nothrow) MappingBlock;
    if (block == nullptr) {
      return false;
    }
    MappingBlock* last = &firstBlock;
    while (last->next.load() != nullptr) {
      last = last->next.load();
    }
    // The block is whole before the handler can reach it.
    last->next.store(block);
    mapping = &block->mappings[0];
  }
  // The length and flag are in place before the start makes the record visible to the handler.
  mapping->replaced.store(false);
  mapping->length.store(length);
  mapping->start.store(reinterpret_cast<std::uintptr_t>(start));
  return true;
}

void UnguardMapping(const void* start) {
  const std::lock_guard lock(slotsMutex);
  if (GuardedMapping* mapping = FindMapping(reinterpret_cast<std::uintptr_t>(start))) {
    mapping->start.store(0);
  }
}

bool MappingPagesReplaced(const void* start) {
  if (start == nullptr) {
    return false;
  }
  const std::lock_guard lock(slotsMutex);
  const GuardedMapping* mapping = FindMapping(reinterpret_cast<std::uintptr_t>(start));
  return mapping != nullptr && mapping->replaced.load();
}

}  // namespace platform
