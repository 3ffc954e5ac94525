#include "platform/large_page_block.h"

#include <sys/mman.h>

#include <new>

namespace platform {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

}  // namespace

LargePageBlock::LargePageBlock(std::size_t bytes) : m_size(bytes) {
  const std::size_t pages = (bytes + kLargePage - 1) / kLargePage;
  if (pages > (static_cast<std::size_t>(-1) / kLargePage) - 1) {
    throw std::bad_alloc();
  }
  // One large page more than the block needs, so that a large-page bound lies inside the first;
  // the part before the bound and after the block is never touched.
  m_mapped = (pages + 1) * kLargePage;
  m_mapping = ::mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                     -1, 0);
  if (m_mapping == MAP_FAILED) {
    throw std::bad_alloc();
  }
  const auto first = reinterpret_cast<std::uintptr_t>(m_mapping);
  const std::uintptr_t start = (first + kLargePage - 1) & ~(std::uintptr_t{kLargePage} - 1);
  m_data = reinterpret_cast<std::int8_t*>(start);
  if (pages > 0) {
    // Only advice: without large pages the block is plain memory.
    ::madvise(m_data, pages * kLargePage, MADV_HUGEPAGE);
  }
}

LargePageBlock::~LargePageBlock() { ::munmap(m_mapping, m_mapped); }

}  // namespace platform
