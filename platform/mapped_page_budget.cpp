#include "platform/mapped_page_budget.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

void MappedPageBudget::Watch(std::string_view mapped) {
  if (!mapped.empty()) {
    mapped_.push_back(mapped);
  }
}

void MappedPageBudget::Count(std::size_t bytes) {
  if ((read_ += bytes) >= budget_) {
    ReleaseAll();
  }
}

void ReleaseMappedPages(std::string_view part) {
  if (part.empty()) {
    return;
  }
  const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(part.data());
  const auto start = (first + pageSize - 1) & ~(pageSize - 1);
  const auto end = (first + part.size()) & ~(pageSize - 1);
  if (start < end) {
    // Dropping the pages loses nothing that is read again; a failure only leaves them
    // resident.
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
}

void MappedPageBudget::ReleaseAll() {
  read_ = 0;
  const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  for (const std::string_view mapped : mapped_) {
    // A mapping starts on a page; its last page is whole in the address space.
    const auto start = reinterpret_cast<std::uintptr_t>(mapped.data()) & ~(pageSize - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(mapped.data()) + mapped.size() +
                      pageSize - 1) & ~(pageSize - 1);
    ReleaseMappedPages({reinterpret_cast<const char*>(start), end - start});
  }
}

}  // namespace platform
