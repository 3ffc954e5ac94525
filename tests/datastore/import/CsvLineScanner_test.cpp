#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datastore/helpers/csv_reader.h"
#include "datastore/import/CsvLineScanner.h"
#include "datastore/store/CJobError.h"

namespace {

using namespace std::string_literals;

constexpr int kStarts = 8;

struct ExpectedLine {
  std::string text;
  int code;
};

// Lines read one after another from one stretch must come out whole and split exactly as the
// CSV reader splits each line alone, with the faults the import refuses: a NUL byte or bad
// quoting, and a CR without its LF.
TEST(CsvLineScanner, ReadsEachLineAsTheCsvReaderDoes) {
  const std::string x63(63, 'x');
  const std::string x64(64, 'x');
  // Line ends, commas, CRs and quotes on either side of a 64-byte step, and a line across
  // several steps.
  const std::vector<ExpectedLine> lines = {
      {x63 + ",b,c\r\n", 0},
      {x64 + ",b," + x64 + ",d\r\n", 0},
      {x63 + "\r\n", 0},
      {"a,b,c,d,e,f,g,h,i,j\r\n", 0},  // more fields than starts noted
      {x64 + x64 + x63 + ",tail\n", 0},
      {"\n", 0},
      {"\r\n", 0},
      {"a,,\r\n", 0},
      {"\"q,1\",\"say \"\"hi\"\"\",plain\r\n", 0},
      {"\"" + x63 + "\",\"" + x64 + "\"\"\",after\r\n", 0},
      {"a," + x63 + "\rcr,b\r\n", JOBERR_CSV_FIELDS},
      {"a,b\r\r\n", JOBERR_CSV_FIELDS},
      {"nul\0byte,b\r\n"s, JOBERR_CSV_FORMAT},
      {"\"quoted nul\0\",b\r\n"s, JOBERR_CSV_FORMAT},
      {"ok,bad\"quote,later\r\n", JOBERR_CSV_FORMAT},
      {"\"closed\"x,after\r\n", JOBERR_CSV_FORMAT},
      {"\"never closed,x\r\n", JOBERR_CSV_FORMAT},
      {"\"cr\r\",x\r\n", JOBERR_CSV_FORMAT},
      {x63 + ",last line without its end", 0},
  };
  std::string contents = "before the stretch\n";
  const std::size_t from = contents.size();
  for (const ExpectedLine& line : lines) {
    contents += line.text;
  }
  const std::size_t end = contents.size();
  contents += "after the stretch\n";

  CsvLineScanner scanner(contents, from, end);
  for (const ExpectedLine& expected : lines) {
    SCOPED_TRACE(expected.text.substr(0, 80));
    ASSERT_FALSE(scanner.AtEnd());
    std::string_view line;
    std::uint32_t starts[kStarts] = {};
    CsvLineScan scan;
    EXPECT_EQ(scanner.Next(line, starts, kStarts, scan), expected.code);
    EXPECT_EQ(std::string(line), expected.text);
    if (expected.code == 0) {
      std::uint32_t readerStarts[kStarts] = {};
      const CsvLineScan reader = ScanCsvLine(line, readerStarts, kStarts);
      EXPECT_EQ(scan.count, reader.count);
      EXPECT_EQ(scan.end, reader.end);
      for (int field = 0; field < std::min(scan.count, kStarts); ++field) {
        EXPECT_EQ(starts[field], readerStarts[field]) << "field " << field;
      }
    }
  }
  EXPECT_TRUE(scanner.AtEnd());
  EXPECT_EQ(scanner.Position(), end);
}

TEST(CsvLineScanner, GivesTheFieldsOfAPlainLine) {
  const std::string contents = "E01,2,\x83\x67\x83\x8b\x83\x47\x83\x93,195\r\nnext";
  CsvLineScanner scanner(contents, 0, contents.size());
  std::string_view line;
  std::uint32_t starts[kStarts] = {};
  CsvLineScan scan;
  ASSERT_EQ(scanner.Next(line, starts, kStarts, scan), 0);
  EXPECT_EQ(std::string(line), "E01,2,\x83\x67\x83\x8b\x83\x47\x83\x93,195\r\n");
  EXPECT_EQ(scan.count, 4);
  EXPECT_EQ(scan.end, line.size() - 2);
  std::string copy;
  const std::vector<std::string> fields = {"E01", "2", "\x83\x67\x83\x8b\x83\x47\x83\x93", "195"};
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(std::string(ScannedCsvField(line, starts, scan, column, copy)), fields[column]);
  }
  ASSERT_EQ(scanner.Next(line, starts, kStarts, scan), 0);
  EXPECT_EQ(std::string(line), "next");
  EXPECT_TRUE(scanner.AtEnd());
}

}  // namespace
