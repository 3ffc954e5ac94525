// Which records a checked row brings into an export (or a form print), and the counts the
// main frame reads back for its row limit.
#include <gtest/gtest.h>

#include <functional>

#include "export_fixture.h"
#include "output/export/output_jobs.h"

using namespace output_test;

namespace {

// The 2015 fixture: facility A (plant 0) has rows 0 and 1 and industry lines 0 and 1,
// facility B (plant 1) row 2 and no industry line, facility C (plant 2) row 3 and
// industry line 2. Each row's attachment record has the row's number.
struct MarkCase {
  const char* name;
  int selection;
  std::vector<int> checkedRows;
  std::vector<int> hitRows;
  std::vector<int> plants;
  std::vector<int> industries;
};

std::vector<int> Flagged(int count, const std::function<int(int)>& flag) {
  std::vector<int> flagged;
  for (int index = 0; index < count; ++index) {
    if (flag(index) != 0) {
      flagged.push_back(index);
    }
  }
  return flagged;
}

TEST(ExportMarkingTest, MarksTheRecordsOfTheCheckedRows) {
  const MarkCase cases[] = {
      {"one row of a facility brings its whole notification", OUTPUT_SELECT_NOTIFICATION,
       {1}, {0, 1}, {0}, {0, 1}},
      {"checked rows only: the facility and its industries once", OUTPUT_SELECT_CHECKED,
       {0, 1}, {0, 1}, {0}, {0, 1}},
      {"checked rows only: the other substance stays out", OUTPUT_SELECT_CHECKED,
       {1}, {1}, {0}, {0, 1}},
      {"facilities without and with an industry line", OUTPUT_SELECT_NOTIFICATION,
       {2, 3}, {2, 3}, {1, 2}, {2}},
      {"nothing checked clears the last search's hits", OUTPUT_SELECT_NOTIFICATION,
       {}, {}, {}, {}},
  };
  for (const MarkCase& test : cases) {
    SCOPED_TRACE(test.name);
    CVelmoraData store;
    LoadFixture(store, 2015);
    store.SetRowValue(ROW_HIT, 0, 1);  // a hit of an earlier search
    for (int row : test.checkedRows) {
      store.SetRowListValue(LIST_CHECKED, row, 1);
    }
    COutputSettings request;
    request.m_nSelection = test.selection;
    PrepareOutput(store, request);

    const auto hit = [&](int row) { return store.GetRowValue(ROW_HIT, row); };
    const auto plant = [&](int record) {
      return store.GetPlantIndexValue(PLANTIDX_SELECTED, record);
    };
    const auto matter = [&](int record) {
      return store.GetMatterIndexValue(MATTERIDX_SELECTED, record);
    };
    const auto industry = [&](int record) {
      return store.GetIndustryIndexValue(INDUSTRYIDX_SELECTED, record);
    };
    EXPECT_EQ(Flagged(store.GetRowCount(), hit), test.hitRows);
    EXPECT_EQ(Flagged(store.GetMatterCount(), matter), test.hitRows);
    EXPECT_EQ(Flagged(store.GetPlantCount(), plant), test.plants);
    EXPECT_EQ(Flagged(store.GetIndustryCount(), industry), test.industries);

    COutputSettings stored;
    store.GetOutputSettings(stored);
    EXPECT_EQ(stored.m_nPlantCount, static_cast<int>(test.plants.size()));
    EXPECT_EQ(stored.m_nMatterCount, static_cast<int>(test.hitRows.size()));
    EXPECT_EQ(stored.m_nIndustryCount, static_cast<int>(test.industries.size()));
  }
}

}  // namespace
