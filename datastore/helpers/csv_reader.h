#pragma once
// The program's only CSV field reader. A line is cp932 bytes; its end (or a NUL) ends it.
// Fields are separated by commas; a quoted field keeps commas and doubles its quotes.
// Lines are read in place (a view into a mapped file or a string): nothing is copied but
// the field asked for.
#include <cstdint>
#include <string>
#include <string_view>

// Number of fields of the line, or -1 when it is malformed. The line ends at NUL, LF or CR.
int CountCsvFields(std::string_view line);

// CountCsvFields in the same single pass that notes where the first `maxStarts` fields start
// and where the line ended (the NUL, LF or CR, or the end of the view), so that a job reading
// several fields of the line need not walk it again (CopyCsvField from a start reads the field).
struct CsvLineScan {
  int count = 0;         // as CountCsvFields
  std::size_t end = 0;   // position of the end; meaningless when count is -1
};
CsvLineScan ScanCsvLine(std::string_view line, std::uint32_t* starts, int maxStarts);

// Field `column` of a line that ScanCsvLine read into `scan` and `starts`, whose starts reach
// past it, as CopyCsvField reads it from its start: a field without quotes that a comma ends
// is a view of `line`, any other is read into `copy`, which the result then views.
std::string_view ScannedCsvField(std::string_view line, const std::uint32_t* starts,
                                 const CsvLineScan& scan, int column, std::string& copy);

// Field `index` (from 0), unquoted, into `field`; returns its length plus 1, or -1 with an
// empty field when the line is malformed up to it or has too few fields.
// The line ends at NUL or CR LF; a lone CR or LF is data.
int GetCsvField(std::string_view line, int index, std::string& field);

// As GetCsvField for the field whose first byte starts `rest`.
int CopyCsvField(std::string_view rest, std::string& field);

// As CopyCsvField, without copying a field that has no quotes: `field` is then a view of
// `rest`; a quoted field is unquoted into `unquoted`, which `field` then views.
int ReadCsvField(std::string_view rest, std::string& unquoted, std::string_view& field);
