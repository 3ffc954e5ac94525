#pragma once
// One entry of a list being sorted, owned by the sort job: the list entry's row and check mark,
// the rank of the row's reference and attachment numbers (the tie-break) and its key; 16 bytes,
// so that the entries of a large list move through memory cheaply.
#include <cstdint>

struct CSortEntry {
  // Where a text key lies in the job's block of key texts.
  struct TextSpan {
    std::uint32_t offset;
    std::uint32_t length;
  };
  // Read once before the sort; the comparator of the column says which member holds it.
  union Key {
    double number;  // integer and number keys
    TextSpan text;  // text keys
  };

  std::uint32_t m_nRow : 31;     // a row index, never negative
  std::uint32_t m_bChecked : 1;  // the list's check mark, 0 or 1
  std::uint32_t m_nTieRank;      // equal for rows with equal reference and attachment numbers
  Key m_key;
};
