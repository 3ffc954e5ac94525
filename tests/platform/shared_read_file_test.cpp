#include "platform/shared_read_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "platform/mapping_guard.h"

namespace {

namespace fs = std::filesystem;

class SharedReadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("velmora_shared_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path Write(const std::string& name, const std::string& contents) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }

  fs::path folder_;
};

// Opens the file for writing with an OFD write lock on its own open file description, as
// another program would (OFD locks conflict between descriptions even within one process).
// -1 when the lock is refused.
int LockForWriting(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (descriptor >= 0 && ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0) {
    return descriptor;
  }
  if (descriptor >= 0) {
    ::close(descriptor);
  }
  return -1;
}

bool WriterCanLock(const fs::path& path) {
  const int descriptor = LockForWriting(path);
  if (descriptor < 0) {
    return false;
  }
  ::close(descriptor);
  return true;
}

TEST_F(SharedReadFileTest, MapsTheWholeFile) {
  const std::string contents = "a,b\r\n\x83\x5C\x1A" + std::string(70000, 'x');
  const fs::path path = Write("data.csv", contents);
  platform::SharedReadFile file;
  ASSERT_TRUE(file.Open(path));
  EXPECT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Path(), path);
  EXPECT_EQ(file.Size(), contents.size());
  EXPECT_EQ(file.Contents(), contents);
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_TRUE(file.Contents().empty());
}

// Bytes read through the descriptor are those of the mapping; a read past the end, or of a
// closed file, fails.
TEST_F(SharedReadFileTest, ReadsPartsOfTheFileAsTheMappingShowsThem) {
  const std::string contents = "0123456789" + std::string(10000, 'y') + "end";
  platform::SharedReadFile file;
  ASSERT_TRUE(file.Open(Write("parts.csv", contents)));
  std::string part(contents.size(), '\0');
  ASSERT_TRUE(file.ReadAt(0, contents.size(), part.data()));
  EXPECT_EQ(part, contents);
  ASSERT_TRUE(file.ReadAt(contents.size() - 5, 5, part.data()));
  EXPECT_EQ(part.substr(0, 5), "y" "yend");
  EXPECT_TRUE(file.ReadAt(3, 0, part.data()));
  EXPECT_FALSE(file.ReadAt(contents.size() - 2, 3, part.data()));
  file.Close();
  EXPECT_FALSE(file.ReadAt(0, 1, part.data()));
}

TEST_F(SharedReadFileTest, EmptyFileOpensWithAnEmptyView) {
  platform::SharedReadFile file;
  ASSERT_TRUE(file.Open(Write("empty.csv", "")));
  EXPECT_EQ(file.Size(), 0u);
  EXPECT_TRUE(file.Contents().empty());
}

TEST_F(SharedReadFileTest, MissingFileOrFolderDoesNotOpen) {
  platform::SharedReadFile file;
  EXPECT_FALSE(file.Open(folder_ / "missing.csv"));
  EXPECT_FALSE(file.Open(folder_));
  EXPECT_FALSE(file.IsOpen());
}

// A FIFO without a writer would block a plain open for ever.
TEST_F(SharedReadFileTest, AFifoOrDeviceDoesNotOpenAndNeverBlocks) {
  const fs::path fifo = folder_ / "plant.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  platform::SharedReadFile file;
  EXPECT_FALSE(file.Open(fifo));
  EXPECT_FALSE(file.Open("/dev/zero"));
  EXPECT_FALSE(file.IsOpen());
}

TEST_F(SharedReadFileTest, RefusesAFileAnotherWriterHoldsAndSharesWithReaders) {
  const fs::path path = Write("locked.csv", "data");
  const int writer = LockForWriting(path);
  ASSERT_GE(writer, 0);
  platform::SharedReadFile file;
  EXPECT_FALSE(file.Open(path));
  EXPECT_FALSE(file.IsOpen());
  ::close(writer);

  ASSERT_TRUE(file.Open(path));
  platform::SharedReadFile second;
  EXPECT_TRUE(second.Open(path));  // readers share the file
  EXPECT_FALSE(WriterCanLock(path));  // a writer is refused while the file is open
  file.Close();
  EXPECT_FALSE(WriterCanLock(path));
  second.Close();
  EXPECT_TRUE(WriterCanLock(path));  // closing released the read locks
}

TEST_F(SharedReadFileTest, MovingHandsOverTheMappingAndTheLock) {
  const fs::path path = Write("moved.csv", "moved contents");
  platform::SharedReadFile first;
  ASSERT_TRUE(first.Open(path));
  platform::SharedReadFile second(std::move(first));
  EXPECT_FALSE(first.IsOpen());
  EXPECT_TRUE(first.Contents().empty());
  EXPECT_EQ(second.Contents(), "moved contents");

  platform::SharedReadFile third;
  ASSERT_TRUE(third.Open(Write("other.csv", "other")));
  third = std::move(second);  // the other file is closed, this one taken over
  EXPECT_FALSE(second.IsOpen());
  EXPECT_EQ(third.Contents(), "moved contents");
  EXPECT_EQ(third.Path(), path);
  EXPECT_FALSE(WriterCanLock(path));  // the lock moved along
  third.Close();
  EXPECT_TRUE(WriterCanLock(path));
}

// Rewrites byte `offset` of the file in place and sets its modification time back, as a
// program that wants its change unseen would; the change time moves on regardless.
void RewriteKeepingSizeAndTime(const fs::path& path, std::size_t offset, char byte) {
  struct stat before = {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  // The change time has the granularity of the kernel's clock tick.
  ::usleep(20000);
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(::pwrite(descriptor, &byte, 1, static_cast<off_t>(offset)), 1);
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::futimens(descriptor, times), 0);
  ::close(descriptor);
}

TEST_F(SharedReadFileTest, SeesEveryChangeOfTheFileUnderItsName) {
  const std::string contents = "A001,1,2\r\n" + std::string(9000, 'z');
  const struct {
    const char* name;
    std::function<void(const fs::path&)> change;
    bool unchanged;
  } cases[] = {
      {"left alone", [](const fs::path&) {}, true},
      {"truncated", [](const fs::path& path) { fs::resize_file(path, 5); }, false},
      {"rewritten in place, same size and modification time",
       [](const fs::path& path) { RewriteKeepingSizeAndTime(path, 5, '7'); }, false},
      {"another file put in its place, same size and modification time",
       [&contents](const fs::path& path) {
         struct stat before = {};
         ::stat(path.c_str(), &before);
         const fs::path other = path.string() + ".new";
         std::ofstream(other, std::ios::binary) << contents;
         const struct timespec times[2] = {before.st_atim, before.st_mtim};
         ::utimensat(AT_FDCWD, other.c_str(), times, 0);
         fs::rename(other, path);
       },
       false},
      // Renaming the file itself changes its change time; renaming its folder does not, and
      // the open file is still what the data came from.
      {"its folder renamed",
       [](const fs::path& path) {
         fs::rename(path.parent_path(), path.parent_path().string() + ".moved");
       },
       true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    fs::create_directories(folder_ / "files");
    const fs::path path = folder_ / "files" / "changed.csv";
    std::ofstream(path, std::ios::binary) << contents;
    platform::SharedReadFile file;
    ASSERT_TRUE(file.Open(path));
    test.change(path);
    EXPECT_EQ(file.IsUnchanged(), test.unchanged);
    file.Close();
    fs::remove_all(folder_ / "files");
    fs::remove_all(folder_ / "files.moved");
  }
}

// Pages past a truncated end read as zeros, and the guard says it put them there.
TEST_F(SharedReadFileTest, ReadsZerosPastATruncatedEndAndKnowsIt) {
  const std::string contents(4 * 4096, 'q');
  const fs::path path = Write("cut.csv", contents);
  platform::SharedReadFile file;
  ASSERT_TRUE(file.Open(path));
  const std::string_view mapped = file.Contents();
  EXPECT_FALSE(platform::MappingPagesReplaced(mapped.data()));
  fs::resize_file(path, 0);
  EXPECT_EQ(mapped[contents.size() - 1], '\0');
  EXPECT_TRUE(platform::MappingPagesReplaced(mapped.data()));
  EXPECT_FALSE(file.IsUnchanged());
}

}  // namespace
