// The lines of an export's longest file, counted before the job, and whether its files fit on
// xlsx sheets of 1,048,576 rows.
#include "output/export/export_file_lines.h"

#include <gtest/gtest.h>

namespace {

struct Counts {
  int kind;
  int header;
  bool attachmentFiles;  // a basic export that names the attachment and industries files
  int plants;
  int matters;
  int industries;
};

COutputSettings Stored(const Counts& counts, int format) {
  COutputSettings stored;
  stored.m_nKind = counts.kind;
  stored.m_nFormat = format;
  stored.m_bHeader = counts.header;
  stored.m_szPath[0] = "first";
  if (counts.attachmentFiles) {
    stored.m_szPath = {"main", "attachment", "industries"};
  }
  stored.m_nPlantCount = counts.plants;
  stored.m_nMatterCount = counts.matters;
  stored.m_nIndustryCount = counts.industries;
  return stored;
}

TEST(ExportFileLinesTest, TheLongestFileOfTheExportCountsWithItsHeader) {
  struct Case {
    Counts counts;
    std::int64_t lines;
  };
  const Case cases[] = {
      {{OUTPUT_MERGED, 1, false, 2000000, 1048575, 2000000}, 1048576},
      {{OUTPUT_STATISTICS, 0, false, 0, 1048577, 0}, 1048577},
      {{OUTPUT_MERGED, 1, false, 0, 1068644, 0}, 1068645},
      // The basic files: the longest of the three, or the main sheet alone.
      {{OUTPUT_BASIC, 1, true, 100, 1048576, 5}, 1048577},
      {{OUTPUT_BASIC, 0, true, 100, 5, 1048577}, 1048577},
      {{OUTPUT_BASIC, 1, true, 1048575, 5, 5}, 1048576},
      {{OUTPUT_BASIC, 1, false, 100, 2000000, 2000000}, 101},
      // Counts near the largest int do not wrap.
      {{OUTPUT_MERGED, 1, false, 0, 2147483647, 0}, 2147483648LL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.counts.kind << " lines " << c.lines);
    EXPECT_EQ(LongestFileLines(Stored(c.counts, OUTPUT_FORMAT_XLSX)), c.lines);
    EXPECT_EQ(FitsXlsxSheets(Stored(c.counts, OUTPUT_FORMAT_XLSX)), c.lines <= 1048576);
    EXPECT_TRUE(FitsXlsxSheets(Stored(c.counts, OUTPUT_FORMAT_TEXT)));
  }
}

}  // namespace
