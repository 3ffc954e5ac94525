#pragma once
// The cells of an xlsx workbook's first sheet as a real reader sees them: Debian's python3
// with python3-openpyxl runs tests/output/data/read_xlsx.py. Each row is converted to cp932,
// without trailing empty cells. Shared by the test modules that write workbooks.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp932.h"

inline std::vector<std::vector<std::string>> ReadXlsxCells(const std::filesystem::path& path) {
  const std::filesystem::path reader =
      std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/output/data/read_xlsx.py";
  const std::string command = "/usr/bin/python3 '" + reader.string() + "' '" + path.string() + "'";
  std::string output;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
      output.append(buffer, count);
    }
    EXPECT_EQ(pclose(pipe), 0) << "the reader could not open " << path;
  }
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> cells(1);
  for (std::size_t position = 0; position < output.size(); ++position) {
    const char byte = output[position];
    if (byte == '\n') {
      for (std::string& cell : cells) {
        cell = platform::Utf8ToCp932(cell);
      }
      while (!cells.empty() && cells.back().empty()) {
        cells.pop_back();
      }
      rows.push_back(std::move(cells));
      cells.assign(1, std::string());
    } else if (byte == '\t') {
      cells.emplace_back();
    } else if (byte == '\\' && position + 1 < output.size()) {
      const char escaped = output[++position];
      cells.back() += escaped == 't'   ? '\t'
                      : escaped == 'r' ? '\r'
                      : escaped == 'n' ? '\n'
                                       : escaped;
    } else {
      cells.back() += byte;
    }
  }
  return rows;
}
