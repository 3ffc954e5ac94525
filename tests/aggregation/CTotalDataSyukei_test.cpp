// The aggregation result: shares, sort, top N and the text lines of its areas.
#include <gtest/gtest.h>

#include "aggregation/CTotalDataSyukeiExhaust.h"
#include "aggregation_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"

using namespace aggregation_test;

namespace {

using Record = CTotalDataSyukei::Record;

class TotalDataSyukeiTest : public AggregatedStoreTest {
 protected:
  static std::vector<Record> AreaRecords(const CTotalDataSyukei& result, int area) {
    std::vector<Record> records;
    result.AddAreaRecords(area, result.GetAreaName(result.GetAreaRecord(area)), records);
    return records;
  }
};

}  // namespace

TEST_F(TotalDataSyukeiTest, ShareLineOfAnArea) {
  struct ShareCase {
    std::initializer_list<double> amounts;
    Record shares;
  };
  const ShareCase cases[] = {
      // Shares rounded at two decimals, the release share their sum (99.99), each line
      // rounded half up at one decimal.
      {{1, 1, 1, 0, 0, 0},
       {"割合", "", "33.3", "33.3", "33.3", "0.0", "100.0", "0.0", "0.0", "0.0", "100.0"}},
      // Nothing released or transferred.
      {{0, 0, 0, 0, 0, 0},
       {"割合", "", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "100.0"}},
      // The transfer share 0.02 + 0.13 rounds half up to 0.2.
      {{9985, 0, 0, 0, 2, 13},
       {"割合", "", "99.9", "0.0", "0.0", "0.0", "99.9", "0.0", "0.1", "0.2", "100.0"}},
  };
  CTotalDataSyukei& result = Aggregate(SYUKEI_EXHAUST, AREA_PREFECTURE);
  for (const ShareCase& test : cases) {
    CSyukeiCell& cell = result.Cell(0, 2);
    SetAmounts(cell, test.amounts);
    result.CalcTotals();
    const std::vector<Record> records = AreaRecords(result, 2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], test.shares);
  }
}

TEST_F(TotalDataSyukeiTest, SortMovesEachAreaWithItsNameAndShares) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_EXHAUST, AREA_PREFECTURE);
  // 北海道 21.5005, 東京都 9985.45, 大阪府 0 in 大気.
  result.Sort(SYUKEI_EXHAUST, -1, COLUMN_AIR);
  EXPECT_EQ(result.GetAreaName(result.GetAreaRecord(0)), "東京都");
  EXPECT_EQ(result.GetAreaName(result.GetAreaRecord(2)), "大阪府");
  const std::vector<Record> tokyo = AreaRecords(result, 0);
  // 大気 9985.45 -> 9985.5 -> 9986.
  EXPECT_EQ(tokyo[0], (Record{"東京都", "1", "9986", "0", "0", "0", "9986", "2", "13", "15",
                              "10001"}));
  EXPECT_EQ(tokyo[1][2], "99.9");
  EXPECT_EQ(AreaRecords(result, 1)[0][0], "北海道");
}

TEST_F(TotalDataSyukeiTest, SortOrdersByKeyWithTiesInAscendingCode) {
  struct SortCase {
    int direction;
    int key;
    std::vector<int> records;  // industry records in the resulting cell order
  };
  // Industries 0500 (count 2, 大気 8), 1200 (count 1, 大気 9985.45), 2000 (count 2, 大気
  // 13.5005); the unit flag is 0 everywhere.
  const SortCase cases[] = {
      {-1, SORT_CODE, {2, 1, 0}},         {1, SORT_CODE, {0, 1, 2}},
      {-1, COLUMN_AIR, {1, 2, 0}},        {1, COLUMN_AIR, {0, 2, 1}},
      {-1, SORT_NOTICE_COUNT, {0, 2, 1}}, {1, SORT_NOTICE_COUNT, {1, 0, 2}},
      {-1, SORT_UNIT_FLAG, {0, 1, 2}},
  };
  CTotalDataSyukei& result = Aggregate(SYUKEI_INDUSTRY, AREA_NATION);
  for (const SortCase& test : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << test.direction << " key " << test.key);
    result.Sort(SYUKEI_INDUSTRY, test.direction, test.key);
    std::vector<int> records;
    for (int col = 0; col < result.GetCols(); ++col) {
      records.push_back(result.Cell(0, col).nMasterRecord);
    }
    EXPECT_EQ(records, test.records);
  }
}

TEST_F(TotalDataSyukeiTest, ItemLinesShowTheTopNAndTheirTotalOnly) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_INDUSTRY, AREA_NATION);
  result.Sort(SYUKEI_INDUSTRY, -1, COLUMN_AIR);
  result.m_nDisplayCount = 2;
  std::vector<Record> records = AreaRecords(result, 0);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], (Record{"1200 食料品製造業", "1", "9986", "0", "0", "0", "9986", "2",
                                "13", "15", "10001"}));
  EXPECT_EQ(records[1][0], "2000 化学工業");
  // The unrounded values of the two lines summed: 大気 9985.45 + 13.5005.
  EXPECT_EQ(records[2], (Record{"合計", "3", "9999", "0", "0", "0", "9999", "4", "18", "22",
                                "10021"}));

  // Columns switched off leave no field; no items leave the 合計 line alone.
  for (int& column : result.m_bColumns) {
    column = 0;
  }
  result.m_bColumns[COLUMN_WATER] = 1;
  result.m_nDisplayCount = 0;
  records = AreaRecords(result, 0);
  EXPECT_EQ(records, (std::vector<Record>{{"合計", "0"}}));
  Record header;
  result.GetHeaderRecord(header);
  EXPECT_EQ(header, (Record{"", "水域"}));
}

TEST_F(TotalDataSyukeiTest, SubstanceTotalsTakeMgTeqAsKilogramsOnlyBesideKilograms) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_NATION);
  // Dioxins first, then substance 1 (13.5 kg).
  result.Sort(SYUKEI_MATTER, -1, SORT_UNIT_FLAG);
  result.m_nDisplayCount = 2;
  std::vector<Record> records = AreaRecords(result, 0);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0][0], "167(  -) ダイオキシン類");
  EXPECT_EQ(records[0][2], "500");
  // 500 mg-TEQ add 0.0005 kg to 13.5 kg.
  EXPECT_EQ(records[2][2], "14");

  // Only the dioxins: the table is in mg-TEQ, so is its 合計.
  Choose(m_store.GetSyukeiItem().m_mstChem, {166});
  CTotalDataSyukei& dioxins = Aggregate(SYUKEI_MATTER, AREA_NATION);
  ASSERT_EQ(dioxins.m_strUnit, "(mg-TEQ)");
  records = AreaRecords(dioxins, 0);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1][2], "500");
}

TEST_F(TotalDataSyukeiTest, AmountsRoundHalfAwayFromZeroAtBothSteps) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_NATION);
  // Substance 3: 大気 0.45 + 7 = 7.45 -> 7.5 -> 8, and 水域 0.44 -> 0.4 -> 0.
  result.m_nDisplayCount = 3;
  const std::vector<Record> records = AreaRecords(result, 0);
  EXPECT_EQ(records[2][0], "  3(  -) 物質3");
  EXPECT_EQ(records[2][2], "8");
  EXPECT_EQ(records[2][3], "0");
}

TEST_F(TotalDataSyukeiTest, CreateDiscardsThePreviousGrid) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_PREFECTURE);
  result.Cell(0, 0).nNoticeCount = 99;
  result.Create(1, 2);
  EXPECT_EQ(result.GetRows(), 1);
  EXPECT_EQ(result.GetCols(), 2);
  EXPECT_EQ(result.Cell(0, 0).nNoticeCount, 0);
  EXPECT_EQ(result.Cell(0, 1).nMasterRecord, 1);
  EXPECT_EQ(result.m_strTitle, "都道府県別 物質別 排出・移動量合計");
  EXPECT_EQ(result.m_nYear, 2023);
}
