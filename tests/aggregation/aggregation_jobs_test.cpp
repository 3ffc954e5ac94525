// The aggregation job on a small imported data set: which rows go into which cells, how
// facilities and lines are counted, units, progress and cancel.
#include <gtest/gtest.h>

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
