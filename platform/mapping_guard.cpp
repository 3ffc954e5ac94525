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

// The start and length change together, under slotsMutex, while `sequence` is odd; the handler,
// which cannot take the mutex, trusts a start and a length only when it saw the same even
// sequence before and after reading them, so both are one mapping's.
struct GuardedMapping {
  std::atomic<std::uint64_t> sequence{0};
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

// The handler may interrupt any thread anywhere, the guard's own code included: an atomic it
// touches must never take a lock.
static_assert(decltype(GuardedMapping::sequence)::is_always_lock_free);
static_assert(decltype(GuardedMapping::start)::is_always_lock_free);
static_assert(decltype(GuardedMapping::length)::is_always_lock_free);
static_assert(decltype(GuardedMapping::replaced)::is_always_lock_free);
static_assert(decltype(MappingBlock::next)::is_always_lock_free);

MappingBlock firstBlock;
// Set from the system before the handler is installed.
std::uintptr_t pageSize = 0;
std::atomic<std::uint64_t> faultsAnswered{0};
static_assert(decltype(faultsAnswered)::is_always_lock_free);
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

// A guarded mapping's place as one consistent reading of its record; a start of 0 when the
// record holds no mapping or was changing while it was read.
struct MappingExtent {
  std::uintptr_t start = 0;
  std::size_t length = 0;
};

MappingExtent ReadExtent(const GuardedMapping& mapping) {
  const std::uint64_t before = mapping.sequence.load(std::memory_order_acquire);
  if (before % 2 != 0) {
    return {};
  }
  const MappingExtent extent{mapping.start.load(std::memory_order_relaxed),
                             mapping.length.load(std::memory_order_relaxed)};
  std::atomic_thread_fence(std::memory_order_acquire);
  if (mapping.sequence.load(std::memory_order_relaxed) != before) {
    return {};
  }
  return extent;
}

// Changes the record under slotsMutex so that the handler reads the old mapping or the new one.
void Publish(GuardedMapping& mapping, std::uintptr_t start, std::size_t length) {
  const std::uint64_t sequence = mapping.sequence.load(std::memory_order_relaxed);
  mapping.sequence.store(sequence + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  mapping.replaced.store(false, std::memory_order_relaxed);
  mapping.length.store(length, std::memory_order_relaxed);
  mapping.start.store(start, std::memory_order_relaxed);
  mapping.sequence.store(sequence + 2, std::memory_order_release);
}

// Puts zero bytes over the guarded mapping from the faulting page to its end: the file ends
// before the faulting page, so every later page would fault too, and one call spares the
// signal and the split of the mapping each of them would cost. The read that faulted is then
// repeated and sees zeros. Only async-signal-safe calls are made here.
void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (MappingBlock* block = &firstBlock; block != nullptr; block = block->next.load()) {
    for (GuardedMapping& mapping : block->mappings) {
      const MappingExtent extent = ReadExtent(mapping);
      if (extent.start == 0 || address < extent.start || address - extent.start >= extent.length) {
        continue;
      }
      mapping.replaced.store(true);
      const std::uintptr_t page = address & ~(pageSize - 1);
      const std::uintptr_t end = (extent.start + extent.length + pageSize - 1) & ~(pageSize - 1);
      if (::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
        faultsAnswered.fetch_add(1, std::memory_order_relaxed);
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
  Publish(*mapping, reinterpret_cast<std::uintptr_t>(start), length);
  return true;
}

void UnguardMapping(const void* start) {
  const std::lock_guard lock(slotsMutex);
  if (GuardedMapping* mapping = FindMapping(reinterpret_cast<std::uintptr_t>(start))) {
    Publish(*mapping, 0, 0);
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

std::uint64_t GuardedFaultsAnswered() { return faultsAnswered.load(std::memory_order_relaxed); }

}  // namespace platform
