// The row limit of the export command: merged and statistics files of 65536 lines or more are
// asked about (text) or refused (xlsx); basic files are refused only as xlsx files of more
// lines than a sheet holds.
#include "shell/app/ExportRowLimit.h"

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace {

// Only kind, format and the merged-file line count are set; every other field keeps its default
// value.
COutputSettings Stored(int kind, int format, int matterCount) {
  COutputSettings stored;
  stored.m_nKind = kind;
  stored.m_nFormat = format;
  stored.m_nMatterCount = matterCount;
  // Counts of the other files never count for the limit.
  stored.m_nPlantCount = 100000;
  stored.m_nIndustryCount = 100000;
  return stored;
}

TEST(ExportRowLimitTest, OnlyMergedAndStatisticsFilesOfTooManyLinesAreStopped) {
  struct Case {
    int kind;
    int format;
    int matterCount;
    ExportRowLimit::EVerdict verdict;
  };
  // The limit starts at 65536: 65535 lines fit, while 65536 asks as text and refuses as xlsx. A
  // basic file of 70000 lines fits in either format.
  const Case cases[] = {
      {OUTPUT_MERGED, OUTPUT_FORMAT_TEXT, 65535, ExportRowLimit::ROWS_FIT},
      {OUTPUT_MERGED, OUTPUT_FORMAT_TEXT, 65536, ExportRowLimit::ROWS_ASK},
      {OUTPUT_STATISTICS, OUTPUT_FORMAT_TEXT, 70000, ExportRowLimit::ROWS_ASK},
      {OUTPUT_MERGED, OUTPUT_FORMAT_XLSX, 65535, ExportRowLimit::ROWS_FIT},
      {OUTPUT_MERGED, OUTPUT_FORMAT_XLSX, 65536, ExportRowLimit::ROWS_REFUSED},
      {OUTPUT_STATISTICS, OUTPUT_FORMAT_XLSX, 65536, ExportRowLimit::ROWS_REFUSED},
      {OUTPUT_BASIC, OUTPUT_FORMAT_TEXT, 70000, ExportRowLimit::ROWS_FIT},
      {OUTPUT_BASIC, OUTPUT_FORMAT_XLSX, 70000, ExportRowLimit::ROWS_FIT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " format " << c.format << " lines "
                                      << c.matterCount);
    EXPECT_EQ(ExportRowLimit::Check(Stored(c.kind, c.format, c.matterCount)), c.verdict);
  }
}

TEST(ExportRowLimitTest, TheQuestionNamesTheOutputFileAndTheRefusalStops) {
  COutputSettings stored = Stored(OUTPUT_STATISTICS, OUTPUT_FORMAT_TEXT, 65536);
  // The first path is the one whose name the question prints after ファイル名, converted from cp932.
  stored.m_szPath[0] = platform::PathFromCp932("/out/統計.txt");
  // The question is turned into a box by JobErrorMessage::For, and its expected text equals the
  // JOBERR_TOO_MANY_ROWS message in the job error tests.
  const JobErrorMessage question = JobErrorMessage::For(ExportRowLimit::Question(stored));
  EXPECT_EQ(question.caption, "VIZI ぽるもん 警告");
  EXPECT_EQ(question.buttons, platform::MessageButtons::OkCancel);
  EXPECT_EQ(question.text,
            "出力レコード数が 65536行以上になります。\r\n"
            "65536行以上のファイルは表計算ソフトウェアなどで扱えない場合があります。\r\n"
            "出力しますか？\r\n\r\nファイル名：/out/統計.txt");

  // The refusal needs no settings and carries no file line; its text ends with the blank line.
  const JobErrorMessage refusal = ExportRowLimit::Refusal();
  EXPECT_EQ(refusal.caption, "VIZI ぽるもん エラー");
  EXPECT_EQ(refusal.icon, platform::MessageIcon::Warning);
  EXPECT_EQ(refusal.buttons, platform::MessageButtons::Ok);
  EXPECT_EQ(refusal.text,
            "出力レコード数が 65536行以上になります。\r\n"
            "65536行以上のデータはMicrosoft Excelでは扱えません。\r\n"
            "出力を中止します。\r\n\r\n");
}

TEST(ExportRowLimitTest, BasicXlsxFilesPastASheetAreRefusedNamingTheSheetsLimit) {
  COutputSettings stored = Stored(OUTPUT_BASIC, OUTPUT_FORMAT_XLSX, 1048576);
  stored.m_szPath = {"main.xlsx", "attachment.xlsx", "industries.xlsx"};
  // 1048576 data lines plus a header line would need 1048577 rows, one more than a sheet holds, so
  // the result is PAST_SHEET.
  stored.m_bHeader = 1;
  EXPECT_EQ(ExportRowLimit::Check(stored), ExportRowLimit::ROWS_PAST_SHEET);
  stored.m_bHeader = 0;
  // Without the header the same 1048576 lines exactly fill a sheet and fit.
  EXPECT_EQ(ExportRowLimit::Check(stored), ExportRowLimit::ROWS_FIT);
  stored.m_nFormat = OUTPUT_FORMAT_TEXT;
  stored.m_nMatterCount = 2000000;
  // As text, even 2000000 basic lines never meet the sheet limit.
  EXPECT_EQ(ExportRowLimit::Check(stored), ExportRowLimit::ROWS_FIT);

  // The same box as the other refusal, with the limit of a sheet.
  const JobErrorMessage refusal = ExportRowLimit::SheetRefusal();
  // The caption is the same as the one of the 65536-line refusal; only the text names the sheet's
  // limit.
  EXPECT_EQ(refusal.caption, ExportRowLimit::Refusal().caption);
  EXPECT_EQ(refusal.buttons, platform::MessageButtons::Ok);
  EXPECT_EQ(refusal.text,
            "出力レコード数が 1048576行を超えます。\r\n"
            "xlsx形式のシートには1048576行までしか出力できません。\r\n"
            "出力を中止します。\r\n\r\n");
}

}  // namespace
