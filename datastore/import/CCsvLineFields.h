#pragma once
// All fields of one basic-file line, split once, for the jobs that read many fields of the
// same line (search, clipboard copy). Fields are read as GetCsvField reads them one by one:
// a field past the end of the line or past a malformed point is absent and reads as empty.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

class CCsvLineFields {
 public:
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
  // boundary; empty when the line has no such field. Valid until the next Split.
  std::string_view Field(int column) const;

 private:
  // Reused from line to line, so a job splits its lines without allocating per field.
  std::vector<std::string> m_fields;
  int m_nCount = 0;
};
