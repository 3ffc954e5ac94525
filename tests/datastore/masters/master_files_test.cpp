#include "datastore/masters/master_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class MasterFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("velmora_master_files_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "chem_2014.csv");  // a folder is no table
    for (const char* name : {"chem_1999.csv", "chem_2003.csv", "CHEM_2010.CSV", "Chem_2012.csv",
                             "chem_2012.csv", "chem_02013.csv", "chem_x.csv", "chem_2015.csv",
                             "city_2020.csv"}) {
      std::ofstream(folder_ / name) << "1,a\r\n";
    }
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

// A year far beyond the tables (a damaged main sheet) must find the newest table at once, not
// step down year by year.
TEST_F(MasterFilesTest, FindsTheNewestTableNotAfterTheYearInAnyLetterCase) {
  const struct {
    int year;
    const char* name;  // nullptr: none
    int tableYear;
  } cases[] = {
      {2014, "chem_2012.csv", 2012},  // the exact name before its other spelling
      {2011, "CHEM_2010.CSV", 2010},
      {2003, "chem_2003.csv", 2003},
      {INT_MAX, "chem_2015.csv", 2015},
      {2002, nullptr, 0},  // 1999 lies below the lowest year searched
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.year);
    const std::optional<YearTable> found = FindYearTable(folder_, "chem", test.year);
    if (test.name == nullptr) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, folder_ / test.name);
    EXPECT_EQ(found->year, test.tableYear);
  }
  EXPECT_FALSE(FindYearTable(folder_ / "missing", "chem", 2020));
}

}  // namespace
