// The help file that the build compiles beside the program: the start-up check finds it, and
// its table of contents lists every page, each of which it holds. The short manual stands beside
// it as a typeset PDF with the manual's title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/cp932.h"
#include "platform/message_service.h"
#include "shell/app/help_commands.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(HelpFileTest, TheBuiltHelpFileListsAndHoldsEveryPage) {
  const fs::path help = fs::path(VELMORA_BINARY_DIR) / "bin" / "velmora.chm";
  ASSERT_TRUE(fs::is_regular_file(help)) << help;

  platform::RecordingMessageService messages;
  platform::InstallMessageService(&messages);
  CheckHelpFileAtStart(help);
  platform::InstallMessageService(nullptr);
  EXPECT_TRUE(messages.shown.empty()) << "no notice at start";

  const fs::path extracted = fs::temp_directory_path() / "velmora_help_extracted";
  fs::remove_all(extracted);
  const std::string command =
      "extract_chmLib '" + help.string() + "' '" + extracted.string() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::string contents = ReadAll(extracted / "velmora.hhc");
  std::set<std::string> pages;
  for (const auto& entry : fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "help" / "pages")) {
    if (entry.path().extension() == ".html") pages.insert(entry.path().filename().string());
  }
  EXPECT_GE(pages.size(), 10u);
  for (const std::string& page : pages) {
    EXPECT_NE(contents.find("\"pages/" + page + "\""), std::string::npos) << page << " not listed";
    EXPECT_TRUE(fs::is_regular_file(extracted / "pages" / page)) << page << " not held";
  }
  fs::remove_all(extracted);
}

TEST(HelpFileTest, TheShortManualIsTypesetBesideTheProgram) {
  const fs::path manual = fs::path(VELMORA_BINARY_DIR) / "bin" / "velmora.pdf";
  ASSERT_TRUE(fs::is_regular_file(manual)) << manual;
  const fs::path text = fs::temp_directory_path() / "velmora_manual.txt";
  const std::string command = "pdftotext -enc UTF-8 '" + manual.string() + "' '" + text.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string contents = platform::Utf8ToCp932(ReadAll(text));
  fs::remove(text);
  for (const char* heading : {"VIZIぽるもん 簡易版ヘルプ", "ファイルの取込み", "排出量・移動量の集計", "比較"}) {
    EXPECT_NE(contents.find(heading), std::string::npos) << heading;
  }
}

}  // namespace
