#pragma once
// The comma form of a record as the export writes it.
#include <string>
#include <vector>

// The fields, each in double quotes with its own quotes doubled, separated by commas, so that
// the program's CSV reader gives back exactly these fields. No line end is added.
void FormatQuotedCsvLine(const std::vector<std::string>& fields, std::string& line);
// The same line appended to `text`.
void AppendQuotedCsvLine(const std::vector<std::string>& fields, std::string& text);
