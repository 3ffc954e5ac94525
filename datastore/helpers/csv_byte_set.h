#pragma once
// The bytes a CSV reader must look at (separators, quotes, line ends); every other byte of a
// field is taken as it is, so the readers skip runs of them in a tight loop, or mark them in a
// whole stretch of a line sixteen bytes a step where the processor can.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class CsvByteSet {
 public:
  constexpr explicit CsvByteSet(std::string_view bytes) {
    for (const char byte : bytes) {
      m_has[static_cast<unsigned char>(byte)] = true;
      m_bytes[m_count++] = byte;
    }
  }

  // The first position from `position` on whose byte is in the set, or the end of the view.
  // Byte by byte: most fields are a few bytes long, shorter than a step of sixteen pays for.
  std::size_t Find(std::string_view line, std::size_t position) const {
    while (position < line.size() && !m_has[static_cast<unsigned char>(line[position])]) {
      ++position;
    }
    return position;
  }

  // Bit i is set when byte `from` + i (i < 64) of `line` is in the set; bytes past the view's
  // end are not.
  std::uint64_t Mark64(std::string_view line, std::size_t from) const {
    const std::size_t count = from < line.size() ? line.size() - from : 0;
    if (count < 64) {
      // The last bytes, in a block filled with a byte outside every set.
      char block[64];
      std::memset(block, 'a', sizeof block);
      if (count > 0) {
        std::memcpy(block, line.data() + from, count);
      }
      return Mark64(block);
    }
    return Mark64(line.data() + from);
  }

 private:
  static constexpr int kMostBytes = 8;

  std::uint64_t Mark64(const char* block) const {
#if defined(__SSE2__)
    std::uint64_t marks = 0;
    for (int part = 0; part < 4; ++part) {
      marks |= static_cast<std::uint64_t>(static_cast<unsigned>(Mark16(block + part * 16)))
               << (part * 16);
    }
    return marks;
#else
    std::uint64_t marks = 0;
    for (int index = 0; index < 64; ++index) {
      if (m_has[static_cast<unsigned char>(block[index])]) {
        marks |= std::uint64_t{1} << index;
      }
    }
    return marks;
#endif
  }

#if defined(__SSE2__)
  int Mark16(const char* bytes) const {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    __m128i found = _mm_setzero_si128();
    for (int index = 0; index < m_count; ++index) {
      found = _mm_or_si128(found, _mm_cmpeq_epi8(block, _mm_set1_epi8(m_bytes[index])));
    }
    return _mm_movemask_epi8(found);
  }
#endif

  bool m_has[256] = {};
  char m_bytes[kMostBytes] = {};
  int m_count = 0;
};
