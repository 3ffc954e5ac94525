#include "output/export/quoted_csv_line.h"

void FormatQuotedCsvLine(const std::vector<std::string>& fields, std::string& line) {
  line.clear();
  for (std::size_t index = 0; index < fields.size(); ++index) {
    line += index == 0 ? "\"" : "\",\"";
    // No trail byte of cp932 is a quote, so the fields are doubled byte by byte.
    for (const char byte : fields[index]) {
      if (byte == '"') {
        line += '"';
      }
      line += byte;
    }
  }
  if (!fields.empty()) {
    line += '"';
  }
}
