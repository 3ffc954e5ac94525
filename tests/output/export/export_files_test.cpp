// Every export kind, header line on and off, as text and as xlsx, on a small data set of
// each data-year layout (15-column attachment before 2010, 41 columns from 2010, the
// 23-column main sheet from 2023). The text files must equal the expected files byte for
// byte; a real reader must see in each workbook the cells the text file stands for.
#include <gtest/gtest.h>

#include <tuple>

#include "export_fixture.h"

namespace fs = std::filesystem;
using namespace output_test;

namespace {

struct CExpectedFile {
  int pathIndex;
  const char* expected;
};

std::vector<CExpectedFile> FilesOf(int kind) {
  switch (kind) {
    case OUTPUT_BASIC:
      return {{0, "youshiki.txt"}, {1, "besshi.txt"}, {2, "tagyousyu.txt"}};
    case OUTPUT_MERGED:
      return {{0, "tougo.txt"}};
    default:
      return {{0, "tokei.txt"}};
  }
}

std::string WithoutFirstLine(const std::string& text) {
  return text.substr(text.find("\r\n") + 2);
}

using ExportCase = std::tuple<int, int, int, int>;  // year, kind, header, format

class ExportFilesTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportFilesTest, WritesTheExpectedFile) {
  const auto [year, kind, header, format] = GetParam();
  CVelmoraData store;
  LoadFixture(store, year);
  CheckAllRows(store);
  TemporaryFolder folder;
  const char* extension = format == OUTPUT_FORMAT_XLSX ? ".xlsx" : ".txt";

  COutputSettings request;
  request.m_nKind = kind;
  request.m_nSelection = OUTPUT_SELECT_NOTIFICATION;
  request.m_nOrder = OUTPUT_ORDER_KEY;
  request.m_bHeader = header;
  request.m_nFormat = format;
  for (const CExpectedFile& file : FilesOf(kind)) {
    request.m_szPath[file.pathIndex] = folder / (std::string("out") + file.expected + extension);
  }
  ASSERT_EQ(RunExport(store, request), JOB_DONE);

  for (const CExpectedFile& file : FilesOf(kind)) {
    SCOPED_TRACE(file.expected);
    std::string expected = ReadFile(YearFolder(year) / "expected" / file.expected);
    ASSERT_FALSE(expected.empty());
    if (header == 0) {
      expected = WithoutFirstLine(expected);
    }
    const fs::path written = request.m_szPath[file.pathIndex];
    if (format == OUTPUT_FORMAT_TEXT) {
      EXPECT_EQ(ReadFile(written), expected);
    } else {
      EXPECT_EQ(ReadXlsxCells(written), CsvCells(expected));
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<ExportCase>& info) {
  const auto [year, kind, header, format] = info.param;
  static const char* const kKinds[] = {"Basic", "Merged", "Statistics"};
  return std::to_string(year) + kKinds[kind] + (header ? "WithHeader" : "DataOnly") +
         (format == OUTPUT_FORMAT_XLSX ? "Xlsx" : "Text");
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, ExportFilesTest,
    ::testing::Combine(::testing::Values(2009, 2015, 2023),
                       ::testing::Values(OUTPUT_BASIC, OUTPUT_MERGED, OUTPUT_STATISTICS),
                       ::testing::Values(0, 1),
                       ::testing::Values(OUTPUT_FORMAT_TEXT, OUTPUT_FORMAT_XLSX)),
    CaseName);

}  // namespace
