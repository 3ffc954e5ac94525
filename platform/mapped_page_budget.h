#pragma once
// Pages of a read-only file mapping stay resident once they are read and count as the
// process's memory until the mapping ends. A long pass over large mapped files counts what it
// reads and, past a budget, lets go of the pages of the mappings it watches; a later read maps
// them again from the page cache, so nothing but the resident size changes.
#include <atomic>
#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Lets go of the resident pages that lie wholly inside `part` of a read-only file mapping (a
// later read maps them again) or of private memory whose contents are not needed again.
void ReleaseMappedPages(std::string_view part);

class MappedPageBudget {
 public:
  explicit MappedPageBudget(std::size_t budgetBytes) : budget_(budgetBytes) {}

  // Watches the whole mapped contents of a file (SharedReadFile::Contents()).
  void Watch(std::string_view mapped);
  // Counts bytes read from the watched mappings; past the budget every one is released. The
  // threads of a job may count at once.
  void Count(std::size_t bytes);
  // Lets go of the resident pages of every watched mapping now.
  void ReleaseAll();

 private:
  std::vector<std::string_view> mapped_;
  std::size_t budget_;
  std::atomic<std::size_t> read_ = 0;
};

// One thread's share of a budget's count: its reads reach the shared count a slice at a time,
// so that the threads of a job do not all write the shared count at every line. At most a
// slice of each thread's reads is yet to be counted.
class MappedPageTally {
 public:
  explicit MappedPageTally(MappedPageBudget& budget) : budget_(&budget) {}

  void Count(std::size_t bytes) {
    if ((pending_ += bytes) >= kSliceBytes) {
      budget_->Count(pending_);
      pending_ = 0;
    }
  }

 private:
  static constexpr std::size_t kSliceBytes = 256 << 10;

  MappedPageBudget* budget_;
  std::size_t pending_ = 0;
};

}  // namespace platform
