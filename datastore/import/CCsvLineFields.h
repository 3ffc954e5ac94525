#pragma once
// All fields of one basic-file line, split once, for the jobs that read many fields of the
// same line (search, clipboard copy). Fields are read as GetCsvField reads them one by one:
// a field past the end of the line or past a malformed point is absent and reads as empty.
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

class CCsvLineFields {
 public:
  // With `viewsLine`, a field without quotes is given as a view of the line instead of a copy,
  // for a job whose lines outlive their fields (lines of a mapped file): it splits faster.
  explicit CCsvLineFields(bool viewsLine = false) : m_bViewsLine(viewsLine) {}

  // The field getters of the store read into 1024-byte buffers; a field is cut to this.
  static constexpr int kFieldBufferSize = 1024;

  // Splits `line` (its CR LF or NUL ends it), at most its first `columns` fields; the fields
  // of the previous line are forgotten.
  void Split(std::string_view line, int columns = std::numeric_limits<int>::max());

  // The number of fields the last Split read.
  int Count() const { return m_nCount; }

  // Field `column` (from 0), unquoted and whole; empty when the line has no such field.
  std::string_view WholeField(int column) const;

  // Field `column` (from 0), unquoted, cut to kFieldBufferSize - 1 bytes at a character
  // boundary; empty when the line has no such field. Valid until the next Split (and, for
  // fields that view the line, while the line lives).
  std::string_view Field(int column) const;

 private:
  // The fields, in the line or in their unquoted copies; the copies are reused from line to
  // line, so a job splits its lines without allocating per field, and stay in place as more
  // are added (a short copy holds its bytes inside the string).
  std::vector<std::string_view> m_fields;
  std::deque<std::string> m_unquoted;
  bool m_bViewsLine = false;
  int m_nCount = 0;
};
