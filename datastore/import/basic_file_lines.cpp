/*
 * Cuts lines out of a file's contents by byte offset and maps an offset back to a line number;
 * each line view points into the contents passed in.
 */
#include "datastore/import/basic_file_lines.h"

#include <algorithm>

std::string_view LineAt(std::string_view contents, std::int64_t offset) {
  if (offset < 0 || static_cast<std::uint64_t>(offset) >= contents.size()) {
    return {};
  }
  const std::string_view line = contents.substr(static_cast<std::size_t>(offset));
  const std::size_t end = line.find('\n');
  return end == std::string_view::npos ? line : line.substr(0, end + 1);
}

std::string_view WithoutLoneLineFeed(std::string_view line) {
  if (line.ends_with('\n') && !line.ends_with("\r\n")) {
    line.remove_suffix(1);
  }
  return line;
}

std::size_t CountLineEnds(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

int LineNumberAt(std::string_view contents, std::size_t offset) {
  return static_cast<int>(CountLineEnds(contents.substr(0, std::min(offset, contents.size())))) +
         1;
}
