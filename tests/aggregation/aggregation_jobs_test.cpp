// The aggregation job on a small imported data set: which rows go into which cells, how
// facilities and lines are counted, units, progress and cancel.
#include <gtest/gtest.h>

#include <cstdio>

#include "aggregation/CTotalDataSyukeiExhaust.h"
#include "aggregation/aggregation_jobs.h"
#include "aggregation_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"

using namespace aggregation_test;

namespace {

class AggregationJobTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(m_store); }
  CSyukeiItem& Item() { return m_store.GetSyukeiItem(); }
  CVelmoraData m_store;
};

// Imports the fixture with `length` bytes at `at` of its file `name` (besshi.csv or
// youshiki.csv) replaced by `text`, the changed file written into `folder`.
void LoadChangedFixture(CVelmoraData& store, const TemporaryFolder& folder, const char* name,
                        std::size_t at, std::size_t length, const std::string& text) {
  std::string changed = ReadFile(DataFolder() / "2023" / name);
  changed.replace(at, length, text);
  std::FILE* file = std::fopen((folder.Path() / name).c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(changed.data(), 1, changed.size(), file);
  std::fclose(file);
  const bool matter = std::string(name) == "besshi.csv";
  LoadFixture(store, matter ? folder.Path() / name : std::filesystem::path(),
              matter ? std::filesystem::path() : folder.Path() / name);
}

}  // namespace

TEST_F(AggregationJobTest, DestinationByPrefectureCountsEachFacilityOnceAndConvertsMgTeq) {
  ASSERT_EQ(RunAggregate(m_store, SYUKEI_EXHAUST, AREA_PREFECTURE), JOB_DONE);
  const CTotalDataSyukei& result = Result(m_store);
  ASSERT_EQ(result.GetRows(), 1);
  ASSERT_EQ(result.GetCols(), 3);  // every prefecture when none is chosen
  const CSyukeiCell& hokkaido = result.Cell(0, 0);
  EXPECT_EQ(hokkaido.nMasterRecord, 0);
  EXPECT_EQ(hokkaido.nNoticeCount, 4);
  // 10 + 3.5 + 1 + 7 kilograms and 500 mg-TEQ of the dioxins as 0.0005 kg.
  EXPECT_DOUBLE_EQ(hokkaido.dAmounts[MEDIUM_AIR], 21.5005);
  EXPECT_DOUBLE_EQ(hokkaido.dReleaseTotal, 23.5005);
  EXPECT_DOUBLE_EQ(hokkaido.dTransferTotal, 7);
  const CSyukeiCell& tokyo = result.Cell(0, 1);
  EXPECT_EQ(tokyo.nNoticeCount, 1);  // one facility with two substance lines
  EXPECT_DOUBLE_EQ(tokyo.dAmounts[MEDIUM_AIR], 9985.45);
  EXPECT_EQ(result.Cell(0, 2).nNoticeCount, 0);
  EXPECT_EQ(result.m_strUnit, "(kg)");
}

TEST_F(AggregationJobTest, WardsCountInTheirOwnCellAndInTheirChosenCityWithWards) {
  // 札幌市 (a city with wards), its ward 中央区 and 函館市 are chosen.
  Choose(Item().m_mstCity, {0, 1, 3});
  ASSERT_EQ(RunAggregate(m_store, SYUKEI_EXHAUST, AREA_CITY), JOB_DONE);
  const CTotalDataSyukei& result = Result(m_store);
  ASSERT_EQ(result.GetCols(), 3);
  // 札幌市: its wards 中央区 (facility 1) and 北区 (facility 2); facility 5, which carries
  // the city's own code, is counted nowhere.
  EXPECT_EQ(result.Cell(0, 0).nNoticeCount, 2);
  EXPECT_DOUBLE_EQ(result.Cell(0, 0).dAmounts[MEDIUM_AIR], 13.5005);
  EXPECT_EQ(result.Cell(0, 1).nNoticeCount, 1);
  EXPECT_DOUBLE_EQ(result.Cell(0, 1).dAmounts[MEDIUM_AIR], 10.0005);
  EXPECT_EQ(result.Cell(0, 2).nNoticeCount, 1);
  EXPECT_DOUBLE_EQ(result.Cell(0, 2).dOverallTotal, 3);
  EXPECT_EQ(m_store.GetProgress(), JOB_PROGRESS_MAX);
}

TEST_F(AggregationJobTest, IndustriesTakeTheMainIndustryOfEachFacility) {
  ASSERT_EQ(RunAggregate(m_store, SYUKEI_INDUSTRY, AREA_NATION), JOB_DONE);
  const CTotalDataSyukei& result = Result(m_store);
  ASSERT_EQ(result.GetRows(), 1);
  ASSERT_EQ(result.GetCols(), 3);
  EXPECT_EQ(result.Cell(0, 0).nNoticeCount, 2);  // 金属鉱業: facilities 3 and 5
  EXPECT_DOUBLE_EQ(result.Cell(0, 0).dAmounts[MEDIUM_AIR], 8);
  EXPECT_EQ(result.Cell(0, 1).nNoticeCount, 1);  // 食料品製造業: facility 4, two lines
  EXPECT_EQ(result.Cell(0, 2).nNoticeCount, 2);  // 化学工業: facilities 1 and 2
  EXPECT_EQ(result.m_strUnit, "(kg)");

  // Chosen industries only, by prefecture: 東京都 alone has 食料品製造業.
  Choose(Item().m_mstIndustry, {1});
  Choose(Item().m_mstPref, {1});
  ASSERT_EQ(RunAggregate(m_store, SYUKEI_INDUSTRY, AREA_PREFECTURE), JOB_DONE);
  ASSERT_EQ(Result(m_store).GetRows(), 1);
  ASSERT_EQ(Result(m_store).GetCols(), 1);
  EXPECT_EQ(Result(m_store).Cell(0, 0).nNoticeCount, 1);
  EXPECT_DOUBLE_EQ(Result(m_store).Cell(0, 0).dAmounts[MEDIUM_WATER], 0.44);
}

TEST_F(AggregationJobTest, SubstancesCountLinesAndKeepMgTeq) {
  Choose(Item().m_mstPref, {0});
  ASSERT_EQ(RunAggregate(m_store, SYUKEI_MATTER, AREA_PREFECTURE), JOB_DONE);
  const CTotalDataSyukei& result = Result(m_store);
  ASSERT_EQ(result.GetRows(), 1);
  ASSERT_EQ(result.GetCols(), 170);  // every substance when none is chosen
  EXPECT_EQ(result.Cell(0, 0).nNoticeCount, 2);  // substance 1 of facilities 1 and 2
  EXPECT_DOUBLE_EQ(result.Cell(0, 0).dAmounts[MEDIUM_AIR], 13.5);
  EXPECT_EQ(result.Cell(0, 2).nNoticeCount, 1);  // substance 3 of facility 5 only
  const CSyukeiCell& dioxins = result.Cell(0, 166);
  EXPECT_EQ(dioxins.nNoticeCount, 1);
  EXPECT_NE(dioxins.nUnitFlag, 0);
  EXPECT_DOUBLE_EQ(dioxins.dAmounts[MEDIUM_AIR], 500);
  EXPECT_EQ(result.m_strUnit, "(kg(ダイオキシン類はmg-TEQ))");
}

TEST_F(AggregationJobTest, SubstanceUnitLabelFollowsTheChoiceAndTheLines) {
  struct LabelCase {
    std::vector<int> chosen;
    const char* label;
  };
  const LabelCase cases[] = {
      {{}, "(kg(ダイオキシン類はmg-TEQ))"},
      {{166}, "(mg-TEQ)"},
      {{0}, "(kg)"},
      {{0, 166}, "(kg(ダイオキシン類はmg-TEQ))"},
  };
  for (const LabelCase& test : cases) {
    SCOPED_TRACE(test.label);
    Item().m_mstChem.ClearSelection();
    for (int record : test.chosen) {
      Item().m_mstChem.SetSelected(record, 1);
    }
    ASSERT_EQ(RunAggregate(m_store, SYUKEI_MATTER, AREA_NATION), JOB_DONE);
    EXPECT_EQ(Result(m_store).m_strUnit, test.label);
  }
}

TEST_F(AggregationJobTest, OnlyListedRowsCountAndAnEmptyListGivesEmptyCells) {
  // The list after a search that kept facility 4's two lines (rows 4 and 5).
  std::vector<CDataListEntry> found(2);
  found[0].m_nRow = 4;
  found[1].m_nRow = 5;
  m_store.ReplaceRowList(found);
  ASSERT_EQ(RunAggregate(m_store, SYUKEI_EXHAUST, AREA_NATION), JOB_DONE);
  EXPECT_EQ(Result(m_store).Cell(0, 0).nNoticeCount, 1);
  EXPECT_DOUBLE_EQ(Result(m_store).Cell(0, 0).dAmounts[MEDIUM_AIR], 9985.45);

  m_store.ReplaceRowList({});
  ASSERT_EQ(RunAggregate(m_store, SYUKEI_MATTER, AREA_PREFECTURE), JOB_DONE);
  EXPECT_EQ(Result(m_store).GetRows(), 3);
  EXPECT_EQ(Result(m_store).GetCols(), 170);
  EXPECT_EQ(Result(m_store).Cell(2, 169).nNoticeCount, 0);
}

TEST_F(AggregationJobTest, CancelEndsIdleAndAKindWithoutWorkerEndsInError) {
  {
    // Holding the store's lock keeps the worker from its first row until the cancel is set.
    std::lock_guard lock(m_store.GetLock());
    Item().m_nKind = SYUKEI_MATTER;
    Item().m_nArea = AREA_CITY;
    Choose(Item().m_mstCity, {1, 2, 3});
    ASSERT_TRUE(StartAggregate(m_store));
    m_store.SetCancel(1);
  }
  EXPECT_FALSE(StartAggregate(m_store)) << "a job is still running";
  while (m_store.GetJobState() == JOB_RUNNING) {
  }
  EXPECT_EQ(m_store.GetJobState(), JOB_IDLE);

  EXPECT_EQ(RunAggregate(m_store, 7, AREA_NATION), JOB_ERROR);
  EXPECT_EQ(RunAggregate(m_store, SYUKEI_INDUSTRY, 5), JOB_ERROR);
}

TEST(AggregationUnitTest, OnlyUnitTwoIsMgTeq) {
  struct UnitCase {
    const char* unit;
    double air;  // of facility 5's line of 7
  };
  const UnitCase cases[] = {{"1", 7}, {"2", 0.000007}, {" 2", 0.000007}, {"3", 7}, {"", 7}};
  const std::string original = ReadFile(DataFolder() / "2023" / "besshi.csv");
  // Facility 5's line is the last: "...,3,1,7,..." (substance 3, unit 1, 大気 7).
  const std::size_t unit = original.rfind(",3,1,7,") + 3;
  for (const UnitCase& test : cases) {
    SCOPED_TRACE(test.unit);
    TemporaryFolder folder;
    CVelmoraData store;
    LoadChangedFixture(store, folder, "besshi.csv", unit, 1, test.unit);
    Choose(store.GetSyukeiItem().m_mstIndustry, {0});  // 金属鉱業: facilities 3 and 5
    ASSERT_EQ(RunAggregate(store, SYUKEI_INDUSTRY, AREA_NATION), JOB_DONE);
    EXPECT_DOUBLE_EQ(Result(store).Cell(0, 0).dAmounts[MEDIUM_AIR], 1 + test.air);
  }
}

// Amounts are decimal numbers: the longest decimal prefix after blanks, else 0. A special value
// or a hexadecimal number of the data counts as 0, never as a number the table would print.
TEST(AggregationAmountTest, AmountsReadAsDecimalNumbers) {
  struct AmountCase {
    const char* text;  // facility 5's 大気, in its line
    double air;
  };
  const AmountCase cases[] = {{"7", 7},    {"nan", 0},     {"INF", 0},     {"-inf", 0},
                              {"0x10", 0}, {"1e3", 1000},  {" 12abc", 12}, {"-.5E1", -5},
                              {"", 0},     {"1.5e", 1.5}};
  const std::string original = ReadFile(DataFolder() / "2023" / "besshi.csv");
  // Facility 5's line is the last: "...,3,1,7,0,..." (substance 3, unit 1, 大気 7).
  const std::size_t air = original.rfind(",3,1,7,") + 5;
  double others = 0;  // the country's 大気 without facility 5's line
  for (const AmountCase& test : cases) {
    SCOPED_TRACE(test.text);
    TemporaryFolder folder;
    CVelmoraData store;
    LoadChangedFixture(store, folder, "besshi.csv", air, 1, test.text);
    ASSERT_EQ(RunAggregate(store, SYUKEI_EXHAUST, AREA_NATION), JOB_DONE);
    const double total = Result(store).Cell(0, 0).dAmounts[MEDIUM_AIR];
    if (&test == cases) {
      others = total - 7;
    }
    EXPECT_DOUBLE_EQ(total, others + test.air);
  }
}

// The import keeps each facility's main industry code as its line has it; a code too long to
// keep, and the code of a line the index moved to afterwards, are read from the line.
TEST(AggregationIndustryCodeTest, FacilitiesCountUnderTheCodeTheirLineHolds) {
  struct CodeCase {
    const char* code;  // facility 3's, in its line
    int metalMining;   // facilities counted under 金属鉱業 (0500)
  };
  const CodeCase cases[] = {{"0500", 2},    {"\"0500\"", 2}, {"0500 ", 1},
                            {"00500", 1}, {"500", 1},        {"", 1}};
  const std::string original = ReadFile(DataFolder() / "2023" / "youshiki.csv");
  const std::size_t facility3 = original.find("00001000000000003,");
  const std::size_t code = original.find(",0500,", facility3) + 1;
  for (const CodeCase& test : cases) {
    SCOPED_TRACE(test.code);
    TemporaryFolder folder;
    CVelmoraData store;
    LoadChangedFixture(store, folder, "youshiki.csv", code, 4, test.code);
    Choose(store.GetSyukeiItem().m_mstIndustry, {0});
    ASSERT_EQ(RunAggregate(store, SYUKEI_INDUSTRY, AREA_NATION), JOB_DONE);
    EXPECT_EQ(Result(store).Cell(0, 0).nNoticeCount, test.metalMining);
  }

  // Facility 3's record pointed at facility 4's line (食料品製造業, 1200).
  CVelmoraData store;
  LoadFixture(store);
  store.SetPlantIndexValue(PLANTIDX_OFFSET, 2, store.GetPlantIndexValue(PLANTIDX_OFFSET, 3));
  Choose(store.GetSyukeiItem().m_mstIndustry, {0});
  ASSERT_EQ(RunAggregate(store, SYUKEI_INDUSTRY, AREA_NATION), JOB_DONE);
  EXPECT_EQ(Result(store).Cell(0, 0).nNoticeCount, 1);
}
