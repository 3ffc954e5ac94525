#pragma once
// What the import's single pass over a basic file keeps of each line: its offset and the keys
// the sort of the index and the join need, read from the line once. Lines are kept in chunks
// of the file, one vector per chunk, in file order.
#include <cstdint>
#include <cstring>
#include <vector>

#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CPlantIndexEntry.h"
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
};

// A main-sheet line also keeps the area codes of its prefecture and municipality names.
struct PlantLine : IndexedLine {
  char pref[CPlantIndexEntry::kPrefLength + 1];
  char city[CPlantIndexEntry::kCityLength + 1];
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

// The lines of one chunk of a file, in their own pages, so that a chunk the join has passed
// returns its memory at once.
template <class Line>
using LineChunk = std::vector<Line, platform::PageAllocator<Line>>;

// The lines of one file: chunks in file order, and once sorted one chunk in index order.
template <class Line>
using LineChunks = std::vector<LineChunk<Line>>;
