/*
 * Tests the help commands against a temporary program folder, with a recording message service and
 * a shell opener that only records paths. The help file path comes from the program path, and a
 * missing help file is reported at start. The help contents and short manual are opened only when
 * their files exist and otherwise show one warning. Documents under csvfiles are matched without
 * regard to case.
 */
#include "shell/app/help_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datastore/helpers/shell_helpers.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "shell/app/csvfiles_documents.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own, a message recorder and a shell that only remembers what it
// was asked to open.
class HelpCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and test name make the folder distinct per test and run, and a csvfiles
    // folder is made for the document lookup.
    folder_ = fs::temp_directory_path() /
              ("velmora_help_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers from an earlier run are removed first, so no file exists before a test creates it.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "csvfiles");
    // The module folder points at the test folder, so the short manual and csvfiles lookups search
    // there.
    platform::SetModuleFolder(folder_);
    platform::InstallMessageService(&messages_);
    // The opener records the path and reports success, so no document is really opened.
    SetShellOpener([this](const fs::path& path) {
      opened_.push_back(path);
      return true;
    });
  }

  void TearDown() override {
    // The opener and message service are reset before the fixture that owns the recorder and paths
    // goes away.
    SetShellOpener(nullptr);
    platform::InstallMessageService(nullptr);
    platform::SetModuleFolder({});
    fs::remove_all(folder_);
  }

  // Writing one byte is enough for the file to exist.
  static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

  void ExpectCannotOpenHelp() {
    // Exactly one message, so the failure is reported once.
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].caption, "velmora");
    EXPECT_EQ(messages_.shown[0].text, "ヘルプを開くことができません。");
    EXPECT_EQ(messages_.shown[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messages_.shown[0].buttons, platform::MessageButtons::Ok);
  }

  fs::path folder_;
  platform::RecordingMessageService messages_;
  std::vector<fs::path> opened_;
};

TEST(HelpFilePathTest, SameFolderAndNameWithTheExtensionChm) {
  const std::vector<std::pair<fs::path, fs::path>> cases = {
      {"/opt/velmora/bin/velmora", "/opt/velmora/bin/velmora.chm"},
      {"/opt/velmora/bin/velmora.exe", "/opt/velmora/bin/velmora.chm"},
      {"/opt/velmora.3/bin/velmora", "/opt/velmora.3/bin/velmora.chm"},
  };
  // Only the last extension is swapped or added: ".exe" becomes ".chm", while the dot in
  // "velmora.3" is left alone.
  for (const auto& [program, help] : cases) EXPECT_EQ(HelpFilePath(program), help) << program;
}

TEST_F(HelpCommandsTest, MissingHelpFileIsReportedAtStart) {
  const fs::path help = folder_ / "velmora.chm";
  CheckHelpFileAtStart(help);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].caption, "velmora");
  EXPECT_EQ(messages_.shown[0].text,
            "ヘルプファイルが見つかりません。\r\n" + platform::Cp932FromPath(help));
  EXPECT_EQ(messages_.shown[0].icon, platform::MessageIcon::Warning);

  messages_.shown.clear();
  Touch(help);
  CheckHelpFileAtStart(help);
  // Once the file exists, the check stays silent.
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(HelpCommandsTest, HelpContentsOpensTheHelpFile) {
  const fs::path help = folder_ / "velmora.chm";
  OpenHelpContents(help);
  EXPECT_TRUE(opened_.empty());
  ExpectCannotOpenHelp();

  messages_.shown.clear();
  Touch(help);
  OpenHelpContents(help);
  EXPECT_EQ(opened_, (std::vector<fs::path>{help}));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(HelpCommandsTest, ShortManualIsTheProgramFoldersPdf) {
  OpenHelpSimple();
  EXPECT_TRUE(opened_.empty());
  ExpectCannotOpenHelp();

  messages_.shown.clear();
  Touch(folder_ / "velmora.pdf");
  OpenHelpSimple();
  EXPECT_EQ(opened_, (std::vector<fs::path>{folder_ / "velmora.pdf"}));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(HelpCommandsTest, CsvfilesDocumentsAreFoundRegardlessOfCase) {
  const fs::path document = folder_ / "csvfiles" / "211015RefList.PDF";
  Touch(document);
  // The name asked for is lower case, yet the file found has upper-case letters, and the path
  // handed to the shell is the one on disk.
  EXPECT_TRUE(OpenCsvfilesDocument("211015reflist.pdf"));
  EXPECT_EQ(opened_, (std::vector<fs::path>{document}));

  // A missing document opens nothing and says nothing.
  opened_.clear();
  // A missing document only returns false: nothing is opened and no message is shown.
  EXPECT_FALSE(OpenCsvfilesDocument("新旧物質対照表.pdf"));
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(messages_.shown.empty());
}

}  // namespace
