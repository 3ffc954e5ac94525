// Basic files that another program changes while a page holds them: a job that read them
// then fails with the file-open error naming the file, whatever it made of the lines, unless
// the change came after the job put its result out.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CVelmoraData.h"
#include "import_fixture.h"
#include "platform/mapping_guard.h"
#include "platform/paths.h"
#include "platform/shared_read_file.h"
#include "platform/text_lines.h"
#include "repeated_data_set.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The base data set copied into `folder` and imported into `store`.
void ImportCopies(CVelmoraData& store, const fs::path& folder) {
  for (const char* name : {"plant.csv", "matter.csv", "industry.csv"}) {
    fs::copy_file(ImportData(std::string("base/") + name), folder / name);
  }
  ASSERT_EQ(RunImport(store, folder / "plant.csv", folder / "matter.csv", folder / "industry.csv"),
            JOB_DONE);
}

struct ChangedFileCase {
  const char* name;
  // Runs inside the job: truncates `file` (which a page holds) and goes on as a worker would.
  std::function<void(CVelmoraData& reader, const fs::path& file)> worker;
  bool otherStore;  // the file is the other store's, read by the job
  int state;
  int code;
};

// The truncation happens inside the job, after the job's files were found unchanged at its start.
TEST(CVelmoraDataChangedFiles, AJobThatReadsAFileTruncatedWhileItRunsFails) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const auto readThrough = [](CVelmoraData& reader, const fs::path& file) {
    fs::resize_file(file, 0);
    std::string field;
    reader.GetMatterFieldInJob(0, 0, 1024, field);  // zero bytes where the line was
    reader.GetPlantFieldInJob(0, 0, 1024, field);
  };
  const ChangedFileCase cases[] = {
      {"the worker returns", readThrough, false, JOB_ERROR, JOBERR_FILE_OPEN},
      {"the worker fails on what it read",
       [&](CVelmoraData& reader, const fs::path& file) {
         readThrough(reader, file);
         throw CCsvfileFormatException(platform::Cp932FromPath(file), 2, JOBERR_CSV_FORMAT);
       },
       false, JOB_ERROR, JOBERR_FILE_OPEN},
      {"another store's file", readThrough, true, JOB_ERROR, JOBERR_FILE_OPEN},
      {"the user cancels",
       [&](CVelmoraData& reader, const fs::path& file) {
         readThrough(reader, file);
         throw INSIDE_CANCEL;
       },
       false, JOB_IDLE, JOBERR_NONE},
      {"the worker's last look before its result",
       [&](CVelmoraData& reader, const fs::path& file) {
         readThrough(reader, file);
         reader.ThrowIfFilesChangedBeforeResult();
       },
       false, JOB_ERROR, JOBERR_FILE_OPEN},
      {"the change comes after the result is out",
       [](CVelmoraData& reader, const fs::path& file) {
         reader.ThrowIfFilesChangedBeforeResult();
         fs::resize_file(file, 0);
       },
       false, JOB_DONE, JOBERR_NONE},
  };
  for (const ChangedFileCase& test : cases) {
    SCOPED_TRACE(test.name);
    const ScratchFolder ownFiles;
    const ScratchFolder otherFiles;
    CVelmoraData store;
    CVelmoraData other;
    ImportCopies(store, ownFiles.path());
    ImportCopies(other, otherFiles.path());
    CVelmoraData& reader = test.otherStore ? other : store;
    const fs::path file = (test.otherStore ? otherFiles : ownFiles).path() / "matter.csv";
    ASSERT_TRUE(store.StartJob([&] { test.worker(reader, file); }, JOB_IDLE, {&store, &other}));
    EXPECT_EQ(WaitForJobEnd(store), test.state);
    const CJobError error = JobErrorOf(store);
    EXPECT_EQ(error.m_nCode, test.code);
    if (test.code == JOBERR_FILE_OPEN) {
      EXPECT_EQ(error.m_strFile, platform::Cp932FromPath(file));
      EXPECT_EQ(error.m_nLine, 0);
    }
  }
}

// A file of many pages is cut short while a job reads it, other threads opening and closing
// files all the while: the job reads on to the end, zeros only where the file no longer is, for
// one signal however much was cut, and then names the file.
TEST(CVelmoraDataChangedFiles, AJobReadsOnThroughAFileCutShortForOneSignal) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t size = 512 * page + 100;  // the last page partly filled
  const struct {
    const char* name;
    std::size_t newSize;
  } cases[] = {{"one page cut off", size - page}, {"half the file", size / 2}, {"all of it", 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const ScratchFolder files;
    const fs::path matter = files.path() / "matter.csv";
    const fs::path other = files.path() / "plant.csv";
    std::ofstream(matter, std::ios::binary) << std::string(size, 'x');
    std::ofstream(other, std::ios::binary) << "other";
    CVelmoraData store;
    ASSERT_TRUE(store.OpenMatterFile(matter));

    std::atomic<bool> jobEnded{false};
    std::vector<std::thread> openers;
    for (int thread = 0; thread < 3; ++thread) {
      openers.emplace_back([&] {
        while (!jobEnded) {
          platform::SharedReadFile file;
          if (file.Open(other)) {
            EXPECT_EQ(file.Contents()[0], 'o');
          }
        }
      });
    }
    std::atomic<bool> reading{false};
    std::atomic<bool> cut{false};
    std::size_t bytesRead = 0;
    const std::uint64_t faultsBefore = platform::GuardedFaultsAnswered();
    ASSERT_TRUE(store.StartJob(
        [&] {
          const std::string_view contents = store.MatterFileInJob().Contents();
          EXPECT_EQ(contents.front(), 'x');
          reading = true;
          for (int poll = 0; poll < 60000 && !cut; ++poll) {
            ::usleep(1000);
          }
          bytesRead = static_cast<std::size_t>(std::count(contents.begin(), contents.end(), 'x'));
        },
        JOB_IDLE));
    while (!reading && store.GetJobState() == JOB_RUNNING) {
      ::usleep(100);
    }
    fs::resize_file(matter, test.newSize);
    cut = true;
    const int state = WaitForJobEnd(store);
    jobEnded = true;
    for (std::thread& opener : openers) {
      opener.join();
    }
    EXPECT_EQ(state, JOB_ERROR);
    EXPECT_EQ(JobErrorOf(store).m_nCode, JOBERR_FILE_OPEN);
    EXPECT_EQ(JobErrorOf(store).m_strFile, platform::Cp932FromPath(matter));
    EXPECT_EQ(bytesRead, test.newSize);
    // What the file still holds reads as the file's afterwards too.
    const std::string_view contents = store.GetMatterFileHandle()->Contents();
    EXPECT_EQ(static_cast<std::size_t>(std::count(contents.begin(), contents.end(), 'x')),
              test.newSize);
    EXPECT_EQ(platform::GuardedFaultsAnswered() - faultsBefore, 1u);
  }
}

// The next job of a page whose `file` was truncated ends with the file-open error naming it.
void ExpectTheNextJobToNameTheFile(CVelmoraData& store, const fs::path& file) {
  ASSERT_TRUE(store.StartSortRowList());
  EXPECT_EQ(WaitForJobEnd(store), JOB_ERROR);
  EXPECT_EQ(JobErrorOf(store).m_nCode, JOBERR_FILE_OPEN);
  EXPECT_EQ(JobErrorOf(store).m_strFile, platform::Cp932FromPath(file));
}

// Another program truncates a loaded file: reading it never kills the program (the lost bytes
// read as nothing), and the next job names the file with the import's file-open error.
TEST(CVelmoraDataChangedFiles, AFileTruncatedByAnotherProgramFailsTheNextJobInsteadOfCrashing) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const ScratchFolder files;
  CVelmoraData store;
  ImportCopies(store, files.path());
  std::filesystem::resize_file(files.path() / "matter.csv", 0);
  std::string field = "old";
  store.GetMatterField(0, 0, 1024, field);
  EXPECT_EQ(field, "");
  ExpectTheNextJobToNameTheFile(store, files.path() / "matter.csv");
  store.ResetAll();
}

// 70 pages hold 210 mapped files; the last page's main sheet is truncated and read.
TEST(CVelmoraDataChangedFiles, EveryPageIsGuardedHoweverManyAreOpen) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const ScratchFolder files;
  std::vector<std::unique_ptr<CVelmoraData>> pages;
  for (int page = 0; page < 69; ++page) {
    pages.push_back(std::make_unique<CVelmoraData>());
    ASSERT_TRUE(pages.back()->OpenPlantFile(ImportData("base/plant.csv")));
    ASSERT_TRUE(pages.back()->OpenMatterFile(ImportData("base/matter.csv")));
    ASSERT_TRUE(pages.back()->OpenIndustryFile(ImportData("base/industry.csv")));
  }
  CVelmoraData last;
  ImportCopies(last, files.path());
  fs::resize_file(files.path() / "plant.csv", 0);
  std::string field = "old";
  last.GetPlantField(0, 0, 1024, field);
  EXPECT_EQ(field, "");
  ExpectTheNextJobToNameTheFile(last, files.path() / "plant.csv");
}

// The attachment rewritten in place, same size (",1," becomes ",7,"), its modification time set
// back: the amounts kept at import no longer match the file, so the next job refuses it.
TEST(CVelmoraDataChangedFiles, ARewriteThatKeepsSizeAndModificationTimeFailsTheNextJob) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const ScratchFolder files;
  CVelmoraData store;
  ImportCopies(store, files.path());
  const fs::path matter = files.path() / "matter.csv";
  std::string contents;
  ASSERT_TRUE(platform::ReadWholeFile(matter, contents));
  const std::size_t amount = contents.find(",1,");
  ASSERT_NE(amount, std::string::npos);
  struct stat before = {};
  ASSERT_EQ(::stat(matter.c_str(), &before), 0);
  // The change time has the granularity of the kernel's clock tick.
  ::usleep(20000);
  const int descriptor = ::open(matter.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(::pwrite(descriptor, "7", 1, static_cast<off_t>(amount + 1)), 1);
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::futimens(descriptor, times), 0);
  ::close(descriptor);
  struct stat after = {};
  ASSERT_EQ(::stat(matter.c_str(), &after), 0);
  ASSERT_EQ(after.st_size, before.st_size);
  ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

  ASSERT_TRUE(store.StartCopyRowList());
  EXPECT_EQ(WaitForJobEnd(store), JOB_ERROR);
  EXPECT_EQ(JobErrorOf(store).m_nCode, JOBERR_FILE_OPEN);
  EXPECT_EQ(JobErrorOf(store).m_strFile, platform::Cp932FromPath(matter));
  std::string text;
  EXPECT_FALSE(store.TakeCopyText(text));
}

// The attachment is cut in half during the import: once the job has reported progress and
// before it has set the data year, which it does under the store's lock once the three files
// are indexed side by side, before their lines are joined. The test looks under the same lock.
TEST(CVelmoraDataChangedFiles, AnImportWhoseAttachmentIsTruncatedReportsTheChange) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const ScratchFolder files;
  constexpr int kCopies = 20000;
  const fs::path plant = files.path() / "plant.csv";
  const fs::path matter = files.path() / "matter.csv";
  const fs::path industry = files.path() / "industry.csv";
  WriteLines(plant, RepeatedBaseLines("plant.csv", kCopies));
  WriteLines(industry, RepeatedBaseLines("industry.csv", kCopies));
  const std::vector<std::string> matterLines = RepeatedBaseLines("matter.csv", kCopies);
  bool truncated = false;
  // Should the job index all three files between two looks, the load is tried again.
  for (int attempt = 0; attempt < 10 && !truncated; ++attempt) {
    WriteLines(matter, matterLines);
    CVelmoraData store;
    ASSERT_TRUE(store.StartLoad(plant, matter, industry));
    while (!truncated && store.GetJobState() == JOB_RUNNING) {
      {
        const std::lock_guard lock(store.GetLock());
        if (store.GetDataYear() != 0) {
          break;
        }
        if (store.GetProgress() > 0) {
          fs::resize_file(matter, fs::file_size(matter) / 2);
          truncated = true;
        }
      }
      ::usleep(100);
    }
    const int state = WaitForJobEnd(store);
    if (!truncated) {
      continue;
    }
    EXPECT_EQ(state, JOB_ERROR);
    const CJobError error = JobErrorOf(store);
    EXPECT_EQ(error.m_nCode, JOBERR_FILE_OPEN);
    EXPECT_EQ(error.m_strFile, platform::Cp932FromPath(matter));
    EXPECT_EQ(error.m_nLine, 0);
    EXPECT_TRUE(HoldsNoData(store));
  }
  EXPECT_TRUE(truncated);
}

}  // namespace
