#pragma once
// What the import's single pass over a basic file keeps of each line: its offset and length, the
// keys the sort of the index and the join need and what the analyses read, read from the line
// once. Lines are kept in
// chunks of the file, in file order.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CMatterAmountCache.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "platform/mapped_page_budget.h"
#include "platform/page_allocator.h"

struct IndexedLine {
  // Reference number (column 0), cut to at most 17 bytes of whole characters as the rows keep
  // it; NUL-terminated. It holds no NUL byte, as the pass refuses lines with one.
  char key[CDataRowRecord::kKeyLength + 1];
  // The second key, read as C atoi does: the attachment number of an attachment line, the
  // industry code of an industries line; the declared substance count of a main-sheet line,
  // which sorts by the reference number alone.
  std::int32_t number;
  std::uint32_t offset;
  std::uint32_t length;  // with the line end
};

// A main-sheet line also keeps the area codes of its prefecture and municipality names and
// its main industry's code (as CPlantIndexEntry keeps it).
struct PlantLine : IndexedLine {
  char pref[CPlantIndexEntry::kPrefLength + 1];
  char city[CPlantIndexEntry::kCityLength + 1];
  std::int8_t industryCodeLength;
  char industryCode[CPlantIndexEntry::kIndustryCodeLength];
};

// An attachment line also keeps what the analyses read of it.
struct MatterLine : IndexedLine {
  CKeptMatterLine kept;
};

// The order of a sorted index: the reference number byte by byte, then the second key where the
// file has one. Main-sheet lines with equal numbers keep their file order; attachment and
// industry lines equal in both keys come in reverse file order.
inline bool IndexedLineBefore(const IndexedLine& left, const IndexedLine& right, bool secondKey) {
  // strcmp compares as unsigned bytes, as std::string does.
  if (const int order = std::strcmp(left.key, right.key); order != 0) {
    return order < 0;
  }
  if (!secondKey) {
    return left.offset < right.offset;
  }
  if (left.number != right.number) {
    return left.number < right.number;
  }
  return left.offset > right.offset;
}

// The kept lines of one file: chunks in file order, all in one mapping of their own, and once
// sorted one chunk in index order. Each chunk has room for the most lines its part of the file
// can hold, and only the pages its lines are written to become resident. The mapping is let go
// of in a few large pieces: each release is a call that shoots down the threads' mappings.
template <class Line>
class LineChunks {
 public:
  LineChunks() = default;
  ~LineChunks() { Free(); }
  LineChunks(const LineChunks&) = delete;
  LineChunks& operator=(const LineChunks&) = delete;

  // Lays out chunks of room for `capacities` lines each, empty; throws std::bad_alloc.
  void Allocate(const std::vector<std::size_t>& capacities) {
    Free();
    std::size_t total = 0;
    for (const std::size_t capacity : capacities) {
      m_chunks.push_back({total, 0});
      total += capacity;
    }
    m_nCapacity = std::max<std::size_t>(total, 1);
    m_lines = platform::PageAllocator<Line>().allocate(m_nCapacity);
  }

  std::size_t ChunkCount() const { return m_chunks.size(); }
  Line* Lines(std::size_t chunk) { return m_lines + m_chunks[chunk].first; }
  const Line* Lines(std::size_t chunk) const { return m_lines + m_chunks[chunk].first; }
  std::size_t Size(std::size_t chunk) const { return m_chunks[chunk].size; }
  void SetSize(std::size_t chunk, std::size_t size) { m_chunks[chunk].size = size; }
  std::size_t TotalSize() const {
    std::size_t total = 0;
    for (const Chunk& chunk : m_chunks) {
      total += chunk.size;
    }
    return total;
  }

  // The line `index` lines into the chunks, or the end of the last chunk for TotalSize().
  const Line* At(std::size_t index) const {
    for (const Chunk& chunk : m_chunks) {
      if (index < chunk.size) {
        return m_lines + chunk.first + index;
      }
      index -= chunk.size;
    }
    return m_chunks.empty() ? m_lines : m_lines + m_chunks.back().first + m_chunks.back().size;
  }

  // The index of the first line whose key is not below `key`, the lines being in index order.
  std::size_t FirstFrom(const char* key) const {
    std::size_t before = 0;
    for (const Chunk& chunk : m_chunks) {
      const Line* lines = m_lines + chunk.first;
      if (chunk.size > 0 && std::strcmp(lines[chunk.size - 1].key, key) >= 0) {
        return before +
               static_cast<std::size_t>(std::lower_bound(lines, lines + chunk.size, key,
                                                         [](const Line& line, const char* sought) {
                                                           return std::strcmp(line.key, sought) < 0;
                                                         }) -
                                        lines);
      }
      before += chunk.size;
    }
    return before;
  }

  // Moves the lines of every chunk together into one chunk, in chunk order (in place: a chunk
  // starts at or after the end of the lines before it).
  void Gather() {
    std::size_t end = 0;
    for (const Chunk& chunk : m_chunks) {
      std::memmove(static_cast<void*>(m_lines + end), m_lines + chunk.first,
                   chunk.size * sizeof(Line));
      end += chunk.size;
    }
    m_chunks.assign(1, {0, end});
  }

  // Lets go of the pages of the lines before line `index` (in index order) once they make up
  // a large piece; nothing reads them again.
  void ReleaseBefore(std::size_t index) {
    const std::size_t bytes = static_cast<std::size_t>(reinterpret_cast<const char*>(At(index)) -
                                                       reinterpret_cast<const char*>(m_lines));
    if (bytes >= m_nReleasedBytes + kReleaseBytes) {
      platform::ReleaseMappedPages(
          {reinterpret_cast<const char*>(m_lines) + m_nReleasedBytes, bytes - m_nReleasedBytes});
      m_nReleasedBytes = bytes;
    }
  }

  void Free() {
    if (m_lines != nullptr) {
      platform::PageAllocator<Line>().deallocate(m_lines, m_nCapacity);
    }
    m_lines = nullptr;
    m_nCapacity = 0;
    m_nReleasedBytes = 0;
    m_chunks.clear();
  }

 private:
  static constexpr std::size_t kReleaseBytes = 2 << 20;
  struct Chunk {
    std::size_t first;  // the chunk's first line in the mapping
    std::size_t size;
  };
  Line* m_lines = nullptr;
  std::size_t m_nCapacity = 0;
  std::size_t m_nReleasedBytes = 0;
  std::vector<Chunk> m_chunks;
};
