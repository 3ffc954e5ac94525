// The aggregation of a list long enough to be split over the job's threads: on any number of
// threads every cell holds to the last bit what it holds on one, and the files are the same
// byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "aggregation_fixture.h"
#include "platform/cp932.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "../datastore/repeated_data_set.h"

using namespace aggregation_test;

namespace {

// The fixture's lines of `name` repeated `copies` times under new reference numbers (copy
// number, then the tail of the fixture's number), in reference number order.
std::vector<std::string> RepeatedFixtureLines(const std::string& name, int copies) {
  const std::vector<std::string> base = LinesOf(DataFolder() / "2023" / name);
  std::vector<std::string> lines;
  for (int copy = 0; copy < copies; ++copy) {
    for (const std::string& line : base) {
      lines.push_back(std::to_string(10000 + copy) + line.substr(5));
    }
  }
  return lines;
}

std::string Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return std::to_string(bits);
}

// Every cell of the result to the last bit, its unit, and the CSV files it writes.
std::string Described(CTotalDataSyukei& result, const std::filesystem::path& folder) {
  std::string text = result.m_strUnit + "\n";
  for (int row = 0; row < result.GetRows(); ++row) {
    for (int col = 0; col < result.GetCols(); ++col) {
      const CSyukeiCell& cell = result.Cell(row, col);
      text += std::to_string(cell.nMasterRecord) + " " + std::to_string(cell.nNoticeCount) +
              " " + std::to_string(cell.nUnitFlag);
      for (const double amount : cell.dAmounts) {
        text += " " + Bits(amount);
      }
      text += " " + Bits(cell.dOverallTotal) + "\n";
    }
  }
  std::filesystem::path failed;
  EXPECT_TRUE(result.WriteCsv(folder, "20240102030405", failed)) << failed;
  for (const std::string& name : FileNames(folder)) {
    text += name + "\n" + ReadFile(folder / platform::PathFromCp932(name));
  }
  return text;
}

TEST(AggregationThreadsTest, EveryKindAndLevelGivesOnSeveralThreadsWhatItGivesOnOne) {
  const WorkThreadsGuard threads;
  const TemporaryFolder data;
  constexpr int kCopies = 19000;
  // Amounts with decimal places, and (water) 2^52 coming and going among them so that each sum
  // swings between magnitudes: two lines added out of list order show in the last bits.
  std::vector<std::string> matter = RepeatedFixtureLines("besshi.csv", kCopies);
  ReplaceField(matter, 5, [](std::size_t line) {
    return std::to_string(line % 997) + "." + std::to_string(line % 7919);
  });
  ReplaceField(matter, 6, [](std::size_t line) -> std::string {
    switch (line % 64) {
      case 0:
        return "4503599627370496";
      case 32:
        return "-4503599627370496";
      default:
        return "0." + std::to_string(line * 31 % 1009);
    }
  });
  WriteLines(data.Path() / "besshi.csv", matter);
  WriteLines(data.Path() / "youshiki.csv", RepeatedFixtureLines("youshiki.csv", kCopies));
  CVelmoraData store;
  LoadFixture(store, data.Path() / "besshi.csv", data.Path() / "youshiki.csv");
  ASSERT_GT(store.GetRowListCount(), 1 << 17);
  // 札幌市 (a city with wards), its ward 中央区 and 函館市.
  Choose(store.GetSyukeiItem().m_mstCity, {0, 1, 3});

  struct Case {
    int kind;
    int area;
  };
  const Case cases[] = {
      {SYUKEI_EXHAUST, AREA_NATION},  {SYUKEI_EXHAUST, AREA_PREFECTURE},
      {SYUKEI_EXHAUST, AREA_CITY},    {SYUKEI_INDUSTRY, AREA_NATION},
      {SYUKEI_INDUSTRY, AREA_PREFECTURE}, {SYUKEI_INDUSTRY, AREA_CITY},
      {SYUKEI_MATTER, AREA_NATION},   {SYUKEI_MATTER, AREA_PREFECTURE},
      {SYUKEI_MATTER, AREA_CITY},
  };
  // The list in row order, then sorted so that a facility's rows lie far apart.
  for (const bool sorted : {false, true}) {
    if (sorted) {
      store.SetSortOrder({3, 1});
      ASSERT_TRUE(store.StartSortRowList());
      ASSERT_EQ(WaitForJobEnd(store), JOB_DONE);
    }
    for (const Case& test : cases) {
      SCOPED_TRACE("kind " + std::to_string(test.kind) + " level " + std::to_string(test.area) +
                   (sorted ? " sorted" : ""));
      std::string onOne;
      for (const int split : {1, 3, 8}) {
        platform::SetWorkThreads(split);
        ASSERT_EQ(RunAggregate(store, test.kind, test.area), JOB_DONE);
        EXPECT_EQ(store.GetProgress(), JOB_PROGRESS_MAX);
        const TemporaryFolder files;
        const std::string result = Described(Result(store), files.Path());
        if (split == 1) {
          onOne = result;
        } else {
          EXPECT_TRUE(result == onOne) << split << " threads:\n" << result.substr(0, 600);
        }
      }
    }
  }
}

}  // namespace
