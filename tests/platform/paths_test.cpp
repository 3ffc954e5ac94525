#include "platform/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/cp932.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system temporary folder, removed with the test.
class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("velmora_paths_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    platform::SetModuleFolder({});
    fs::remove_all(folder_);
  }
  void Touch(const fs::path& name) { std::ofstream(folder_ / name) << "x"; }

  fs::path folder_;
};

TEST_F(PathsTest, Cp932NamesBecomeUtf8PathsAndBack) {
  const std::string_view name = "大気_ソ表.csv";
  const fs::path path = platform::PathFromCp932(name);
  const char8_t* utf8 = u8"大気_ソ表.csv";
  EXPECT_EQ(path.string(), reinterpret_cast<const char*>(utf8));
  EXPECT_EQ(platform::Cp932FromPath(path), name);
  // The 5C trail bytes of "ソ表" must not split the name into folders.
  EXPECT_FALSE(path.has_parent_path());
}

TEST_F(PathsTest, FindsFilesIgnoringLetterCase) {
  Touch("Emission.CSV");
  Touch(platform::PathFromCp932("ＰＲＴＲ物質.csv"));
  Touch("exact.csv");
  Touch("EXACT.csv");
  fs::create_directory(folder_ / "folder.csv");

  struct Case {
    std::string_view name;
    const char8_t* found;  // nullptr when nothing matches
  };
  const Case cases[] = {
      {"Emission.CSV", u8"Emission.CSV"},
      {"emission.csv", u8"Emission.CSV"},
      {"EMISSION.csv", u8"Emission.CSV"},
      {"ｐｒｔｒ物質.CSV", u8"ＰＲＴＲ物質.csv"},
      {"exact.csv", u8"exact.csv"},  // the exact name wins over a case-folded one
      {"EXACT.csv", u8"EXACT.csv"},
      {"emission.tsv", nullptr},
      {"folder.csv", nullptr},       // folders are not files
  };
  for (const Case& c : cases) {
    const auto found = platform::FindFileIgnoringCase(folder_, c.name);
    if (c.found == nullptr) {
      EXPECT_FALSE(found.has_value()) << platform::Cp932ToUtf8(c.name);
    } else {
      ASSERT_TRUE(found.has_value()) << platform::Cp932ToUtf8(c.name);
      EXPECT_EQ(*found, folder_ / fs::path(c.found));
    }
  }
  EXPECT_FALSE(platform::FindFileIgnoringCase(folder_ / "missing", "a.csv").has_value());
}

TEST_F(PathsTest, ModuleFolderIsTheExecutablesUnlessSet) {
  EXPECT_EQ(platform::ModuleFolder(), fs::canonical("/proc/self/exe").parent_path());
  platform::SetModuleFolder(folder_);
  EXPECT_EQ(platform::ModuleFolder(), folder_);
  platform::SetModuleFolder({});
  EXPECT_EQ(platform::ModuleFolder(), fs::canonical("/proc/self/exe").parent_path());
}

// The write test of an output folder leaves the folder exactly as it was, whatever files of
// the user's lie there, and fails for a folder that is missing, a file or not writable.
TEST_F(PathsTest, FolderWriteTestTouchesNoFileOfTheUsers) {
  std::ofstream(folder_ / "Dummy.txt") << "the user's own text";
  const auto before = fs::last_write_time(folder_ / "Dummy.txt");
  EXPECT_TRUE(platform::IsFolderWritable(folder_));
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<fs::path>{"Dummy.txt"});
  std::ifstream kept(folder_ / "Dummy.txt");
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "the user's own text");
  EXPECT_EQ(fs::last_write_time(folder_ / "Dummy.txt"), before);

  EXPECT_FALSE(platform::IsFolderWritable(folder_ / "missing"));
  EXPECT_FALSE(platform::IsFolderWritable(folder_ / "Dummy.txt"));
  if (::geteuid() != 0) {  // the superuser writes into any folder
    fs::create_directory(folder_ / "locked");
    fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(platform::IsFolderWritable(folder_ / "locked"));
    fs::permissions(folder_ / "locked", fs::perms::owner_all);
  }
}

}  // namespace
