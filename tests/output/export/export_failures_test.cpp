// An export that cannot finish leaves none of the files it wrote, says which file failed, and
// never touches a file it did not write; a finished basic export leaves no industries file
// without an industry line.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "export_fixture.h"
#include "output/export/output_jobs.h"
#include "platform/paths.h"
#include "rename_watch.h"

namespace fs = std::filesystem;
using namespace output_test;

namespace {

COutputSettings Request(int kind, int format) {
  COutputSettings request;
  request.m_nKind = kind;
  request.m_nFormat = format;
  request.m_bHeader = 1;
  return request;
}

CJobError ErrorOf(const CVelmoraData& store) {
  CJobError error;
  store.GetJobError(error);
  return error;
}

// Buffered bytes meet the full device only when the file is closed: the close decides.
TEST(ExportFailuresTest, AFileThatCannotBeWrittenWholeFailsTheJob) {
  for (const int kind : {OUTPUT_MERGED, OUTPUT_STATISTICS}) {
    for (const int format : {OUTPUT_FORMAT_TEXT, OUTPUT_FORMAT_XLSX}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " format " << format);
      CVelmoraData store;
      LoadFixture(store, 2015);
      CheckAllRows(store);
      COutputSettings request = Request(kind, format);
      request.m_szPath[0] = "/dev/full";
      EXPECT_EQ(RunExport(store, request), JOB_ERROR);
      EXPECT_EQ(ErrorOf(store).m_nCode, JOBERR_NONE);
      EXPECT_EQ(ErrorOf(store).m_strFile, "/dev/full");
      EXPECT_TRUE(fs::exists("/dev/full"));  // a device is never removed
    }
  }
}

// The attachment file cannot be created: the main-sheet file already written is removed,
// and an existing file at the industries path, which the job never reached, is left as it was.
TEST(ExportFailuresTest, RemovesWhatItWroteAndNothingElse) {
  for (const int format : {OUTPUT_FORMAT_TEXT, OUTPUT_FORMAT_XLSX}) {
    SCOPED_TRACE(format);
    CVelmoraData store;
    LoadFixture(store, 2009);
    CheckAllRows(store);
    TemporaryFolder folder;
    std::ofstream(folder / "plain") << "not a folder";
    std::ofstream(folder / "industries.txt") << "an earlier file";
    COutputSettings request = Request(OUTPUT_BASIC, format);
    request.m_szPath = {folder / "main.txt", folder / "plain" / "attachment.txt",
                        folder / "industries.txt"};
    EXPECT_EQ(RunExport(store, request), JOB_ERROR);
    EXPECT_EQ(ErrorOf(store).m_strFile, platform::Cp932FromPath(request.m_szPath[1]));
    EXPECT_FALSE(fs::exists(request.m_szPath[0]));
    EXPECT_EQ(ReadFile(request.m_szPath[2]), "an earlier file");
  }
}

// Writing over a basic file the store reads would pull the data from under it.
TEST(ExportFailuresTest, RefusesToWriteOverALoadedBasicFile) {
  TemporaryFolder folder;
  const fs::path copy = folder / "youshiki.csv";
  fs::copy_file(YearFolder(2015) / "youshiki.csv", copy);
  CVelmoraData store;
  LoadFixture(store, 2015);
  store.ClosePlantFile();
  ASSERT_TRUE(store.OpenPlantFile(copy));
  CheckAllRows(store);
  const std::string before = ReadFile(copy);

  COutputSettings request = Request(OUTPUT_BASIC, OUTPUT_FORMAT_TEXT);
  request.m_szPath[0] = folder / "." / "youshiki.csv";
  EXPECT_EQ(RunExport(store, request), JOB_ERROR);
  EXPECT_EQ(ReadFile(copy), before);
  std::string field;
  store.GetPlantField(0, 0, 1024, field);
  EXPECT_EQ(field, "01202000000001-15");
}

// Another page's loaded file is refused like the page's own: writing it would pull the data
// from under that page.
TEST(ExportFailuresTest, RefusesToWriteOverAFileAnotherPageHasLoaded) {
  TemporaryFolder folder;
  const fs::path copy = folder / "youshiki.csv";
  fs::copy_file(YearFolder(2015) / "youshiki.csv", copy);
  CVelmoraData otherPage;
  ASSERT_TRUE(otherPage.OpenPlantFile(copy));
  const std::string before = ReadFile(copy);

  CVelmoraData store;
  LoadFixture(store, 2015);
  CheckAllRows(store);
  COutputSettings request = Request(OUTPUT_MERGED, OUTPUT_FORMAT_TEXT);
  request.m_szPath[0] = copy;
  EXPECT_EQ(RunExport(store, request), JOB_ERROR);
  EXPECT_EQ(ErrorOf(store).m_strFile, platform::Cp932FromPath(copy));
  EXPECT_EQ(ReadFile(copy), before);
}

// Files are written beside their targets and take their places only when every file has been
// written whole: the industries file meeting the full device leaves the earlier main sheet and
// attachment files as they were. A link is followed and kept.
TEST(ExportFailuresTest, AFailedExportLeavesEveryExistingFileAsItWas) {
  for (const int format : {OUTPUT_FORMAT_TEXT, OUTPUT_FORMAT_XLSX}) {
    SCOPED_TRACE(format);
    CVelmoraData store;
    LoadFixture(store, 2015);
    CheckAllRows(store);
    TemporaryFolder folder;
    std::ofstream(folder / "main.txt") << "an earlier main sheet";
    std::ofstream(folder / "attachment.txt") << "an earlier attachment";
    fs::create_symlink("/dev/full", folder / "industries.txt");
    COutputSettings request = Request(OUTPUT_BASIC, format);
    request.m_szPath = {folder / "main.txt", folder / "attachment.txt",
                        folder / "industries.txt"};
    EXPECT_EQ(RunExport(store, request), JOB_ERROR);
    EXPECT_EQ(ErrorOf(store).m_strFile, platform::Cp932FromPath(request.m_szPath[2]));
    EXPECT_EQ(ReadFile(folder / "main.txt"), "an earlier main sheet");
    EXPECT_EQ(ReadFile(folder / "attachment.txt"), "an earlier attachment");
    EXPECT_TRUE(fs::is_symlink(folder / "industries.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 3);

    // Written through a link, the file it names is replaced and the link stays.
    fs::remove(folder / "industries.txt");
    fs::create_symlink(folder / "real_industries.txt", folder / "industries.txt");
    ASSERT_EQ(RunExport(store, request), JOB_DONE);
    EXPECT_TRUE(fs::is_symlink(folder / "industries.txt"));
    EXPECT_FALSE(ReadFile(folder / "real_industries.txt").empty());
    EXPECT_NE(ReadFile(folder / "main.txt"), "an earlier main sheet");
  }
}

// The attachment's finished file vanishes the moment the main sheet has taken its target's
// place, so the attachment cannot follow: the main sheet gives way to the earlier file again
// (or goes where there was none), and the failed export leaves every target as it was.
TEST(ExportFailuresTest, AFileThatCannotTakeItsPlaceTakesBackTheOnesBefore) {
  for (const int format : {OUTPUT_FORMAT_TEXT, OUTPUT_FORMAT_XLSX}) {
    for (const bool earlierFiles : {true, false}) {
      SCOPED_TRACE(testing::Message() << "format " << format << " earlier files " << earlierFiles);
      CVelmoraData store;
      LoadFixture(store, 2015);
      CheckAllRows(store);
      TemporaryFolder folder;
      COutputSettings request = Request(OUTPUT_BASIC, format);
      request.m_szPath = {folder / "main", folder / "attachment", folder / "industries"};
      if (earlierFiles) {
        for (const fs::path& target : request.m_szPath) {
          std::ofstream(target) << "an earlier " << target.filename().string();
        }
      }
      RenameWatch watch(folder.Path(), [&](const fs::path& renamed) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
          if (entry.path().extension() == ".part" && entry.path() != renamed) {
            fs::remove(entry.path());
          }
        }
      });
      EXPECT_EQ(RunExport(store, request), JOB_ERROR);
      ASSERT_TRUE(watch.Fired());
      EXPECT_EQ(ErrorOf(store).m_strFile, platform::Cp932FromPath(request.m_szPath[1]));
      for (const fs::path& target : request.m_szPath) {
        if (earlierFiles) {
          EXPECT_TRUE(ReadFile(target) == "an earlier " + target.filename().string()) << target;
        } else {
          EXPECT_FALSE(fs::exists(target)) << target;
        }
      }
      EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()),
                earlierFiles ? 3 : 0);
    }
  }
}

// A pipe as the attachment path holds the job at its opening until the test has asked for
// the cancel, so the job sees the request at its first record.
TEST(ExportFailuresTest, CancelLeavesNoFileAndTheStoreIdle) {
  CVelmoraData store;
  LoadFixture(store, 2015);
  CheckAllRows(store);
  TemporaryFolder folder;
  const fs::path pipe = folder / "attachment.pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  COutputSettings request = Request(OUTPUT_BASIC, OUTPUT_FORMAT_TEXT);
  request.m_szPath = {folder / "main.txt", pipe, folder / "industries.txt"};
  PrepareOutput(store, request);
  ASSERT_TRUE(StartOutput(store));
  store.SetCancel(1);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (int waited = 0; store.GetJobState() == JOB_RUNNING && waited < 30000; ++waited) {
    ::usleep(1000);
  }
  ::close(reader);
  EXPECT_EQ(store.GetJobState(), JOB_IDLE);
  EXPECT_FALSE(fs::exists(request.m_szPath[0]));
  EXPECT_FALSE(fs::exists(request.m_szPath[2]));
  EXPECT_TRUE(fs::exists(pipe));  // not a file the job may remove
}

// Pipes as the main-sheet and attachment paths hold the job: once the test's open of the first
// returns, the job has passed its start and waits at the second, where it has read nothing
// yet. The loaded attachment is cut short then, and the lines the job reads of it are zero
// bytes that it must not pass off as the file's.
TEST(ExportFailuresTest, AnAttachmentTruncatedWhileTheJobRunsFailsItAndLeavesNoFile) {
  TemporaryFolder folder;
  fs::create_directories(folder / "data" / "2015");
  for (const char* name : {"youshiki.csv", "besshi.csv", "tagyousyu.csv"}) {
    fs::copy_file(YearFolder(2015) / name, folder / "data" / "2015" / name);
  }
  fs::copy(DataFolder() / "csvfiles", folder / "data" / "csvfiles", fs::copy_options::recursive);
  CVelmoraData store;
  LoadDataSet(store, folder / "data", 2015);
  CheckAllRows(store);
  const fs::path attachment = folder / "data" / "2015" / "besshi.csv";
  const fs::path mainPipe = folder / "main.pipe";
  const fs::path attachmentPipe = folder / "attachment.pipe";
  ASSERT_EQ(::mkfifo(mainPipe.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(attachmentPipe.c_str(), 0600), 0);
  std::ofstream(folder / "industries.txt") << "an earlier industries file";
  COutputSettings request = Request(OUTPUT_BASIC, OUTPUT_FORMAT_TEXT);
  request.m_szPath = {mainPipe, attachmentPipe, folder / "industries.txt"};
  PrepareOutput(store, request);
  ASSERT_TRUE(StartOutput(store));
  const int mainReader = ::open(mainPipe.c_str(), O_RDONLY);
  ASSERT_GE(mainReader, 0);
  fs::resize_file(attachment, 0);
  const int attachmentReader = ::open(attachmentPipe.c_str(), O_RDONLY);
  ASSERT_GE(attachmentReader, 0);
  char buffer[4096];
  for (const int reader : {mainReader, attachmentReader}) {
    while (::read(reader, buffer, sizeof buffer) > 0) {
    }
    ::close(reader);
  }
  for (int waited = 0; store.GetJobState() == JOB_RUNNING && waited < 30000; ++waited) {
    ::usleep(1000);
  }
  EXPECT_EQ(store.GetJobState(), JOB_ERROR);
  EXPECT_EQ(ErrorOf(store).m_nCode, JOBERR_FILE_OPEN);
  EXPECT_EQ(ErrorOf(store).m_strFile, platform::Cp932FromPath(attachment));
  EXPECT_EQ(ReadFile(folder / "industries.txt"), "an earlier industries file");
}

TEST(ExportFailuresTest, NoIndustriesFileWithoutAnIndustryLine) {
  for (const int format : {OUTPUT_FORMAT_TEXT, OUTPUT_FORMAT_XLSX}) {
    for (const int header : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "format " << format << " header " << header);
      CVelmoraData store;
      LoadFixture(store, 2015);
      store.SetRowListValue(LIST_CHECKED, 2, 1);  // facility B has no industry line
      TemporaryFolder folder;
      COutputSettings request = Request(OUTPUT_BASIC, format);
      request.m_bHeader = header;
      request.m_szPath = {folder / "main", folder / "attachment", folder / "industries"};
      ASSERT_EQ(RunExport(store, request), JOB_DONE);
      EXPECT_TRUE(fs::exists(request.m_szPath[0]));
      EXPECT_TRUE(fs::exists(request.m_szPath[1]));
      EXPECT_FALSE(fs::exists(request.m_szPath[2]));
    }
  }
}

}  // namespace
