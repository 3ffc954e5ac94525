// The help file that the build compiles beside the program: the start-up check finds it, and
// its table of contents lists every page, each of which it holds. The short manual stands beside
// it as a typeset PDF with the manual's title, and the correspondence documents in "csvfiles".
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
  // The pictures of the program that the pages show are held too.
  for (const auto& entry :
       fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "help" / "pages" / "images")) {
    const fs::path picture = fs::path("pages") / "images" / entry.path().filename();
    EXPECT_TRUE(fs::is_regular_file(extracted / picture)) << picture << " not held";
  }
  fs::remove_all(extracted);
}

// The text of a typeset document, in cp932 like the literals here.
std::string PdfText(const fs::path& document) {
  const fs::path text = fs::temp_directory_path() / "velmora_document.txt";
  const std::string command =
      "pdftotext -enc UTF-8 '" + document.string() + "' '" + text.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string contents = platform::Utf8ToCp932(ReadAll(text));
  fs::remove(text);
  return contents;
}

TEST(HelpFileTest, TheShortManualIsTypesetBesideTheProgram) {
  const fs::path manual = fs::path(VELMORA_BINARY_DIR) / "bin" / "velmora.pdf";
  ASSERT_TRUE(fs::is_regular_file(manual)) << manual;
  const std::string contents = PdfText(manual);
  for (const char* heading : {"VIZIぽるもん 簡易版ヘルプ", "ファイルの取込み", "排出量・移動量の集計", "比較"}) {
    EXPECT_NE(contents.find(heading), std::string::npos) << heading;
  }
}

TEST(HelpFileTest, TheCorrespondenceDocumentsStandInCsvfilesWithTheirTables) {
  // Each document names the substances of the bundled tables (first records of the newer lists).
  const fs::path csvfiles = fs::path(VELMORA_BINARY_DIR) / "bin" / "csvfiles";
  const struct {
    const char* file;
    const char* title;
    const char* substance;
  } cases[] = {{"新旧物質対照表.pdf", "新旧物質対照表", "3-ビニル安息香酸"},
               {"211015reflist.pdf", "新旧物質対照表（2023年度以降）", "p-クロロナフタレン"}};
  for (const auto& c : cases) {
    const fs::path document = csvfiles / platform::Cp932ToUtf8(c.file);
    ASSERT_TRUE(fs::is_regular_file(document)) << document;
    const std::string contents = PdfText(document);
    EXPECT_NE(contents.find(c.title), std::string::npos) << c.file;
    EXPECT_NE(contents.find(c.substance), std::string::npos) << c.file;
  }
}

}  // namespace
