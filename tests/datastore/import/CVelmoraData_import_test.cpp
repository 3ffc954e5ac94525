#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_layout.h"
#include "import_fixture.h"
#include "repeated_data_set.h"
#include "scratch_folder.h"

namespace {

const char* const kFacility1 = "10000000000000010";
const char* const kFacility2 = "10000000000000020";

// A row as the lists show it, by its texts rather than its record numbers.
struct RowTexts {
  std::string key;
  int attachNo;
  std::string substance;  // attachment column 2
  std::string plantName;  // main-sheet column 12
  std::string industries;  // 業種名 of the facility's industry lines, in index order

  bool operator==(const RowTexts&) const = default;
};

std::vector<RowTexts> RowsAsTexts(const CVelmoraData& store) {
  std::vector<RowTexts> rows;
  for (int row = 0; row < store.GetRowCount(); ++row) {
    RowTexts texts;
    store.GetRowKey(ROW_KEY, row, texts.key);
    texts.attachNo = store.GetRowValue(ROW_ATTACH_NO, row);
    store.GetMatterField(store.GetRowValue(ROW_MATTER_REC, row), 2, 1024, texts.substance);
    store.GetPlantField(store.GetRowValue(ROW_PLANT_REC, row), 12, 1024, texts.plantName);
    const int first = store.GetRowValue(ROW_FIRST_INDUSTRY, row);
    for (int k = 0; k < store.GetRowValue(ROW_INDUSTRY_COUNT, row); ++k) {
      std::string name;
      store.GetIndustryField(first + k, 1, 1024, name);
      texts.industries += name + "/";
    }
    rows.push_back(texts);
  }
  return rows;
}

// Imports "plant.csv", "matter.csv" and "industry.csv" of `folder`: the job's end state.
int ImportFolder(CVelmoraData& store, const std::filesystem::path& folder) {
  return RunImport(store, folder / "plant.csv", folder / "matter.csv", folder / "industry.csv");
}

std::string PlantText(const CVelmoraData& store, int kind, int record) {
  std::string text;
  store.GetPlantIndexText(kind, record, text);
  return text;
}

TEST(CVelmoraDataImport, JoinsFacilitiesWithTheirSubstanceAndIndustryLines) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  CVelmoraData store;
  ASSERT_EQ(ImportFolder(store, ImportData("base")), JOB_DONE);
  EXPECT_EQ(store.GetDataYear(), 2021);
  EXPECT_EQ(store.GetProgress(), JOB_PROGRESS_MAX);
  EXPECT_EQ(store.GetCountWarning(), 0);
  EXPECT_NE(store.GetIndustryFileHandle(), nullptr);  // the files stay open with the page

  // Facility 1 has two substances and two industries, facility 2 one substance and none,
  // facility 3 declares no substance and so has no row, though its industry line is passed.
  struct ExpectedRow {
    const char* key;
    int attachNo, plant, matter, firstMatter, firstIndustry, matterCount, industryCount;
  };
  const ExpectedRow expected[] = {
      {kFacility1, 1, 0, 0, 0, 0, 2, 2},
      {kFacility1, 2, 0, 1, 0, 0, 2, 2},
      {kFacility2, 1, 1, 2, 2, -1, 1, 0},
  };
  ASSERT_EQ(store.GetRowCount(), 3);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const ExpectedRow& want = expected[row];
    std::string key;
    store.GetRowKey(ROW_KEY, row, key);
    EXPECT_EQ(key, want.key);
    EXPECT_EQ(store.GetRowValue(ROW_ATTACH_NO, row), want.attachNo);
    EXPECT_EQ(store.GetRowValue(ROW_PLANT_REC, row), want.plant);
    EXPECT_EQ(store.GetRowValue(ROW_MATTER_REC, row), want.matter);
    EXPECT_EQ(store.GetRowValue(ROW_FIRST_MATTER, row), want.firstMatter);
    EXPECT_EQ(store.GetRowValue(ROW_FIRST_INDUSTRY, row), want.firstIndustry);
    EXPECT_EQ(store.GetRowValue(ROW_MATTER_COUNT, row), want.matterCount);
    EXPECT_EQ(store.GetRowValue(ROW_INDUSTRY_COUNT, row), want.industryCount);
    EXPECT_EQ(store.GetRowValue(ROW_HIT, row), 0);
    EXPECT_EQ(store.GetRowListValue(LIST_ROW, row), row);
  }

  ASSERT_EQ(store.GetPlantCount(), 3);
  ASSERT_EQ(store.GetMatterCount(), 3);
  ASSERT_EQ(store.GetIndustryCount(), 3);
  // Area codes from the names: a municipality missing from the table has no code.
  EXPECT_EQ(PlantText(store, PLANTIDX_PREF, 0), "01");
  EXPECT_EQ(PlantText(store, PLANTIDX_CITY, 0), "101");
  EXPECT_EQ(PlantText(store, PLANTIDX_PREF, 1), "13");
  EXPECT_EQ(PlantText(store, PLANTIDX_CITY, 1), "");
  EXPECT_EQ(PlantText(store, PLANTIDX_CITY, 2), "101");
  EXPECT_EQ(store.GetPlantIndexValue(PLANTIDX_MATTER_COUNT, 0), 2);
  EXPECT_EQ(store.GetPlantIndexValue(PLANTIDX_FIRST_MATTER, 1), 2);
  EXPECT_EQ(store.GetPlantIndexValue(PLANTIDX_MATTER_COUNT, 2), 0);
  EXPECT_EQ(store.GetPlantIndexValue(PLANTIDX_COLUMNS, 2), 22);
  EXPECT_EQ(store.GetMatterIndexValue(MATTERIDX_COLUMNS, 1), 41);

  // One facility-list line per facility with rows, at its first row.
  ASSERT_EQ(store.GetPlantListCount(), 2);
  EXPECT_EQ(store.GetPlantListValue(LIST_ROW, 0), 0);
  EXPECT_EQ(store.GetPlantListValue(LIST_ROW, 1), 2);
  EXPECT_EQ(store.GetPlantListValue(LIST_CHECKED, 1), 0);

  const std::vector<RowTexts> rows = RowsAsTexts(store);
  EXPECT_EQ(rows[1].substance, "物質Ｂ");
  EXPECT_EQ(rows[2].plantName, "第2事業所");
  EXPECT_EQ(rows[0].industries, "鉄鋼業/化学工業/");
}

// Lines in any order are indexed by reference number, then attachment number or industry
// code, so the rows come out as from files written in order.
TEST(CVelmoraDataImport, SortsFilesThatAreNotInKeyOrder) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  CVelmoraData sorted;
  ASSERT_EQ(ImportFolder(sorted, ImportData("base")), JOB_DONE);
  CVelmoraData unsorted;
  ASSERT_EQ(ImportFolder(unsorted, ImportData("unsorted")), JOB_DONE);
  EXPECT_EQ(RowsAsTexts(unsorted), RowsAsTexts(sorted));
  EXPECT_EQ(unsorted.GetPlantListCount(), 2);
  std::string name;
  unsorted.GetPlantField(2, 12, 1024, name);
  EXPECT_EQ(name, "第3事業所");
}

// How many substance lines a facility joins, and whether its lines ended at a later
// facility's line (the count warning).
TEST(CVelmoraDataImport, JoinsWhatAFacilityHasWhenItDeclaresMore) {
  struct Case {
    const char* name;
    const char* plant;
    const char* industry;  // empty: the data set has no industries file
    std::vector<int> matterCounts;    // per row
    std::vector<int> industryCounts;  // per row
    std::vector<int> firstIndustries;
    int warning;
  };
  const Case cases[] = {
      // Facility 1 declares 3 but has 2 lines, then facility 2's line follows.
      {"ends at a later facility", "short/plant.csv", "base/industry.csv", {2, 2, 1}, {2, 2, 0},
       {0, 0, -1}, 1},
      // Facility 2 declares 2 but the file ends after its only line.
      {"ends with the file", "short_last/plant.csv", "base/industry.csv", {2, 2, 1}, {2, 2, 0},
       {0, 0, -1}, 0},
      {"no industries file", "base/plant.csv", "", {2, 2, 1}, {0, 0, 0}, {-1, -1, -1}, 0},
  };
  const ModuleFolderGuard folder(ImportProgramFolder());
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CVelmoraData store;
    const std::filesystem::path industry = *test.industry ? ImportData(test.industry) : "";
    ASSERT_EQ(RunImport(store, ImportData(test.plant), ImportData("base/matter.csv"), industry),
              JOB_DONE);
    ASSERT_EQ(store.GetRowCount(), 3);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(store.GetRowValue(ROW_MATTER_COUNT, row), test.matterCounts[row]) << row;
      EXPECT_EQ(store.GetRowValue(ROW_INDUSTRY_COUNT, row), test.industryCounts[row]) << row;
      EXPECT_EQ(store.GetRowValue(ROW_FIRST_INDUSTRY, row), test.firstIndustries[row]) << row;
    }
    EXPECT_EQ(store.GetCountWarning(), test.warning);
  }
}

TEST(CVelmoraDataImport, ACancelledImportLeavesAnEmptyIdleStore) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  CVelmoraData store;
  {
    // The worker cannot take a step before the cancel request is made.
    const std::lock_guard lock(store.GetLock());
    ASSERT_TRUE(store.StartLoad(ImportData("base/plant.csv"), ImportData("base/matter.csv"),
                                ImportData("base/industry.csv")));
    store.SetCancel(1);
  }
  EXPECT_EQ(WaitForJobEnd(store), JOB_IDLE);
  EXPECT_EQ(store.IsCancelled(), 1);  // only the next starter clears it
  EXPECT_EQ(JobErrorOf(store).m_nCode, JOBERR_NONE);
  EXPECT_TRUE(HoldsNoData(store));
}

// A cancel request made after the first step of a small data set is seen at the next step,
// not only after hundreds of them. Long facility names make each later step last, so the
// request always comes before the end.
TEST(CVelmoraDataImport, ACancelAfterTheFirstStepOfASmallDataSetEndsCancelled) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const ScratchFolder folderOfFiles;
  const std::filesystem::path& scratch = folderOfFiles.path();
  std::ifstream base(ImportData("base/plant.csv"), std::ios::binary);
  std::ofstream plant(scratch / "plant.csv", std::ios::binary);
  std::string line;
  for (int number = 1; std::getline(base, line); ++number) {
    if (number > 1) {
      line.insert(line.find(',', line.find(',') + 1) + 1, std::string(8 << 20, 'A'));
    }
    plant << line << '\n';
  }
  plant.close();

  CVelmoraData store;
  ASSERT_TRUE(store.StartLoad(scratch / "plant.csv", ImportData("base/matter.csv"),
                              ImportData("base/industry.csv")));
  while (store.GetJobState() == JOB_RUNNING && store.GetProgress() == 0) {
  }
  store.SetCancel(1);
  EXPECT_EQ(WaitForJobEnd(store), JOB_IDLE);
  EXPECT_EQ(JobErrorOf(store).m_nCode, JOBERR_NONE);
  EXPECT_TRUE(HoldsNoData(store));
}

// The lines of a file as they stand in it, each with its CR LF.
std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string contents((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < contents.size();) {
    const std::size_t end = contents.find('\n', start);
    const std::size_t next = end == std::string::npos ? contents.size() : end + 1;
    lines.push_back(contents.substr(start, next - start));
    start = next;
  }
  return lines;
}

// The demo data sets as the generator wrote them: 300 facilities each, every one declaring
// exactly the substance lines it has.
TEST(CVelmoraDataImport, ImportsEveryDemoDataSet) {
  struct DemoSet {
    int year;
    int facilities;
    int substanceLines;
    int industryLines;
  };
  const DemoSet sets[] = {
      {2009, 300, 804, 114},
      {2021, 300, 901, 111},
      {2022, 300, 886, 109},
      {2023, 300, 896, 106},
  };
  const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
  const ModuleFolderGuard folder(data);
  for (const DemoSet& set : sets) {
    SCOPED_TRACE(set.year);
    const std::string year = std::to_string(set.year);
    const std::filesystem::path demo = data / "demo" / year;
    const std::filesystem::path plant = demo / (year + "_youshiki.csv");
    const std::filesystem::path matter = demo / (year + "_besshi.csv");
    const std::filesystem::path industry = demo / (year + "_tagyousyu.csv");
    CVelmoraData store;
    ASSERT_EQ(RunImport(store, plant, matter, industry), JOB_DONE)
        << JobErrorOf(store).m_nCode << " " << JobErrorOf(store).m_nLine;
    EXPECT_EQ(store.GetDataYear(), set.year);
    EXPECT_EQ(store.GetPlantCount(), set.facilities);
    EXPECT_EQ(store.GetPlantListCount(), set.facilities);
    EXPECT_EQ(store.GetMatterCount(), set.substanceLines);
    EXPECT_EQ(store.GetRowCount(), set.substanceLines);
    EXPECT_EQ(store.GetRowListCount(), set.substanceLines);
    EXPECT_EQ(store.GetIndustryCount(), set.industryLines);
    EXPECT_EQ(store.GetCountWarning(), 0);

    // Every line of each file is one index record, read back byte for byte.
    const auto recordsRead = [](int count, auto read) {
      std::vector<std::string> lines(static_cast<std::size_t>(count));
      for (int record = 0; record < count; ++record) {
        read(record, lines[static_cast<std::size_t>(record)]);
      }
      std::sort(lines.begin(), lines.end());
      return lines;
    };
    const auto sortedLines = [](const std::filesystem::path& path) {
      std::vector<std::string> lines = FileLines(path);
      std::sort(lines.begin(), lines.end());
      return lines;
    };
    EXPECT_EQ(recordsRead(store.GetPlantCount(),
                          [&](int r, std::string& line) { store.ReadPlantLine(r, line); }),
              sortedLines(plant));
    EXPECT_EQ(recordsRead(store.GetMatterCount(),
                          [&](int r, std::string& line) { store.ReadMatterLine(r, line); }),
              sortedLines(matter));
    EXPECT_EQ(recordsRead(store.GetIndustryCount(),
                          [&](int r, std::string& line) { store.ReadIndustryLine(r, line); }),
              sortedLines(industry));

    // Each row joins lines of one reference number, in attachment-number order.
    int industriesJoined = 0;
    std::string previousKey;
    int previousAttachNo = 0;
    for (int row = 0; row < store.GetRowCount(); ++row) {
      std::string key;
      std::string plantKey;
      std::string matterKey;
      store.GetRowKey(ROW_KEY, row, key);
      store.GetPlantField(store.GetRowValue(ROW_PLANT_REC, row), 0, 18, plantKey);
      store.GetMatterField(store.GetRowValue(ROW_MATTER_REC, row), 0, 18, matterKey);
      ASSERT_EQ(plantKey, key) << row;
      ASSERT_EQ(matterKey, key) << row;
      const int attachNo = store.GetRowValue(ROW_ATTACH_NO, row);
      ASSERT_TRUE(key > previousKey || (key == previousKey && attachNo > previousAttachNo))
          << row;
      if (key != previousKey) {
        industriesJoined += store.GetRowValue(ROW_INDUSTRY_COUNT, row);
      }
      previousKey = key;
      previousAttachNo = attachNo;
    }
    EXPECT_EQ(industriesJoined, set.industryLines);
    for (int record = 0; record < store.GetPlantCount(); ++record) {
      EXPECT_EQ(PlantText(store, PLANTIDX_PREF, record).size(), 2u) << record;
      EXPECT_EQ(PlantText(store, PLANTIDX_CITY, record).size(), 3u) << record;
    }
  }
}

// Every field of every record of the three files, as the windows and the files read them.
std::vector<std::string> AllFields(const CVelmoraData& store) {
  std::vector<std::string> fields;
  std::string field;
  for (int record = 0; record < store.GetPlantCount(); ++record) {
    for (int column = 0; column < store.GetPlantIndexValue(PLANTIDX_COLUMNS, record); ++column) {
      store.GetPlantField(record, column, 1024, field);
      fields.push_back(field);
    }
  }
  for (int record = 0; record < store.GetMatterCount(); ++record) {
    for (int column = 0; column < store.GetMatterIndexValue(MATTERIDX_COLUMNS, record);
         ++column) {
      store.GetMatterField(record, column, 1024, field);
      fields.push_back(field);
    }
  }
  for (int record = 0; record < store.GetIndustryCount(); ++record) {
    for (int column = 0; column < kIndustryColumnCount; ++column) {
      store.GetIndustryField(record, column, 1024, field);
      fields.push_back(field);
    }
  }
  return fields;
}

// The basic files' lines end in CR LF. Files whose lines end in a lone LF, every line or only
// the last one, give every field as the same files in CR LF do: the LF is no part of the
// record's last field.
TEST(CVelmoraDataImport, LinesEndingInALoneLfGiveTheFieldsOfLinesInCrLf) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  CVelmoraData crLf;
  ASSERT_EQ(ImportFolder(crLf, ImportData("base")), JOB_DONE);
  const std::vector<std::string> expected = AllFields(crLf);
  ASSERT_EQ(expected.back(), "3000");  // the last field of the last industry line

  const ScratchFolder scratch;
  for (const bool everyLine : {true, false}) {
    SCOPED_TRACE(everyLine ? "every line" : "the last line");
    for (const char* name : {"plant.csv", "matter.csv", "industry.csv"}) {
      std::vector<std::string> lines = FileLines(ImportData(std::string("base/") + name));
      for (std::size_t line = everyLine ? 0 : lines.size() - 1; line < lines.size(); ++line) {
        lines[line].erase(lines[line].size() - 2, 1);
      }
      WriteLines(scratch.path() / name, lines);
    }
    CVelmoraData lf;
    ASSERT_EQ(ImportFolder(lf, scratch.path()), JOB_DONE);
    EXPECT_EQ(AllFields(lf), expected);
  }
}

}  // namespace
