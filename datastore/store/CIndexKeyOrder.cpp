/*
 * Orders line offsets of a mapped basic file by reading their keys from the lines at each
 * comparison: the reference number byte by byte, then, when a column is set, that column's integer
 * value, and last the offsets themselves.
 */
#include "datastore/store/CIndexKeyOrder.h"

#include "datastore/import/basic_file_lines.h"
#include "datastore/helpers/csv_reader.h"
#include "platform/numbers.h"

CIndexKeyOrder::CIndexKeyOrder(std::string_view contents, int secondKeyColumn)
    : m_contents(contents), m_nSecondKeyColumn(secondKeyColumn) {}

bool CIndexKeyOrder::Before(std::uint32_t left, std::uint32_t right) const {
  ReadReferenceNumber(LineAt(m_contents, left), m_leftScratch);
  ReadReferenceNumber(LineAt(m_contents, right), m_rightScratch);
  // Byte order: std::string compares its chars as unsigned bytes.
  if (const int order = m_leftScratch.compare(m_rightScratch); order != 0) {
    return order < 0;
  }
  if (m_nSecondKeyColumn < 0) {
    return left < right;
  }
  // SecondKey reuses m_leftScratch for both sides, since the reference numbers held there are no
  // longer needed.
  const int leftSecond = SecondKey(left);
  const int rightSecond = SecondKey(right);
  if (leftSecond != rightSecond) {
    return leftSecond < rightSecond;
  }
  return left > right;
}

int CIndexKeyOrder::SecondKey(std::uint32_t offset) const {
  GetCsvField(LineAt(m_contents, offset), m_nSecondKeyColumn, m_leftScratch);
  return platform::AtoI(m_leftScratch);
}
