#pragma once
// An allocator whose every block is a mapping of its own: freeing a block gives its memory back
// to the system at once, whichever thread allocated it, and the pages of a block reserved
// larger than it needs are never resident until written. For large, short-lived buffers that
// a job's threads fill side by side.
#include <sys/mman.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

// The system's page size, which is not 4 KiB on every machine.
inline std::size_t SystemPageBytes() {
  static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return page;
}

template <class T>
class PageAllocator {
 public:
  using value_type = T;

  PageAllocator() = default;
  template <class U>
  PageAllocator(const PageAllocator<U>&) {}

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) {
      throw std::bad_alloc();
    }
    void* block = ::mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
      throw std::bad_alloc();
    }
    return static_cast<T*>(block);
  }

  void deallocate(T* block, std::size_t count) { ::munmap(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const PageAllocator<U>&) const {
    return true;
  }
};

// Gives `advice` for the whole pages of `pageBytes` inside `bytes` at `data`.
inline void AdviseWholePages(void* data, std::size_t bytes, std::uintptr_t pageBytes, int advice) {
  const auto first = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t start = (first + pageBytes - 1) & ~(pageBytes - 1);
  const std::uintptr_t end = (first + bytes) & ~(pageBytes - 1);
  if (start < end) {
    ::madvise(reinterpret_cast<void*>(start), end - start, advice);
  }
}

// Asks for large pages under the whole large pages inside `bytes` at `data`, for an array about to
// be written from start to end: one page fault then fills 2 MB instead of 4 KB. Only advice:
// nothing changes where the system has no large pages to give.
inline void AdviseLargePages(void* data, std::size_t bytes) {
  AdviseWholePages(data, bytes, kLargePageBytes, MADV_HUGEPAGE);
}

// Maps in at once the whole pages inside `bytes` at `data`, for an array about to be written
// from start to end: one call instead of a page fault per page. Only an optimization:
// nothing changes where the system cannot do it.
inline void PrefaultPages(void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  AdviseWholePages(data, bytes, SystemPageBytes(), MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)bytes;
#endif
}

// Resizes an empty vector to `count` items, its block advised large pages and mapped in at once
// before the items are written on this one thread.
template <class Vector>
void ResizeOnLargePages(Vector& items, std::size_t count) {
  items.reserve(count);
  AdviseLargePages(items.data(), count * sizeof(*items.data()));
  PrefaultPages(items.data(), count * sizeof(*items.data()));
  items.resize(count);
}

// The allocator of the large arrays a data set keeps (its rows and indexes). A block of at
// least one large page is a mapping of its own on large-page bounds, advised large pages, so
// that the threads that fill a fresh array take its first touches 2 MB a fault, and is given
// back to the system when freed; a smaller block comes from the heap. An array sized without
// a value (resize(count)) leaves its items unwritten for those threads to fill: plain records
// only, and assign(count, item) where the items must start cleared.
template <class T>
class LargeArrayAllocator {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  using value_type = T;

  LargeArrayAllocator() = default;
  template <class U>
  LargeArrayAllocator(const LargeArrayAllocator<U>&) {}

  T* allocate(std::size_t count) {
    if (count > (static_cast<std::size_t>(-1) - 2 * kLargePageBytes) / sizeof(T)) {
      throw std::bad_alloc();
    }
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kLargePageBytes) {
      return static_cast<T*>(::operator new(bytes));
    }
    // Mapped one large page longer, then cut to start on a large-page bound.
    const std::size_t mapped = MappedBytes(bytes);
    void* block = ::mmap(nullptr, mapped + kLargePageBytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
      throw std::bad_alloc();
    }
    const auto first = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t start = (first + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
    if (start > first) {
      ::munmap(block, start - first);
    }
    ::munmap(reinterpret_cast<void*>(start + mapped), first + kLargePageBytes - start);
    AdviseLargePages(reinterpret_cast<void*>(start), mapped);
    return reinterpret_cast<T*>(start);
  }

  void deallocate(T* block, std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kLargePageBytes) {
      ::operator delete(block);
    } else {
      ::munmap(block, MappedBytes(bytes));
    }
  }

  // Without arguments, nothing is written: see above.
  template <class U>
  void construct(U*) {}
  template <class U, class... Arguments>
  void construct(U* item, Arguments&&... arguments) {
    ::new (static_cast<void*>(item)) U(std::forward<Arguments>(arguments)...);
  }

  template <class U>
  bool operator==(const LargeArrayAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const LargeArrayAllocator<U>&) const {
    return false;
  }

 private:
  static std::size_t MappedBytes(std::size_t bytes) {
    const std::size_t page = SystemPageBytes();
    return (bytes + page - 1) / page * page;
  }
};

template <class T>
using LargeArray = std::vector<T, LargeArrayAllocator<T>>;

}  // namespace platform
