#pragma once
// The program's only CSV field reader. A line is cp932 bytes; its end (or a NUL) ends it.
// Fields are separated by commas; a quoted field keeps commas and doubles its quotes.
// Lines are read in place (a view into a mapped file or a string): nothing is copied but
// the field asked for.
#include <string>
#include <string_view>

// Number of fields of the line, or -1 when it is malformed. The line ends at NUL, LF or CR.
int CountCsvFields(std::string_view line);

// Field `index` (from 0), unquoted, into `field`; returns its length plus 1, or -1 with an
// empty field when the line is malformed up to it or has too few fields.
// The line ends at NUL or CR LF; a lone CR or LF is data.
int GetCsvField(std::string_view line, int index, std::string& field);

// As GetCsvField for the field whose first byte starts `rest`.
int CopyCsvField(std::string_view rest, std::string& field);
