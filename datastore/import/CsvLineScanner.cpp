#include "datastore/import/CsvLineScanner.h"

#include <cstring>

#include "datastore/store/CJobError.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include "datastore/helpers/csv_byte_set.h"
#endif

namespace {

#if defined(__SSE2__)
// Bit i is set where byte i of the 16 at `block` is `byte`.
std::uint64_t Equal16(__m128i block, char byte) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(byte))));
}
#else
using namespace std::string_view_literals;

constexpr CsvByteSet kLineEnds("\n"sv);
constexpr CsvByteSet kCommas(","sv);
constexpr CsvByteSet kCrs("\r"sv);
constexpr CsvByteSet kQuotesAndNuls("\"\0"sv);
#endif

// The line as the CSV reader reads it, with the faults the import refuses.
int ReadByCsvReader(std::string_view line, std::uint32_t* starts, int maxStarts,
                    CsvLineScan& scan) {
  // The reader would take a NUL byte for the end of the line and miss what follows it.
  if (line.find('\0') != std::string_view::npos) {
    return JOBERR_CSV_FORMAT;
  }
  scan = ScanCsvLine(line, starts, maxStarts);
  if (scan.count < 0) {
    return JOBERR_CSV_FORMAT;
  }
  // So would it a CR without its LF: the records after it (a file with CR line ends is one
  // line) would be lost without a word. The scan ends at the first CR, which must be the
  // line's CR LF.
  if (scan.end < line.size() && line[scan.end] == '\r' &&
      (scan.end + 1 == line.size() || line[scan.end + 1] != '\n')) {
    return JOBERR_CSV_FIELDS;
  }
  return 0;
}

}  // namespace

CsvLineScanner::CsvLineScanner(std::string_view contents, std::size_t from, std::size_t end)
    : m_contents(contents.substr(0, end)), m_position(from), m_end(end), m_blockFrom(from) {
  if (from < end) {
    Classify(from);
  }
}

void CsvLineScanner::Classify(std::size_t from) {
  m_blockFrom = from;
#if defined(__SSE2__)
  // The last bytes are read from a block filled with a byte that marks nothing.
  char last[64];
  const char* bytes = m_contents.data() + from;
  if (m_end - from < sizeof last) {
    std::memset(last, 'a', sizeof last);
    std::memcpy(last, bytes, m_end - from);
    bytes = last;
  }
  m_lineEnds = m_commas = m_crs = m_quotesAndNuls = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + part * 16));
    const int shift = part * 16;
    m_lineEnds |= Equal16(block, '\n') << shift;
    m_commas |= Equal16(block, ',') << shift;
    m_crs |= Equal16(block, '\r') << shift;
    m_quotesAndNuls |= (Equal16(block, '"') | Equal16(block, '\0')) << shift;
  }
#else
  m_lineEnds = kLineEnds.Mark64(m_contents, from);
  m_commas = kCommas.Mark64(m_contents, from);
  m_crs = kCrs.Mark64(m_contents, from);
  m_quotesAndNuls = kQuotesAndNuls.Mark64(m_contents, from);
#endif
}

int CsvLineScanner::Next(std::string_view& line, std::uint32_t* starts, int maxStarts,
                         CsvLineScan& scan) {
  const std::size_t first = m_position;
  if (maxStarts > 0) {
    starts[0] = 0;
  }
  int count = 1;
  int crs = 0;
  bool quotesOrNuls = false;
  std::size_t lineEnd = m_end;  // its LF, or the end when it has none
  for (std::size_t position = first; position < m_end;) {
    if (position - m_blockFrom >= 64) {
      Classify(position);
    }
    // The bytes of this block from `position` through the first LF.
    std::uint64_t within = ~std::uint64_t{0} << (position - m_blockFrom);
    const std::uint64_t lineEnds = m_lineEnds & within;
    if (lineEnds != 0) {
      // (2 << 63 wraps to 0, which leaves every bit.)
      within &= (std::uint64_t{2} << __builtin_ctzll(lineEnds)) - 1;
    }
    // Counted up to two per block, as only whether a line has one CR matters (and without a
    // population count, which not every processor of the baseline has).
    const std::uint64_t lineCrs = m_crs & within;
    crs += (lineCrs != 0 ? 1 : 0) + ((lineCrs & (lineCrs - 1)) != 0 ? 1 : 0);
    quotesOrNuls = quotesOrNuls || (m_quotesAndNuls & within) != 0;
    // A field starts after each comma.
    for (std::uint64_t commas = m_commas & within; commas != 0; commas &= commas - 1) {
      if (count < maxStarts) {
        starts[count] = static_cast<std::uint32_t>(
            m_blockFrom + static_cast<std::size_t>(__builtin_ctzll(commas)) + 1 - first);
      }
      ++count;
    }
    if (lineEnds != 0) {
      lineEnd = m_blockFrom + static_cast<std::size_t>(__builtin_ctzll(lineEnds));
      break;
    }
    position = m_blockFrom + 64;
  }
  m_position = lineEnd < m_end ? lineEnd + 1 : m_end;
  line = m_contents.substr(first, m_position - first);
  const bool crLf = crs == 1 && lineEnd < m_end && lineEnd > first &&
                    m_contents[lineEnd - 1] == '\r';
  if (quotesOrNuls || (crs != 0 && !crLf)) {
    return ReadByCsvReader(line, starts, maxStarts, scan);
  }
  scan.count = count;
  scan.end = (crLf ? lineEnd - 1 : lineEnd) - first;
  return 0;
}
