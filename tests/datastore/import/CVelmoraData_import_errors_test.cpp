/*
 * Tests how the import reports a rejected basic file. Each case runs a full import, or just
 * StartLoad, expecting failure. It then checks the error's code, its file name (converted with
 * Cp932FromPath), and its 1-based line, with 0 where no line applies. It also checks that the
 * store is left holding no data. Cases cover malformed lines, wrong field counts and years, and
 * substance or industry lines with no facility. They also cover missing files, a missing code
 * table, a FIFO or device, and a file too large for 32-bit offsets.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "datastore/store/CVelmoraData.h"
#include "import_fixture.h"
#include "scratch_folder.h"
#include "platform/paths.h"

namespace {

// Values 0 to 2 index the files array in each test and name the file the error must point at.
enum WhichFile { kPlant, kMatter, kIndustry };

struct ErrorCase {
  const char* name;
  const char* plant;
  const char* matter;
  const char* industry;
  // Expected error code.
  int code;
  // Expected file.
  WhichFile file;
  // Expected 1-based line within the named file.
  int line;
};

const char* const kPlantFile = "base/plant.csv";
const char* const kMatterFile = "base/matter.csv";
const char* const kIndustryFile = "base/industry.csv";

// Every rejected line, with the code, file and 1-based line the error record names. The base
// data set has facilities ...10, ...20 and ...30 declaring 2, 1 and 0 substances.
const ErrorCase kErrorCases[] = {
    {"main sheet: open quote", "errors/plant_quote.csv", kMatterFile, kIndustryFile,
     JOBERR_CSV_FORMAT, kPlant, 2},
    {"main sheet: NUL byte", "errors/plant_nul.csv", kMatterFile, kIndustryFile,
     JOBERR_CSV_FORMAT, kPlant, 3},
    {"main sheet: 21 fields", "errors/plant_fields.csv", kMatterFile, kIndustryFile,
     JOBERR_CSV_FIELDS, kPlant, 2},
    {"main sheet: 23 fields in 2022", "errors/plant_2022_columns.csv", kMatterFile,
     kIndustryFile, JOBERR_CSV_FIELDS, kPlant, 1},
    {"main sheet: 22 fields in 2023", "errors/plant_2023_columns.csv", kMatterFile,
     kIndustryFile, JOBERR_CSV_FIELDS, kPlant, 1},
    {"main sheet: 23 fields after a line of 22", "errors/plant_layouts.csv", kMatterFile,
     kIndustryFile, JOBERR_CSV_FIELDS, kPlant, 2},
    {"main sheet: another year", "errors/plant_years.csv", kMatterFile, kIndustryFile,
     JOBERR_CSV_YEARS, kPlant, 3},
    {"main sheet: year 99999999999", "errors/plant_year_far.csv", kMatterFile, kIndustryFile,
     JOBERR_CSV_FIELDS, kPlant, 1},
    {"main sheet: year 20230", "errors/plant_year_20230.csv", kMatterFile, kIndustryFile,
     JOBERR_CSV_FIELDS, kPlant, 1},
    {"main sheet: year 2000", "errors/plant_year_2000.csv", kMatterFile, kIndustryFile,
     JOBERR_CSV_FIELDS, kPlant, 1},
    {"main sheet: empty file", "errors/plant_empty.csv", kMatterFile, kIndustryFile,
     JOBERR_CSV_FIELDS, kPlant, 1},
    {"attachment: open quote", kPlantFile, "errors/matter_quote.csv", kIndustryFile,
     JOBERR_CSV_FORMAT, kMatter, 2},
    {"attachment: NUL byte", kPlantFile, "errors/matter_nul.csv", kIndustryFile,
     JOBERR_CSV_FORMAT, kMatter, 2},
    // A CR without LF would end the reader's line and hide the records after it.
    {"attachment: CR line ends", kPlantFile, "errors/matter_cr_line_ends.csv", kIndustryFile,
     JOBERR_CSV_FIELDS, kMatter, 1},
    {"attachment: a lone CR in a field", kPlantFile, "errors/matter_lone_cr.csv", kIndustryFile,
     JOBERR_CSV_FIELDS, kMatter, 2},
    {"attachment: 15 fields in 2021", kPlantFile, "errors/matter_old_layout.csv", kIndustryFile,
     JOBERR_CSV_FIELDS, kMatter, 3},
    {"attachment: 41 fields in 2005", "y2005/plant.csv", "errors/matter_new_layout_2005.csv",
     kIndustryFile, JOBERR_CSV_FIELDS, kMatter, 2},
    {"industries: 2 fields", kPlantFile, kMatterFile, "errors/industry_fields.csv",
     JOBERR_CSV_FIELDS, kIndustry, 2},
    {"industries: open quote", kPlantFile, kMatterFile, "errors/industry_quote.csv",
     JOBERR_CSV_FORMAT, kIndustry, 3},
    // Substance lines without their facility: the line of the file, wherever it sorts.
    {"attachment: no facility, sorts between two", kPlantFile, "errors/matter_orphan_middle.csv",
     kIndustryFile, JOBERR_CSV_FIELDS, kMatter, 4},
    {"attachment: no facility, sorts first", kPlantFile, "errors/matter_orphan_first.csv",
     kIndustryFile, JOBERR_CSV_FIELDS, kMatter, 3},
    {"attachment: no facility, sorts last", kPlantFile, "errors/matter_orphan_end.csv",
     kIndustryFile, JOBERR_CSV_FIELDS, kMatter, 1},
    {"attachment: more lines than declared", kPlantFile, "errors/matter_surplus_middle.csv",
     kIndustryFile, JOBERR_CSV_FIELDS, kMatter, 3},
    {"attachment: lines of the last facility, which declares none", kPlantFile,
     "errors/matter_surplus_last.csv", kIndustryFile, JOBERR_CSV_FIELDS, kMatter, 4},
    {"industries: no facility, sorts between two", kPlantFile, kMatterFile,
     "errors/industry_orphan_middle.csv", JOBERR_CSV_FIELDS, kIndustry, 3},
    {"industries: no facility, sorts last", kPlantFile, kMatterFile,
     "errors/industry_orphan_end.csv", JOBERR_CSV_FIELDS, kIndustry, 1},
};

TEST(CVelmoraDataImportErrors, ReportsTheFileAndLineOfEveryRejectedLine) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  for (const ErrorCase& test : kErrorCases) {
    SCOPED_TRACE(test.name);
    // The array order matches WhichFile, so files[kPlant] and files[test.file] pick the right
    // path.
    const std::filesystem::path files[] = {ImportData(test.plant), ImportData(test.matter),
                                           ImportData(test.industry)};
    CVelmoraData store;
    ASSERT_EQ(RunImport(store, files[kPlant], files[kMatter], files[kIndustry]), JOB_ERROR);
    const CJobError error = JobErrorOf(store);
    EXPECT_EQ(error.m_nCode, test.code);
    EXPECT_EQ(error.m_strFile, platform::Cp932FromPath(files[test.file]));
    EXPECT_EQ(error.m_nLine, test.line);
    EXPECT_TRUE(HoldsNoData(store));
  }
}

TEST(CVelmoraDataImportErrors, AMissingCodeTableNamesItsFile) {
  const ModuleFolderGuard folder(ImportData("incomplete"));
  CVelmoraData store;
  ASSERT_EQ(RunImport(store, ImportData(kPlantFile), ImportData(kMatterFile), ""), JOB_ERROR);
  const CJobError error = JobErrorOf(store);
  EXPECT_EQ(error.m_nCode, JOBERR_FILE_OPEN);
  EXPECT_EQ(error.m_strFile,
            platform::Cp932FromPath(ImportData("incomplete/csvfiles/notice_2021.csv")));
  EXPECT_EQ(error.m_nLine, 0);
  EXPECT_TRUE(HoldsNoData(store));
}

TEST(CVelmoraDataImportErrors, AFileThatCannotBeOpenedIsNamed) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const std::filesystem::path missing = ImportData("no_such_file.csv");

  // The main sheet and the attachment: the load does not start.
  for (const bool plantMissing : {true, false}) {
    SCOPED_TRACE(plantMissing ? "main sheet" : "attachment");
    CVelmoraData store;
    // Exactly one of the two paths is the missing file; StartLoad refuses before any job runs,
    // leaving the state JOB_IDLE.
    EXPECT_FALSE(store.StartLoad(plantMissing ? missing : ImportData(kPlantFile),
                                 plantMissing ? ImportData(kMatterFile) : missing,
                                 ImportData(kIndustryFile)));
    EXPECT_EQ(store.GetJobState(), JOB_IDLE);
    const CJobError error = JobErrorOf(store);
    EXPECT_EQ(error.m_nCode, JOBERR_FILE_OPEN);
    EXPECT_EQ(error.m_strFile, platform::Cp932FromPath(missing));
    EXPECT_TRUE(HoldsNoData(store));
  }

  // An industries file that was named is not quietly left out.
  CVelmoraData store;
  ASSERT_EQ(RunImport(store, ImportData(kPlantFile), ImportData(kMatterFile), missing),
            JOB_ERROR);
  const CJobError error = JobErrorOf(store);
  EXPECT_EQ(error.m_nCode, JOBERR_FILE_OPEN);
  EXPECT_EQ(error.m_strFile, platform::Cp932FromPath(missing));
  EXPECT_EQ(error.m_nLine, 0);
  EXPECT_TRUE(HoldsNoData(store));
}

// A FIFO nobody writes to, or a device, named as a basic file is refused at once, never
// waited on or read without end.
TEST(CVelmoraDataImportErrors, AFifoOrDeviceNamedAsABasicFileIsRefusedWithoutWaiting) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const ScratchFolder folderOfFiles;
  const std::filesystem::path& scratch = folderOfFiles.path();
  const std::filesystem::path fifo = scratch / "plant.csv";
  // The FIFO has no writer, so any blocking open or read of it would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  for (const std::filesystem::path& odd : {fifo, std::filesystem::path("/dev/zero")}) {
    SCOPED_TRACE(odd.string());
    CVelmoraData store;
    // As a main sheet the odd file is refused by StartLoad itself.
    EXPECT_FALSE(store.StartLoad(odd, ImportData(kMatterFile), ImportData(kIndustryFile)));
    EXPECT_EQ(JobErrorOf(store).m_nCode, JOBERR_FILE_OPEN);
    EXPECT_EQ(JobErrorOf(store).m_strFile, platform::Cp932FromPath(odd));

    // As an industries file it is refused during the job; the same store is reused after the
    // failed StartLoad.
    ASSERT_EQ(RunImport(store, ImportData(kPlantFile), ImportData(kMatterFile), odd), JOB_ERROR);
    EXPECT_EQ(JobErrorOf(store).m_nCode, JOBERR_FILE_OPEN);
    EXPECT_EQ(JobErrorOf(store).m_strFile, platform::Cp932FromPath(odd));
    EXPECT_TRUE(HoldsNoData(store));
  }
}

// Offsets into a basic file are 32-bit: a file of 2 GB cannot be indexed and is refused.
TEST(CVelmoraDataImportErrors, AFileOfTwoGigabytesIsRefused) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const ScratchFolder folderOfFiles;
  const std::filesystem::path& scratch = folderOfFiles.path();
  const std::filesystem::path huge = scratch / "matter.csv";
  // The copy begins with the real attachment's lines, so the refusal comes from the size, not the
  // content.
  std::filesystem::copy_file(ImportData(kMatterFile), huge);
  // 2^31 is 2147483648 bytes, one past the largest signed 32-bit offset, 2147483647.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 31);  // sparse: no disk is used

  CVelmoraData store;
  EXPECT_EQ(RunImport(store, ImportData(kPlantFile), huge, ImportData(kIndustryFile)),
            JOB_ERROR);
  const CJobError error = JobErrorOf(store);
  EXPECT_EQ(error.m_nCode, JOBERR_FILE_OPEN);
  EXPECT_EQ(error.m_strFile, platform::Cp932FromPath(huge));
  EXPECT_EQ(error.m_nLine, 0);
  EXPECT_TRUE(HoldsNoData(store));
}

}  // namespace
