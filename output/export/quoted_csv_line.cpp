#include "output/export/quoted_csv_line.h"

#include <string_view>

void FormatQuotedCsvLine(const std::vector<std::string>& fields, std::string& line) {
  line.clear();
  AppendQuotedCsvLine(fields, line);
}

void AppendQuotedCsvLine(const std::vector<std::string>& fields, std::string& text) {
  for (std::size_t index = 0; index < fields.size(); ++index) {
    text += index == 0 ? "\"" : "\",\"";
    // No trail byte of cp932 is a quote, so a quote is doubled wherever it stands.
    std::string_view rest = fields[index];
    for (std::size_t quote; (quote = rest.find('"')) != std::string_view::npos;) {
      text.append(rest.substr(0, quote + 1));
      text += '"';
      rest.remove_prefix(quote + 1);
    }
    text.append(rest);
  }
  if (!fields.empty()) {
    text += '"';
  }
}
