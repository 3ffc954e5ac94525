#pragma once
// One entry of a list being sorted, owned by the sort job: the list entry's row and check mark,
// the rank of the row's reference and attachment numbers (the tie-break) and its key.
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

  int m_nRow = 0;
  std::uint32_t m_nTieRank = 0;  // equal for rows with equal reference and attachment numbers
  Key m_key = {0.0};
  std::int8_t m_bChecked = 0;
};
