/*
 * Checks one generated data set for each of the data years 2009, 2010, 2022 and 2023 against
 * masters generated alongside it, loaded as the program loads them. The checks cover the file
 * format, column counts by year, the links from the substance and industry sheets to the main
 * sheet, codes and names from the year's masters, and texts that exercise quoting and both forms
 * of amount. SetUp writes masters for 2009 to 2023 and a data set of 250 facilities with
 * industries for the parameter year. It then points the module folder at the scratch folder and
 * loads that year's masters; TearDown clears the module folder again.
 */
#include "tools/generator/SampleDataSet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/helpers/year_helpers.h"
#include "platform/cp932.h"
#include "platform/paths.h"
#include "sample_files.h"
#include "tools/generator/SampleMasters.h"

namespace {

// Generated masters and one data set of a year, loaded as the program loads them.
class SampleDataSetTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    SampleMasters(7, 300).Write(scratch_.Path() / "csvfiles", 2009, 2023);
    files_ = SampleDataSet(7).Write(scratch_.Path() / "data", Year(), 250, true);
    // The module folder must point at the scratch folder before LoadMasters reads the year's
    // masters; TearDown clears it so later tests do not look in a removed folder.
    platform::SetModuleFolder(scratch_.Path());
    masters_.LoadMasters(std::to_string(Year()));
  }
  void TearDown() override { platform::SetModuleFolder({}); }

  int Year() const { return GetParam(); }
  // Main-sheet columns after the corporate number move one place on in data after 2022.
  int Column(int column) const {
    // For example, column 15 is read at 16 in 2023 data and stays at 15 in 2022; columns below 11
    // never move.
    return column >= 11 && IsYearFrom2023(Year()) ? column + 1 : column;
  }

  ScratchFolder scratch_;
  SampleDataSetFiles files_;
  CSearchItem masters_;
};

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
  }
  return text;
}

}  // namespace

TEST_P(SampleDataSetTest, FilesAreCp932TextWithCrLfAndNoHeader) {
  for (const auto& path : {files_.plant, files_.matter, files_.industry}) {
    const std::string bytes = FileBytes(path);
    ASSERT_FALSE(bytes.empty()) << path;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << path;
    // Every LF must follow a CR and every CR must precede an LF, so a bare line ending of either
    // kind fails.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << path << " byte " << i;
      } else if (bytes[i] == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << path << " byte " << i;
      }
    }
    // A round trip through UTF-8 that gives back the same bytes shows the file converts as CP932
    // without loss.
    EXPECT_EQ(platform::Utf8ToCp932(platform::Cp932ToUtf8(bytes)), bytes) << path;
    // The first field of every line is a reference number, never a column title.
    EXPECT_EQ(Field(FileLines(path).front(), 0).size(), 17u) << path;
  }
}

TEST_P(SampleDataSetTest, ColumnCountsFollowTheDataYear) {
  // From 2023 the main sheet has one extra column (the one Column shifts for); from 2010 the
  // substance sheet has 41 columns instead of 15.
  const int plantColumns = IsYearFrom2023(Year()) ? 23 : 22;
  const int matterColumns = IsYearFrom2010(Year()) ? 41 : 15;
  const std::vector<std::string> plant = FileLines(files_.plant);
  // One main-sheet line per facility, 250 as written in SetUp.
  ASSERT_EQ(static_cast<int>(plant.size()), 250);
  for (const std::string& line : plant) {
    ASSERT_EQ(CountCsvFields(line), plantColumns) << line;
    EXPECT_EQ(Field(line, 1), std::to_string(Year()));
  }
  for (const std::string& line : FileLines(files_.matter)) {
    ASSERT_EQ(CountCsvFields(line), matterColumns) << line;
  }
  for (const std::string& line : FileLines(files_.industry)) {
    ASSERT_EQ(CountCsvFields(line), 3) << line;
  }
}

TEST_P(SampleDataSetTest, DeclaredSubstancesEqualAttachmentLinesNumberedFromOne) {
  std::map<std::string, int> declared;
  std::string previous;
  for (const std::string& line : FileLines(files_.plant)) {
    const std::string reference = Field(line, 0);
    // References compare as strings and `previous` starts empty, below any reference; a strictly
    // rising order also proves each facility appears once.
    EXPECT_LT(previous, reference) << "main sheet in reference order, each facility once";
    previous = reference;
    declared[reference] = std::stoi(Field(line, Column(21)));
  }
  std::map<std::string, int> attached;
  for (const std::string& line : FileLines(files_.matter)) {
    const std::string reference = Field(line, 0);
    ASSERT_EQ(declared.count(reference), 1u) << "substance line without facility: " << line;
    // The increment happens before the comparison, so a facility's lines must be numbered 1, 2, 3
    // and so on in file order.
    EXPECT_EQ(std::stoi(Field(line, 1)), ++attached[reference]) << line;
  }
  for (const auto& [reference, count] : declared) {
    EXPECT_GE(count, 1) << reference;
    // Each facility declares at least one substance and has exactly that many attachment lines.
    EXPECT_EQ(attached[reference], count) << reference;
  }
  // Industry lines belong to facilities of the main sheet and come in reference order,
  // so that none holds up the join of later facilities.
  previous.clear();
  // A facility may have several industry lines, so the order checked is non-decreasing rather than
  // strict.
  for (const std::string& line : FileLines(files_.industry)) {
    EXPECT_EQ(declared.count(Field(line, 0)), 1u) << line;
    EXPECT_LE(previous, Field(line, 0));
    previous = Field(line, 0);
  }
  EXPECT_GT(files_.industryLines, 0);
  // The counts SampleDataSet reports must agree with the files it wrote.
  EXPECT_EQ(files_.substanceLines, static_cast<int>(FileLines(files_.matter).size()));
}

TEST_P(SampleDataSetTest, CodesAndNamesAreThoseOfTheYearsMasters) {
  for (const std::string& line : FileLines(files_.plant)) {
    std::string prefecture;
    std::string municipality;
    // Prefecture and municipality names from the main sheet are looked up in the loaded masters;
    // the resulting codes must be 2 and 3 characters long.
    masters_.GetAreaCode(Field(line, Column(15)), Field(line, Column(16)), prefecture,
                         municipality);
    EXPECT_EQ(prefecture.size(), 2u) << line;
    EXPECT_EQ(municipality.size(), 3u) << line;
    EXPECT_NE(municipality, "999") << line;
    EXPECT_NE(masters_.GetNoticeCode(Field(line, 2)), "99999") << line;
    EXPECT_NE(masters_.GetSubmitCode(Field(line, 3)), "99999") << line;
    // The industry name in column 19 must map to the code written beside it in column 20.
    EXPECT_EQ(masters_.GetIndustryCode(Field(line, Column(19))), Field(line, Column(20))) << line;
    EXPECT_EQ(Field(line, Column(14)).size(), 7u) << "postal code: " << line;
  }
  for (const std::string& line : FileLines(files_.industry)) {
    EXPECT_EQ(masters_.GetIndustryCode(Field(line, 1)), Field(line, 2)) << line;
  }
}

TEST_P(SampleDataSetTest, SubstancesAreOfTheYearsListWithDioxinsInMgTeq) {
  const CSearchTypeMaster& chem = masters_.m_mstChem;
  int dioxinLines = 0;
  for (const std::string& line : FileLines(files_.matter)) {
    // Find searches column 0 of the substance list for the number in field 3 and returns the
    // record index, which must not be negative; column 1 of that record holds the name that field
    // 2 must repeat.
    const int record = chem.Find(0, Field(line, 3));
    ASSERT_GE(record, 0) << "substance number not in the year's list: " << line;
    std::string name;
    chem.GetCell(1, record, name);
    EXPECT_EQ(Field(line, 2), name) << line;
    const bool dioxins = IsDioxinSubstance(Year(), record);
    // Field 4 must be "2" for the year's dioxin records and "1" for every other substance.
    EXPECT_EQ(Field(line, 4), dioxins ? "2" : "1") << line;
    dioxinLines += dioxins ? 1 : 0;
  }
  EXPECT_GT(dioxinLines, 0);
}

TEST_P(SampleDataSetTest, TextsExerciseQuotingAndAmountsBothForms) {
  // Quoted fields holding commas (substance names such as "1,2,4-...") and amounts written
  // with and without decimals.
  const std::vector<std::string> lines = FileLines(files_.matter);
  // Join concatenates without separators, which is enough to search for a quoted field that starts
  // with "1,".
  EXPECT_NE(Join(lines).find(",\"1,"), std::string::npos);
  bool whole = false;
  bool decimal = false;
  for (const std::string& line : lines) {
    const std::string air = Field(line, 5);
    // A whole amount only counts if it is not "0", so zero entries do not satisfy the check for
    // amounts written without decimals.
    whole = whole || (air != "0" && air.find('.') == std::string::npos);
    decimal = decimal || air.find('.') != std::string::npos;
  }
  EXPECT_TRUE(whole);
  EXPECT_TRUE(decimal);
}

// The years sit on either side of the format changes in 2010 and 2023.
INSTANTIATE_TEST_SUITE_P(DataYears, SampleDataSetTest, ::testing::Values(2009, 2010, 2022, 2023));
