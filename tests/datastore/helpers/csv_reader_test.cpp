#include "datastore/helpers/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct FieldCase {
  std::string_view line;
  int index;
  std::string_view field;
  int result;
};

TEST(CsvReader, CountsFieldsAndRejectsMalformedLines) {
  const struct {
    std::string_view line;
    int count;
  } cases[] = {
      {"a,b,c\r\n", 3},
      {"\"x,\"\"y\"\"\"\r\n", 1},
      {"", 1},
      {"\r\n", 1},
      {",", 2},
      {"a,b,", 3},
      {"a,b\n", 2},
      {"a\rb,c", 1},                          // CR ends the line for counting
      {"\"a\rb\",c", -1},                      // also inside quotes
      {std::string_view("a\0,b", 4), 1},      // so does a NUL
      {"\"a\",\"b\"", 2},
      {"大気,\"水域,土壌\",埋立", 3},          // double-byte text passes unchanged
      {"ab\"c,d", -1},                        // quote inside an unquoted field
      {"\"abc,d", -1},                        // quote never closed
      {"\"abc\r\n", -1},
      {"\"ab\"x,c", -1},                      // letter after the closing quote
  };
  for (const auto& test : cases) {
    EXPECT_EQ(CountCsvFields(test.line), test.count) << test.line;
  }
}

TEST(CsvReader, GetsFieldsUnquotedWithTheirResult) {
  const FieldCase cases[] = {
      {"a,b,c\r\n", 2, "c", 2},
      {"a,b,c\r\n", 0, "a", 2},
      {"\"x,\"\"y\"\"\"\r\n", 0, "x,\"y\"", 6},
      {"", 0, "", 1},
      {"", 4, "", 1},                // an empty line yields an empty field for any index
      {"\r\n", 2, "", 1},
      {",", 1, "", 1},
      {"a,b,", 2, "", 1},            // trailing comma: empty last field
      {"a,b\n", 1, "b\n", 3},        // a lone LF is data
      {"a\rb,c", 0, "a\rb", 4},      // so is a lone CR
      {"a\rb,c", 1, "c", 2},
      {"a\rb\r\n", 0, "a\rb", 4},           // a lone CR before the line's end
      {"\"a\rb\n\"\"c\",d", 0, "a\rb\n\"c", 7},  // quoted: lone CR, LF, a doubled quote
      {"\"a\rb\",\"c\r\"\"\",d\r\n", 2, "d", 2},  // ... and skipped over
      {"\"ab\"x,c", 0, "ab", 3},     // what follows a closing quote is not checked
      {"大気,\"水域,土壌\"", 1, "水域,土壌", 10},
      {"a,b,c", 5, "", -1},          // beyond the last field
      {"a,b", 2, "", -1},
      {"a,b\r\n", 2, "", -1},
      {"\"a\",\"b\"", 2, "", -1},    // beyond a quoted last field
      {"ab\"c,d", 0, "", -1},        // quote inside an unquoted field
      {"ab\"c,d", 1, "", -1},        // ... and in a field being skipped
      {"\"abc,d", 0, "", -1},        // quote never closed
      {"\"abc,d", 1, "", -1},
      {std::string_view("a\0,b", 4), 1, "", -1},
  };
  for (const auto& test : cases) {
    std::string field = "left over";
    EXPECT_EQ(GetCsvField(test.line, test.index, field), test.result)
        << test.line << " #" << test.index;
    EXPECT_EQ(field, test.field) << test.line << " #" << test.index;
  }
}

TEST(CsvReader, CopiesTheFieldThatStartsAPosition) {
  const FieldCase cases[] = {
      {"abc,def", 0, "abc", 4},
      {"\"q\"\"\"rest", 0, "q\"", 3},
      {"abc\r\ndef", 0, "abc", 4},
      {"ab\"c", 0, "", -1},
      {"\"ab\r\n\"", 0, "", -1},
      {"\"ab\rc\",d", 0, "ab\rc", 5},
  };
  for (const auto& test : cases) {
    std::string field = "left over";
    EXPECT_EQ(CopyCsvField(test.line, field), test.result) << test.line;
    EXPECT_EQ(field, test.field) << test.line;
  }
}

}  // namespace
