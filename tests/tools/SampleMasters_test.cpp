/*
 * Checks the master tables that SampleMasters writes for 2009 to 2023 with seed 1 and 500 register
 * facilities. SetUp writes them into a new scratch folder before each test, and each test then
 * reads the files back, either as raw CSV lines or through CSearchTypeMaster. The tests cover the
 * substance tables, the city table, the lookup of a year's table, the correspondence tables
 * between substance lists, and the facility register. The register test also writes data sets with
 * the same seed, so that their reference numbers can be found in the register.
 */
#include "tools/generator/SampleMasters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/masters/master_files.h"
#include "datastore/helpers/year_helpers.h"
#include "platform/paths.h"
#include "sample_files.h"
#include "tools/generator/SampleDataSet.h"

namespace {

class SampleMastersTest : public ::testing::Test {
 protected:
  // Every test relies on the year range 2009 to 2023 and on seed 1, which the register test reuses
  // for its data sets.
  void SetUp() override { SampleMasters(1, 500).Write(Csvfiles(), 2009, 2023); }
  std::filesystem::path Csvfiles() const { return scratch_.Path() / "csvfiles"; }

  ScratchFolder scratch_;
};

// Parses the digits after the first underscore of the stem, so "chem_2010.csv" gives 2010; a stem
// without an underscore parses from position 0, and std::stoi throws.
int YearOfTable(const std::filesystem::path& path) {
  const std::string stem = path.stem().string();
  return std::stoi(stem.substr(stem.find('_') + 1));
}

}  // namespace

TEST_F(SampleMastersTest, DioxinsSitAtTheirEraRecordWithEveryNumberDistinct) {
  int tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Csvfiles())) {
    // rfind at position 0 is a prefix test: only files whose names start with "chem_" are checked.
    if (entry.path().filename().string().rfind("chem_", 0) != 0) {
      continue;
    }
    ++tables;
    const int year = YearOfTable(entry.path());
    const std::vector<std::string> lines = FileLines(entry.path());
    std::set<std::string> numbers;
    std::set<std::string> names;
    for (std::size_t record = 0; record < lines.size(); ++record) {
      ASSERT_EQ(CountCsvFields(lines[record]), 3) << entry.path() << " record " << record;
      numbers.insert(Field(lines[record], 0));
      names.insert(Field(lines[record], 1));
      // Checked both ways: the name is the dioxins entry exactly at the record IsDioxinSubstance
      // gives for that year, and at no other record.
      EXPECT_EQ(Field(lines[record], 1) == "ダイオキシン類",
                IsDioxinSubstance(year, static_cast<int>(record)))
          << entry.path() << " record " << record;
    }
    // A set as large as the line count means no substance number and no name appears twice in one
    // table.
    EXPECT_EQ(numbers.size(), lines.size()) << entry.path();
    EXPECT_EQ(names.size(), lines.size()) << entry.path();
    EXPECT_GT(lines.size(), 300u) << entry.path();
  }
  // The first year and the first year of each numbering era at least.
  EXPECT_GE(tables, 3);
}

TEST_F(SampleMastersTest, WardsFollowTheirDesignatedCity) {
  CSearchTypeMaster cities;
  cities.Load(2, Csvfiles() / "city_2009.csv", "市区町村");
  ASSERT_GT(cities.m_nRecords, 300);

  std::string previousCode;
  std::string city;  // the designated city whose wards are being listed
  int designatedCities = 0;
  int wards = 0;
  for (int record = 0; record < cities.m_nRecords; ++record) {
    std::string code;
    std::string name;
    std::string link;
    cities.GetCell(0, record, code);
    cities.GetCell(1, record, name);
    // The link is "1" for a designated city, "0" for an ordinary municipality, and otherwise the
    // name of the city the ward belongs to.
    cities.GetParentCity(record, link);
    ASSERT_EQ(code.size(), 5u) << name;
    // The codes are all 5 characters long, so string order is the same as numeric order.
    EXPECT_LT(previousCode, code) << "records are ordered by code";
    previousCode = code;
    if (link == "1") {
      ++designatedCities;
      city = name;
      continue;
    }
    if (link != "0") {
      ++wards;
      EXPECT_EQ(link, city) << name << " must directly follow its city";
      EXPECT_EQ(name.rfind(city, 0), 0u) << name;
      continue;
    }
    // An ordinary municipality ends the run of wards, so a ward that comes after it fails the
    // check against the now empty city.
    city.clear();
  }
  EXPECT_GE(designatedCities, 10);
  EXPECT_GE(wards, 80);
}

TEST_F(SampleMastersTest, EveryDataYearFindsAnExistingTableAndSomeFindOlderOnes) {
  const char* const stems[] = {"submit", "notice", "chem", "industry", "pref", "city"};
  std::map<int, int> olderTables;
  for (int year = 2009; year <= 2023; ++year) {
    for (const char* stem : stems) {
      const auto found = FindYearTable(Csvfiles(), stem, year);
      ASSERT_TRUE(found.has_value()) << stem << " " << year;
      EXPECT_GE(found->year, 2009);
      // The substance table must be of the data year's numbering era.
      if (std::string(stem) == "chem") {
        // The two era boundaries: a table found for an older year must still be on the same side
        // of 2010 and of 2023 as the data year.
        EXPECT_EQ(IsYearFrom2010(found->year), IsYearFrom2010(year)) << year;
        EXPECT_EQ(IsYearFrom2023(found->year), IsYearFrom2023(year)) << year;
      }
      if (found->year < year) {
        ++olderTables[year];
      }
    }
  }
  // operator[] yields 0 for a year that never counted an older table; 2009 is the first year
  // written, so it has none.
  EXPECT_EQ(olderTables[2009], 0);
  for (int year : {2015, 2022, 2023}) {
    EXPECT_GT(olderTables[year], 0) << year;
    // Fewer than 6 older tables, one per stem, means at least one stem has a table of the data
    // year itself.
    EXPECT_LT(olderTables[year], 6) << year << ": some table is of the data year itself";
  }
}

TEST_F(SampleMastersTest, CorrespondenceNumbersExistInTheirListsAndCommentsExist) {
  // Collects the first field, the substance number, of each line of one substance table.
  auto numbersOf = [&](const char* chem) {
    std::set<std::string> numbers;
    for (const std::string& line : FileLines(Csvfiles() / chem)) {
      numbers.insert(Field(line, 0));
    }
    return numbers;
  };
  const std::set<std::string> old = numbersOf("chem_2009.csv");
  const std::set<std::string> list2010 = numbersOf("chem_2010.csv");
  const std::set<std::string> list2023 = numbersOf("chem_2023.csv");
  const std::size_t comments = FileLines(Csvfiles() / "comment.csv").size();

  // Holds references to the test's local sets, which outlive the loop; the initializer list of
  // Tables also lives until the loop ends.
  struct Table {
    const char* file;
    const std::set<std::string>& newer;
    const std::set<std::string>& older;
  };
  for (const Table& table : {Table{"relation.csv", list2010, old},
                             Table{"Relation2.csv", list2023, list2010}}) {
    std::set<int> statuses;
    std::set<std::string> newerSeen;
    std::set<std::string> olderSeen;
    for (const std::string& line : FileLines(Csvfiles() / table.file)) {
      // Fields are the newer number, the older number, a status and a comment index; an empty
      // newer or older number is allowed and is not looked up.
      ASSERT_EQ(CountCsvFields(line), 4) << line;
      const std::string newer = Field(line, 0);
      const std::string older = Field(line, 1);
      if (!newer.empty()) {
        EXPECT_EQ(table.newer.count(newer), 1u) << table.file << ": " << line;
        newerSeen.insert(newer);
      }
      if (!older.empty()) {
        EXPECT_EQ(table.older.count(older), 1u) << table.file << ": " << line;
        olderSeen.insert(older);
      }
      statuses.insert(std::stoi(Field(line, 2)));
      const int comment = std::stoi(Field(line, 3));
      EXPECT_GE(comment, 0);
      // A comment index runs from 0 up to the line count of comment.csv inclusive.
      EXPECT_LE(static_cast<std::size_t>(comment), comments) << line;
    }
    // Every substance of either list has its correspondence, and the table knows the
    // statuses the conversions tell apart: same, changed, new, dropped.
    EXPECT_EQ(newerSeen, table.newer) << table.file;
    EXPECT_EQ(olderSeen, table.older) << table.file;
    for (int status : {0, 1, 2, 3, 4, 5}) {
      EXPECT_EQ(statuses.count(status), 1u) << table.file << " status " << status;
    }
  }
}

TEST_F(SampleMastersTest, RegisterLinksEachFacilityAcrossYearsIncludingRenumberedOnes) {
  CSearchTypeMaster register_;
  register_.LoadAuto(Csvfiles() / platform::PathFromCp932("届出事業所台帳.csv"), "届出事業所");
  ASSERT_EQ(register_.m_nFields, 24);

  // Every facility of a data set is in the register under its year's field.
  const std::map<int, std::vector<std::string>> references = [&] {
    // Seed 1 matches the masters, so each data set's facilities are the register's; only the first
    // 14 characters of each reference number are kept for lookup.
    std::map<int, std::vector<std::string>> result;
    for (int year : {2009, 2015, 2023}) {
      const SampleDataSetFiles files =
          SampleDataSet(1).Write(scratch_.Path() / std::to_string(year), year, 250, false);
      for (const std::string& line : FileLines(files.plant)) {
        result[year].push_back(Field(line, 0).substr(0, 14));
      }
    }
    return result;
  }();
  for (const auto& [year, prefixes] : references) {
    for (const std::string& prefix : prefixes) {
      // The register keeps one field per year, indexed by year minus 2000, so 2015 is looked up in
      // field 15.
      EXPECT_GE(register_.Find(year - 2000, prefix), 0) << year << " " << prefix;
    }
  }

  // The same record leads from a facility of one year to its number in another, also when
  // the number changed between them.
  int linked = 0;
  int renumbered = 0;
  for (const std::string& prefix : references.at(2009)) {
    // Field 9 holds the 2009 numbers and field 23 the 2023 numbers.
    const int record = register_.Find(9, prefix);
    std::string later;
    // A facility with no 2023 number has nothing to link, so it is skipped.
    if (!register_.GetCell(23, record, later)) {
      continue;
    }
    ++linked;
    if (later != prefix) {
      ++renumbered;
      // Looking up the new number leads back to the same record, which shows that the link holds
      // across the renumbering.
      EXPECT_EQ(register_.Find(23, later), record);
    }
  }
  EXPECT_GT(linked, 100);
  EXPECT_GT(renumbered, 0);
}
