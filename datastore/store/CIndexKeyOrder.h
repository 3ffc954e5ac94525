#pragma once
// The order of a basic file's sorted line-offset index: the reference number (column 0, at
// most 17 bytes) byte by byte, then a second key (the attachment number of the attachment
// file, the industry code of the industries file, read as C atoi does; none for the main
// sheet). Main-sheet lines with equal numbers keep their file order; attachment and industry
// lines equal in both keys come in reverse file order.
// Keys are read from the lines through the mapping when compared: nothing is kept per line
// but its offset.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CIndexKeyOrder {
 public:
  // `secondKeyColumn` -1: the file has no second key.
  CIndexKeyOrder(std::string_view contents, int secondKeyColumn);

  // True when the line at offset `left` sorts before the line at offset `right`.
  bool Before(std::uint32_t left, std::uint32_t right) const;

  // Sorts index entries (anything with an m_nOffset) into this order.
  template <class Entry>
  void Sort(std::vector<Entry>& entries) const {
    std::sort(entries.begin(), entries.end(), [this](const Entry& left, const Entry& right) {
      return Before(static_cast<std::uint32_t>(left.m_nOffset),
                    static_cast<std::uint32_t>(right.m_nOffset));
    });
  }

 private:
  int SecondKey(std::uint32_t offset) const;

  std::string_view m_contents;
  int m_nSecondKeyColumn;
  // Reused for every comparison, so that comparing allocates nothing.
  mutable std::string m_leftScratch;
  mutable std::string m_rightScratch;
};
