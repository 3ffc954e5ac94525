#pragma once
// What the tests of the printed aggregation tables and graphs share: a view on a page of a
// request, and code tables of any size written on the fly.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "../aggregation_fixture.h"
#include "aggregation/CTotalDataSyukeiIndustry.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "output/printing/ViewPrintState.h"

namespace aggregation_test {

inline constexpr std::array<int, 10> kAllColumns = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// The view printing page `page` of `settings` with the output-column flags `columns`.
ViewPrintState ViewOn(const COutputSettings& settings, int page,
                      const std::array<int, 10>& columns = kAllColumns);

// Loads into `table` a code table of `count` records written to `path`, record i (from 1)
// being `format` filled with i twice ("%02d,県%02d").
void LoadNumberedTable(CSearchTypeMaster& table, const std::filesystem::path& path, int count,
                       const char* format);

// An industry result of the whole country over `count` industries "0001 業種001" ... written
// to `folder`, industry i with i kg in 大気; `item` holds its condition.
void MakeIndustryResult(const std::filesystem::path& folder, int count, CSyukeiItem& item,
                        CTotalDataSyukeiIndustry& result);

// The fixture data set imported, and its aggregations as the main frame runs them.
class FixtureAggregationTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(m_store); }

  CTotalDataSyukei& Aggregate(int kind, int area) {
    EXPECT_EQ(RunAggregate(m_store, kind, area), JOB_DONE);
    return Result(m_store);
  }

  CVelmoraData m_store;
};

}  // namespace aggregation_test
