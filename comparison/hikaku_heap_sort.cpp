/*
 * Sorts precomputed records in place with a heap sort under RecordOrder. A max-heap is built under
 * that order, and its largest record is moved to the end again and again, which leaves the vector
 * ascending under the order. Direction -1 inverts the order, so the result comes out descending.
 */
#include "comparison/hikaku_heap_sort.h"

#include <utility>

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

template <typename T>
int Compare(const T& a, const T& b) {
  return (a > b) - (a < b);
}

class RecordOrder {
 public:
  RecordOrder(bool byText, int direction, int tieDirection)
      : byText_(byText), direction_(direction), tieDirection_(tieDirection) {}

  // The comparison in the sort's direction.
  int operator()(const CHikakuSortRecord& a, const CHikakuSortRecord& b) const {
    // Text keys compare with std::string::compare, reduced to -1, 0 or +1. Number keys compare
    // with < and >.
    int result = byText_ ? Sign(a.text.compare(b.text)) : Compare(a.value, b.value);
    if (result == 0) {
      // A tie is broken by reference times tieDirection, and the whole result is then multiplied
      // by direction. With direction -1 and tieDirection -1, the two signs cancel, so ties come
      // out with references ascending.
      result = Compare(a.reference, b.reference) * tieDirection_;
    }
    return result * direction_;
  }

 private:
  bool byText_;
  int direction_;
  int tieDirection_;
};

void SiftDown(std::vector<CHikakuSortRecord>& records, std::size_t parent, std::size_t size,
              const RecordOrder& order) {
  for (;;) {
    std::size_t child = 2 * parent + 1;
    if (child >= size) {
      return;
    }
    // The larger child under the order moves up, keeping the max-heap.
    if (child + 1 < size && order(records[child], records[child + 1]) < 0) {
      ++child;
    }
    if (order(records[parent], records[child]) >= 0) {
      return;
    }
    std::swap(records[parent], records[child]);
    parent = child;
  }
}

}  // namespace

void HeapSortRecords(std::vector<CHikakuSortRecord>& records, bool byText, int direction,
                     int tieDirection) {
  const RecordOrder order(byText, direction, tieDirection);
  const std::size_t size = records.size();
  // Heapifying starts from the last parent, size / 2 - 1, and goes down to 0. The post-decrement
  // test makes an empty vector run no iteration.
  for (std::size_t parent = size / 2; parent-- > 0;) {
    SiftDown(records, parent, size, order);
  }
  // The heap top is swapped to positions size - 1 down to 1. Vectors of zero or one record are
  // left untouched.
  for (std::size_t end = size; end-- > 1;) {
    std::swap(records[0], records[end]);
    SiftDown(records, 0, end, order);
  }
}
