#pragma once
// A block of zeroed memory for a job's short-lived arrays, placed on large-page bounds and
// advised large pages: its first touches then fill 2 MB a fault instead of 4 KB, where fresh
// 4 KB pages can cost tens of microseconds each (under virtual machines), and a small array
// pays one large page. Its memory goes back to the system when the block ends.
#include <cstddef>
#include <cstdint>

namespace platform {

class LargePageBlock {
 public:
  // Throws std::bad_alloc when no memory can be mapped.
  explicit LargePageBlock(std::size_t bytes);
  ~LargePageBlock();
  LargePageBlock(const LargePageBlock&) = delete;
  LargePageBlock& operator=(const LargePageBlock&) = delete;

  // The block's `Size()` bytes, all zero at first.
  std::int8_t* Data() const { return m_data; }
  std::size_t Size() const { return m_size; }

 private:
  void* m_mapping = nullptr;
  std::size_t m_mapped = 0;
  std::int8_t* m_data = nullptr;
  std::size_t m_size = 0;
};

}  // namespace platform
