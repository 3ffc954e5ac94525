#pragma once
// The sort of comparison rows and items: a heap sort over one record per element, whose
// values were read once before sorting. It is not stable; elements equal in value and in
// reference number end in no particular order.
#include <string>
#include <vector>

struct CHikakuSortRecord {
  int index = 0;           // the element's position before sorting
  int reference = 0;       // the reference text read as a decimal integer (saturating)
  std::string text;        // text value of a text key
  double value = 0.0;      // number value of a number key
};

// Sorts the records by text (`byText`) or by value, +1 ascending or -1 descending. Records
// equal in value compare by reference, multiplied by `tieDirection`: the sort's own direction
// then applies on top of it, so a tie direction of `direction` orders ties ascending and one
// of +1 orders them in the sort's direction.
void HeapSortRecords(std::vector<CHikakuSortRecord>& records, bool byText, int direction,
                     int tieDirection);
