#include <gtest/gtest.h>

#include <string>

#include "datastore/import/CCsvLineFields.h"
#include "datastore/helpers/csv_reader.h"

namespace {

// Splitting a line once must give every field exactly as the reader gives it one by one.
TEST(CCsvLineFields, GivesEachFieldAsTheCsvReaderDoes) {
  const std::string longField(1500, 'x');
  // Breaks read 64 bytes at a time: fields that end, and CRs and quotes that lie, on either
  // side of a 64-byte step.
  const std::string x63(63, 'x');
  const std::string x64(64, 'x');
  const std::string lines[] = {
      x63 + ",b,c\r\n",
      x64 + ",b," + x64 + ",d\r\n",
      x63 + "\r\n",
      "a," + x63 + "\rcr," + x64 + "\r",
      "\"" + x63 + "\",\"" + x64 + "\"\"\",after\r\n",
      x63 + "\",late\r\n",
      x64 + x64 + x63 + ",tail",
      "a,b,c\r\n",
      "a,,\r\n",
      "\r\n",
      "",
      "\"q,1\",\"say \"\"hi\"\"\",plain\r\n",
      "\"closed\"x,after\r\n",    // text after a closing quote ends the line
      "ok,bad\"quote,later\r\n",  // a quote inside a plain field spoils it and what follows
      "\"never closed,x\r\n",
      "lone\rcr,next\r\n",  // a lone CR is data
      "tab\there,\"\"\r\n",
  };
  for (const bool viewsLine : {false, true}) {
    CCsvLineFields fields(viewsLine);
    for (const std::string& line : lines) {
      SCOPED_TRACE(line.substr(0, 80) + (viewsLine ? " (views)" : " (copies)"));
      fields.Split(line);
      for (int column = 0; column < 6; ++column) {
        std::string expected;
        if (GetCsvField(line, column, expected) < 0) {
          expected.clear();
        }
        EXPECT_EQ(std::string(fields.Field(column)), expected) << "column " << column;
      }
    }
  }
}

// Quoted fields are kept apart from the line; the first ones stay readable while more are
// added behind them, in a split that views the line too.
TEST(CCsvLineFields, KeepsEveryQuotedFieldOfALongLine) {
  std::string line;
  for (int column = 0; column < 40; ++column) {
    line += (column % 3 == 0 ? "\"q" + std::to_string(column) + "\"" : std::to_string(column)) + ",";
  }
  line += "end\r\n";
  for (const bool viewsLine : {false, true}) {
    CCsvLineFields fields(viewsLine);
    fields.Split(line);
    ASSERT_EQ(fields.Count(), 41);
    for (int column = 0; column < 40; ++column) {
      EXPECT_EQ(fields.Field(column),
                (column % 3 == 0 ? "q" : "") + std::to_string(column));
    }
    EXPECT_EQ(fields.Field(40), "end");
  }
}

TEST(CCsvLineFields, CutsALongFieldAtACharacterBoundary) {
  CCsvLineFields fields;
  // 1022 single bytes, then double-byte characters: the 1023-byte cut would split the first.
  std::string line(1022, 'x');
  for (int character = 0; character < 5; ++character) {
    line += "あ";
  }
  fields.Split(line + ",next");
  EXPECT_EQ(fields.Field(0), std::string(1022, 'x'));
  EXPECT_EQ(fields.Field(1), "next");
  fields.Split(std::string(1100, 'y'));
  EXPECT_EQ(fields.Field(0).size(), 1023u);
}

TEST(CCsvLineFields, LeavesFieldsFromTheLimitOnUnread) {
  CCsvLineFields fields;
  fields.Split("a,\"b,c\",d,e\r\n", 2);
  EXPECT_EQ(fields.Field(1), "b,c");
  EXPECT_EQ(fields.Field(2), "");
  fields.Split("x,y\r\n");  // the next line reads whole again
  EXPECT_EQ(fields.Field(1), "y");
}

}  // namespace
