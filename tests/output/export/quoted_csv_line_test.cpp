// The quoted comma form reads back through the program's CSV reader to the same fields,
// whatever quotes, commas and cp932 trail bytes they hold.
#include <gtest/gtest.h>

#include "datastore/helpers/csv_reader.h"
#include "output/export/quoted_csv_line.h"

namespace {

TEST(QuotedCsvLineTest, ReadsBackToTheSameFields) {
  const std::vector<std::string> fields = {"plain", "with,comma", "say \"hi\"", "", "\"",
                                           "ソ\\"};
  std::string line;
  FormatQuotedCsvLine(fields, line);
  EXPECT_EQ(line, "\"plain\",\"with,comma\",\"say \"\"hi\"\"\",\"\",\"\"\"\",\"ソ\\\"");
  ASSERT_EQ(CountCsvFields(line), static_cast<int>(fields.size()));
  for (std::size_t index = 0; index < fields.size(); ++index) {
    std::string field;
    GetCsvField(line, static_cast<int>(index), field);
    EXPECT_EQ(field, fields[index]);
  }
}

// Records appended to a text that holds lines already, with fields long and short, quotes
// at either end and a text that grows past the room first made.
TEST(QuotedCsvLineTest, RecordsAppendedToATextReadBackLineByLine) {
  const std::string longField = "\"" + std::string(40, 'x') + "\"\"ソ表" + std::string(300, 'y') + "\"";
  const std::vector<std::vector<std::string>> records = {
      {longField, "", "short \"q\""}, {"\"", std::string(1000, '"')}, {"one"}};
  std::string text = "kept\r\n";
  {
    QuotedCsvText writer(text);
    for (int repeat = 0; repeat < 50; ++repeat) {
      for (const std::vector<std::string>& record : records) {
        for (const std::string& field : record) {
          writer.Field(field);
        }
        writer.EndRecord(true);
      }
    }
  }
  std::string expected = "kept\r\n";
  for (int repeat = 0; repeat < 50; ++repeat) {
    for (const std::vector<std::string>& record : records) {
      std::string line;
      FormatQuotedCsvLine(record, line);
      expected += line + "\r\n";
    }
  }
  EXPECT_TRUE(text == expected);
  for (const std::vector<std::string>& record : records) {
    std::string line;
    FormatQuotedCsvLine(record, line);
    ASSERT_EQ(CountCsvFields(line), static_cast<int>(record.size()));
    for (std::size_t index = 0; index < record.size(); ++index) {
      std::string field;
      GetCsvField(line, static_cast<int>(index), field);
      EXPECT_EQ(field, record[index]);
    }
  }
}

}  // namespace
