/*
 * Tests the helpers that hand files to the system shell. SetUp replaces the opener with a lambda
 * that records every requested path and returns answer_. TearDown restores the default opener and
 * module folder and deletes the per-process scratch folder.
 */
#include "datastore/helpers/shell_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "platform/paths.h"

namespace {

class ShellHelpers : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test runs from sharing or deleting each other's folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("velmora_shell_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    SetShellOpener([this](const std::filesystem::path& path) {
      opened_.push_back(path);
      return answer_;
    });
  }
  void TearDown() override {
    SetShellOpener({});
    platform::SetModuleFolder({});
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path MakeFile(const std::filesystem::path& name) {
    std::ofstream(folder_ / name) << "x";
    return folder_ / name;
  }

  std::filesystem::path folder_;
  std::vector<std::filesystem::path> opened_;
  bool answer_ = true;
};

TEST_F(ShellHelpers, OpensOnlyAnExistingFileAndReportsTheOpener) {
  // A missing file must fail before the opener is ever called, so nothing is recorded.
  EXPECT_FALSE(OpenFileByShell(folder_ / "missing.pdf"));
  EXPECT_TRUE(opened_.empty());

  const std::filesystem::path manual = MakeFile("velmora.pdf");
  EXPECT_TRUE(OpenFileByShell(manual));
  answer_ = false;
  // The opener's false answer is passed straight back, and both calls are still recorded.
  EXPECT_FALSE(OpenFileByShell(manual));
  EXPECT_EQ(opened_, (std::vector<std::filesystem::path>{manual, manual}));
}

TEST_F(ShellHelpers, OpensACp932NamedFileBesideTheProgram) {
  const std::filesystem::path document =
      MakeFile(std::filesystem::path(u8"新旧物質対照表.pdf"));
  platform::SetModuleFolder(folder_);
  // The plain literal is resolved against the folder set by SetModuleFolder and must reach the
  // file created from the u8 path.
  EXPECT_TRUE(OpenModuleFolderFile("新旧物質対照表.pdf"));
  EXPECT_FALSE(OpenModuleFolderFile("211015reflist.pdf"));
  EXPECT_EQ(opened_, std::vector<std::filesystem::path>{document});
}

}  // namespace
