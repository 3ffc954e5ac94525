// The CSV files and xlsx workbooks of an aggregation result, byte for byte, the packages of
// the workbooks, and what a failed output leaves.
#include <gtest/gtest.h>

#include "../xlsx_package.h"
#include "aggregation_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/paths.h"

using namespace aggregation_test;
namespace fs = std::filesystem;

namespace {

// Every expected file name below begins with this stamp, since it is the one passed to each write.
constexpr const char* kStamp = "20240102030405";

// Each test starts from the fixture store loaded in SetUp and writes into its own temporary
// folder, which Write reads back whole.
class AggregationFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(m_store); }

  // The aggregation conditions of the store; the tests pick which records of its masters are
  // aggregated with Choose, e.g. prefectures {0, 1} give 北海道 and 東京都.
  CSyukeiItem& Item() { return m_store.GetSyukeiItem(); }

  // A result of the kind at the level with only `columns` switched on.
  CTotalDataSyukei& Aggregate(int kind, int area, std::initializer_list<int> columns) {
    // An EXPECT, not an ASSERT: a failed run is reported, but the test goes on with whatever
    // Result then holds.
    EXPECT_EQ(RunAggregate(m_store, kind, area), JOB_DONE);
    CTotalDataSyukei& result = Result(m_store);
    // Every column is cleared first, so only the listed ones reach the files; an empty list leaves
    // the label column alone.
    for (int& column : result.m_bColumns) {
      column = 0;
    }
    for (int column : columns) {
      result.m_bColumns[column] = 1;
    }
    return result;
  }

  // Writes the result's files; the names and contents of what the folder then holds.
  std::vector<std::pair<std::string, std::string>> Write(const CTotalDataSyukei& result) {
    // On failure WriteFiles fills `failed` with the path it could not write, streamed into the
    // message so the failure names it.
    fs::path failed;
    EXPECT_TRUE(result.WriteFiles(m_folder.Path(), kStamp, failed)) << failed;
    std::vector<std::pair<std::string, std::string>> files;
    // FileNames gives CP932 names, turned back into paths to open them; the expected vectors rely
    // on the order it returns.
    for (const std::string& name : FileNames(m_folder.Path())) {
      files.emplace_back(name, ReadFile(m_folder.Path() / platform::PathFromCp932(name)));
    }
    return files;
  }

  using Files = std::vector<std::pair<std::string, std::string>>;

  // Write reads everything in the folder, so it is removed and recreated before the next output is
  // compared.
  void EmptyFolder() {
    fs::remove_all(m_folder.Path());
    fs::create_directories(m_folder.Path());
  }

  CVelmoraData m_store;
  TemporaryFolder m_folder;
};

}  // namespace

TEST_F(AggregationFilesTest, DestinationCsvPerAreaAndInOneFile) {
  CTotalDataSyukei& nation =
      Aggregate(SYUKEI_EXHAUST, AREA_NATION, {COLUMN_NOTICE_COUNT, COLUMN_OVERALL_TOTAL});
  EXPECT_EQ(Write(nation), (Files{{"20240102030405_2023年度_排出量別集計__全国(全データ).csv",
                                   "\"\",\"届出数\",\"排出・移動量合計\"\r\n"
                                   "\"全国(全データ)\",\"5\",\"10031\"\r\n"
                                   "\"割合\",\"\",\"100.0\"\r\n"}}));
  EmptyFolder();

  // With m_bOneFile the areas go into one file named 都道府県別, each opened by its name line and
  // closed by an empty line.
  Choose(Item().m_mstPref, {0, 1});
  CTotalDataSyukei& prefectures =
      Aggregate(SYUKEI_EXHAUST, AREA_PREFECTURE, {COLUMN_NOTICE_COUNT, COLUMN_OVERALL_TOTAL});
  prefectures.m_bOneFile = 1;
  EXPECT_EQ(Write(prefectures), (Files{{"20240102030405_2023年度_排出量別集計_都道府県別.csv",
                                        "北海道\r\n"
                                        "\"\",\"届出数\",\"排出・移動量合計\"\r\n"
                                        "\"北海道\",\"4\",\"31\"\r\n"
                                        "\"割合\",\"\",\"100.0\"\r\n"
                                        "\r\n"
                                        "東京都\r\n"
                                        "\"\",\"届出数\",\"排出・移動量合計\"\r\n"
                                        "\"東京都\",\"1\",\"10001\"\r\n"
                                        "\"割合\",\"\",\"100.0\"\r\n"
                                        "\r\n"}}));
}

TEST_F(AggregationFilesTest, IndustryCsvEndsEachAreaWithItsTotalLine) {
  Choose(Item().m_mstPref, {0, 1});
  CTotalDataSyukei& result = Aggregate(SYUKEI_INDUSTRY, AREA_PREFECTURE, {COLUMN_AIR});
  // Top 2 per area, one file each, named by the area's code and name; each ends with its 合計 line
  // and no line break.
  result.m_nDisplayCount = 2;
  EXPECT_EQ(Write(result), (Files{{"20240102030405_2023年度_業種別集計_01_北海道.csv",
                                   "\"\",\"大気\"\r\n"
                                   "\"0500 金属鉱業\",\"8\"\r\n"
                                   "\"1200 食料品製造業\",\"0\"\r\n"
                                   "\"合計\",\"8\""},
                                  {"20240102030405_2023年度_業種別集計_13_東京都.csv",
                                   "\"\",\"大気\"\r\n"
                                   "\"0500 金属鉱業\",\"0\"\r\n"
                                   "\"1200 食料品製造業\",\"9986\"\r\n"
                                   "\"合計\",\"9986\""}}));
  EmptyFolder();

  // Top 1 in one file: every line ends in CRLF, and unlike the destination kind no empty line
  // separates the areas. 東京都's 合計 is 0, as only 0500 is shown.
  result.m_nDisplayCount = 1;
  result.m_bOneFile = 1;
  EXPECT_EQ(Write(result), (Files{{"20240102030405_2023年度_業種別集計_都道府県別.csv",
                                   "北海道\r\n"
                                   "\"\",\"大気\"\r\n"
                                   "\"0500 金属鉱業\",\"8\"\r\n"
                                   "\"合計\",\"8\"\r\n"
                                   "東京都\r\n"
                                   "\"\",\"大気\"\r\n"
                                   "\"0500 金属鉱業\",\"0\"\r\n"
                                   "\"合計\",\"0\"\r\n"}}));
}

TEST_F(AggregationFilesTest, SubstanceCsvQuotesNamesAndAddsDioxinsAsKilograms) {
  Choose(Item().m_mstChem, {4, 166});
  CTotalDataSyukei& result =
      Aggregate(SYUKEI_MATTER, AREA_NATION, {COLUMN_NOTICE_COUNT, COLUMN_AIR});
  // Dioxins are in mg-TEQ: 500 mg-TEQ add 0.0005 kg to a kilogram 大気 total of 0, so 合計 still shows
  // 0 while its notice count is 1.
  result.m_bOneFile = 1;
  // The whole country opens with an empty area line; the quotes of a name are doubled.
  EXPECT_EQ(Write(result), (Files{{"20240102030405_2023年度_物質別集計_全国(全データ).csv",
                                   "\r\n"
                                   "\"\",\"届出数\",\"大気\"\r\n"
                                   "\"  5(  -) 名前に\"\"引用符\"\"を含む物質\",\"0\",\"0\"\r\n"
                                   "\"167(  -) ダイオキシン類\",\"1\",\"500\"\r\n"
                                   "\"合計\",\"1\",\"0\"\r\n"}}));
}

TEST_F(AggregationFilesTest, NoColumnsLeaveTheLabelsAlone) {
  Choose(Item().m_mstChem, {0});
  // Without columns the header is only the empty label field, and the file ends with 合計 and no
  // line break.
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_NATION, {});
  EXPECT_EQ(Write(result), (Files{{"20240102030405_2023年度_物質別集計__全国(全データ).csv",
                                   "\"\"\r\n"
                                   "\"  1(  -) 物質1\"\r\n"
                                   "\"合計\""}}));
}

TEST_F(AggregationFilesTest, SlashInAnAreaNameDoesNotNameAFolder) {
  // City record 6 is named 北/南町: the file name takes 北_南町, the CSV line keeps the slash.
  Choose(Item().m_mstCity, {6});
  const CTotalDataSyukei& result = Aggregate(SYUKEI_EXHAUST, AREA_CITY, {COLUMN_NOTICE_COUNT});
  const Files files = Write(result);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].first, "20240102030405_2023年度_排出量別集計_27999_北_南町.csv");
  EXPECT_EQ(files[0].second, "\"\",\"届出数\"\r\n\"北/南町\",\"0\"\r\n\"割合\",\"\"\r\n");
}

TEST_F(AggregationFilesTest, WorkbooksHoldTheSameLinesAsCells) {
  Choose(Item().m_mstPref, {0, 1});
  CTotalDataSyukei& result =
      Aggregate(SYUKEI_EXHAUST, AREA_PREFECTURE,
                {COLUMN_NOTICE_COUNT, COLUMN_SEWAGE, COLUMN_WASTE, COLUMN_TRANSFER_TOTAL});
  // The transfer share 0.02 + 0.13 is 0.2 in the workbook as in the CSV file.
  CSyukeiCell& tokyo = result.Cell(0, 1);
  tokyo.dAmounts[MEDIUM_AIR] = 9985;
  tokyo.dAmounts[MEDIUM_WATER] = 0;
  // CalcTotals must run after the cell is changed, or the totals and shares the files print would
  // still follow the old amounts.
  result.CalcTotals();
  result.m_bOneFile = 1;
  result.m_bExcel = 1;
  fs::path failed;
  ASSERT_TRUE(result.WriteFiles(m_folder.Path(), kStamp, failed));
  ASSERT_EQ(FileNames(m_folder.Path()),
            std::vector<std::string>{"20240102030405_2023年度_排出量別集計_都道府県別.xlsx"});
  // One row per CSV line: the empty line between areas is an empty row, and no row follows the
  // last area's 割合.
  const std::vector<std::vector<std::string>> expected = {
      {"北海道"},
      {"", "届出数", "下水道", "廃棄物", "移動量合計"},
      {"北海道", "4", "2", "5", "7"},
      {"割合", "", "6.6", "16.4", "23.0"},
      {},
      {"東京都"},
      {"", "届出数", "下水道", "廃棄物", "移動量合計"},
      {"東京都", "1", "2", "13", "15"},
      {"割合", "", "0.0", "0.1", "0.2"},
  };
  EXPECT_EQ(
      ReadXlsxCells(m_folder.Path() / platform::PathFromCp932(
                                          "20240102030405_2023年度_排出量別集計_都道府県別.xlsx")),
      expected);

  // The workbook is still in the folder, so Write sees two files; the check reads the first of
  // them as the CSV.
  result.m_bExcel = 0;
  const Files csv = Write(result);
  ASSERT_EQ(csv.size(), 2u);
  EXPECT_NE(csv[0].second.find("\"割合\",\"\",\"0.0\",\"0.1\",\"0.2\"\r\n"), std::string::npos);
}

TEST_F(AggregationFilesTest, PerAreaWorkbooksAreNamedByArea) {
  Choose(Item().m_mstPref, {0, 1});
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_PREFECTURE, {COLUMN_AIR});
  // Top 1 per area: each workbook holds the header, the first substance and its 合計, 13.5 kg shown
  // as 14.
  result.m_nDisplayCount = 1;
  result.m_bExcel = 1;
  fs::path failed;
  ASSERT_TRUE(result.WriteFiles(m_folder.Path(), kStamp, failed));
  EXPECT_EQ(FileNames(m_folder.Path()),
            (std::vector<std::string>{"20240102030405_2023年度_物質別集計_01_北海道.xlsx",
                                      "20240102030405_2023年度_物質別集計_13_東京都.xlsx"}));
  EXPECT_EQ(
      ReadXlsxCells(m_folder.Path() /
                    platform::PathFromCp932("20240102030405_2023年度_物質別集計_01_北海道.xlsx")),
      (std::vector<std::vector<std::string>>{
          {"", "大気"}, {"  1(  -) 物質1", "14"}, {"合計", "14"}}));
}

TEST_F(AggregationFilesTest, AFailedOutputLeavesNoFileAndNamesTheOneThatFailed) {
  const CTotalDataSyukei& result = Aggregate(SYUKEI_EXHAUST, AREA_PREFECTURE, {COLUMN_AIR});
  // The second prefecture's file cannot be created: a folder stands in its place.
  const fs::path blocked = result.GetCsvFileName(m_folder.Path(), kStamp, 1);
  fs::create_directories(blocked);
  fs::path failed;
  // WriteCsv stops at the blocked file and names it in `failed`.
  EXPECT_FALSE(result.WriteCsv(m_folder.Path(), kStamp, failed));
  EXPECT_EQ(failed, blocked);
  // Only the blocking folder remains: the first prefecture's file, written before the failure, is
  // not left behind.
  EXPECT_EQ(FileNames(m_folder.Path()),
            std::vector<std::string>{platform::Cp932FromPath(blocked.filename())});

  // A folder that does not exist fails at the first file, in either format.
  for (int excel : {0, 1}) {
    // `result` refers to this same object, so switching m_bExcel here changes the format of the
    // next WriteFiles.
    Result(m_store).m_bExcel = excel;
    failed.clear();
    EXPECT_FALSE(result.WriteFiles(m_folder.Path() / "missing", kStamp, failed));
    // Only the folder is checked, because the failing file's name differs between the two formats.
    EXPECT_EQ(failed.parent_path(), m_folder.Path() / "missing");
  }
}

// Every kind in one file, and workbooks per area, each written at its own time: each workbook
// is the package the library writes for its cells.
TEST_F(AggregationFilesTest, EveryWorkbookIsTheLibrarysPackageForItsCells) {
  Choose(Item().m_mstPref, {0, 1});
  // Counts the seconds of the clock, so each case writes at a time of its own.
  int second = 0;
  const std::vector<std::pair<int, int>> cases = {
      {SYUKEI_EXHAUST, 1}, {SYUKEI_INDUSTRY, 1}, {SYUKEI_MATTER, 1}, {SYUKEI_EXHAUST, 0}};
  for (const auto& [kind, oneFile] : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << kind << ", one file " << oneFile);
    EmptyFolder();
    CTotalDataSyukei& result = Aggregate(kind, AREA_PREFECTURE,
                                         {COLUMN_NOTICE_COUNT, COLUMN_AIR, COLUMN_WASTE,
                                          COLUMN_TRANSFER_TOTAL, COLUMN_OVERALL_TOTAL});
    result.m_bOneFile = oneFile;
    result.m_bExcel = 1;
    // The file names still come from kStamp; the fixed clock is the time the check compares each
    // package against.
    const platform::LocalTime written{2024, 1, 2, 3, 4, ++second};
    platform::SetClock(written);
    fs::path failed;
    ASSERT_TRUE(result.WriteFiles(m_folder.Path(), kStamp, failed)) << failed;
    const std::vector<std::string> names = FileNames(m_folder.Path());
    // One workbook for the one-file case, else one per chosen prefecture.
    EXPECT_EQ(names.size(), oneFile ? 1u : 2u);
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      EXPECT_EQ(
          XlsxProblemsAgainstLibrary(m_folder.Path() / platform::PathFromCp932(name), written),
          std::vector<std::string>{});
    }
  }
  // Clears the fixed time so later tests see the real clock; an ASSERT that fails inside the loop
  // returns before this line.
  platform::SetClock(std::nullopt);
}
