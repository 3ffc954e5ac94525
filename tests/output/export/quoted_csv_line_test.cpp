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

}  // namespace
