#pragma once
// Lines of a basic file read in place through its mapping. A line runs through its LF, so the
// CR LF stays with it as the CSV reader expects; a last line without LF ends with the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The line that starts at `offset`; empty at or past the end of the contents.
std::string_view LineAt(std::string_view contents, std::int64_t offset);

// A line as its fields are read: without the LF that ends it when no CR comes before it. Such
// an LF ends a line just as CR LF does, while the CSV reader ends a line only at CR LF (or the
// end of the view) and would read a lone LF into the last field.
std::string_view WithoutLoneLineFeed(std::string_view line);

// The number of LF bytes in `text`.
std::size_t CountLineEnds(std::string_view text);

// The 1-based number of the line that starts at `offset`.
int LineNumberAt(std::string_view contents, std::size_t offset);
