// The export dialog's choices and the checks of its confirmation, without its window.
#include <gtest/gtest.h>

#include <fstream>

#include "export_fixture.h"
#include "output/export/CFileWriteModel.h"
#include "platform/cp932.h"
#include "platform/message_service.h"
#include "platform/paths.h"

namespace fs = std::filesystem;
using namespace output_test;
using platform::MessageResult;

namespace {

// Every default file name ends in this stamp before its extension, so "Tougo_vizi" + kStamp +
// ".txt" is the merged file's default.
constexpr const char* kStamp = "20240101120000";

// Installs a recording message service for this object's lifetime and uninstalls it by installing
// nullptr on destruction. Copying is deleted because a copy's destructor would uninstall the
// service while the original is still in use.
class RecordedMessages {
 public:
  RecordedMessages() { platform::InstallMessageService(&recorder_); }
  ~RecordedMessages() { platform::InstallMessageService(nullptr); }
  RecordedMessages(const RecordedMessages&) = delete;
  RecordedMessages& operator=(const RecordedMessages&) = delete;
  // Gives tests the recorder's shown messages and lets them queue the answers later questions
  // receive.
  platform::RecordingMessageService* operator->() { return &recorder_; }

 private:
  platform::RecordingMessageService recorder_;
};

// Each test starts the model with the fixed stamp, the temporary folder and false; the
// facility-list test restarts it with true. Members are built in declaration order and destroyed
// in reverse, so the recorder is uninstalled before the model and the folder go.
class FileWriteModelTest : public ::testing::Test {
 protected:
  void SetUp() override { model.Start(kStamp, folder.Path(), false); }

  TemporaryFolder folder;
  CFileWriteModel model;
  RecordedMessages messages;
};

// The cases cover each reserved character on its own, a leading dot, a leading blank and the empty
// name.
TEST(FileWriteModelNamesTest, RefusesReservedCharactersAndALeadingDotOrBlank) {
  struct NameCase {
    const char* name;
    bool valid;
  };
  const NameCase cases[] = {
      {"Tougo_vizi20240101120000.txt", true},
      {"ソ.txt", true},   // its second byte in cp932 is the backslash code
      {"表示.xlsx", true},
      {"a,b.txt", false}, {"a\\b", false}, {"a/b", false}, {"a:b", false}, {"a;b", false},
      {"a*b", false},     {"a?b", false},  {"a\"b", false}, {"a<b", false}, {"a>b", false},
      {"a|b", false},
      {".txt", false},    // a bare extension
      {" name.txt", false},
      {"", false},
  };
  // The literals here are cp932 bytes, so each is converted before the check.
  for (const NameCase& test : cases) {
    // Names are checked as typed, in UTF-8.
    EXPECT_EQ(CFileWriteModel::IsValidFileName(platform::Cp932ToUtf8(test.name)), test.valid)
        << test.name;
  }
}

// ClearName leaves only the extension, and SetFormat rewrites the extension of every name, the
// cleared one included. RestoreName then gives back the default with .txt although xlsx is chosen.
TEST_F(FileWriteModelTest, FormatChangesEveryExtensionAndRestoreGivesText) {
  model.ClearName(CFileWriteModel::NAME_STATISTICS);
  model.SetFormat(OUTPUT_FORMAT_XLSX);
  EXPECT_EQ(model.m_names[CFileWriteModel::NAME_MERGED], "Tougo_vizi20240101120000.xlsx");
  EXPECT_EQ(model.m_names[CFileWriteModel::NAME_PLANT], "Youshiki_vizi20240101120000.xlsx");
  EXPECT_EQ(model.m_names[CFileWriteModel::NAME_STATISTICS], ".xlsx");
  model.RestoreName(CFileWriteModel::NAME_MERGED);
  EXPECT_EQ(model.m_names[CFileWriteModel::NAME_MERGED], "Tougo_vizi20240101120000.txt");

  // The bare extension is refused with the character message.
  model.SetKind(OUTPUT_STATISTICS);
  EXPECT_FALSE(model.Confirm());
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown[0].caption, "ファイル名には以下の文字は使用できません。");
  // The body repeats the caption, which a window manager may shorten.
  EXPECT_EQ(messages->shown[0].text,
            "ファイル名には以下の文字は使用できません。\r\n"
            "\\ / : , ; * ? \" < > | \r\n先頭の . および空白");
}

// Confirm copies the dialog's choices into m_settings; the basic kind fills three paths, each the
// folder joined to a default name.
TEST_F(FileWriteModelTest, ConfirmFillsTheRequest) {
  model.SetKind(OUTPUT_BASIC);
  model.SetSelection(OUTPUT_SELECT_CHECKED);
  // The list order is set directly on the field, not through a setter.
  model.m_nOrder = OUTPUT_ORDER_LIST;
  model.m_bHeader = 1;
  ASSERT_TRUE(model.Confirm());
  const COutputSettings& request = model.m_settings;
  EXPECT_EQ(request.m_nKind, OUTPUT_BASIC);
  EXPECT_EQ(request.m_nSelection, OUTPUT_SELECT_CHECKED);
  EXPECT_EQ(request.m_nOrder, OUTPUT_ORDER_LIST);
  EXPECT_EQ(request.m_bHeader, 1);
  EXPECT_EQ(request.m_nFormat, OUTPUT_FORMAT_TEXT);
  EXPECT_EQ(request.m_szPath[0], folder / "Youshiki_vizi20240101120000.txt");
  EXPECT_EQ(request.m_szPath[1], folder / "Besshi_vizi20240101120000.txt");
  EXPECT_EQ(request.m_szPath[2], folder / "Tagyousyu_vizi20240101120000.txt");
  EXPECT_TRUE(messages->shown.empty());
  // The write test leaves no file behind: the export creates its files itself.
  EXPECT_TRUE(fs::is_empty(folder.Path()));

  // Back to whole notifications: the order is the key order again.
  model.SetSelection(OUTPUT_SELECT_NOTIFICATION);
  model.SetKind(OUTPUT_MERGED);
  ASSERT_TRUE(model.Confirm());
  EXPECT_EQ(model.m_settings.m_nOrder, OUTPUT_ORDER_KEY);
  EXPECT_TRUE(model.m_settings.m_szPath[1].empty());
}

// Starting with true fixes the kind to basic and SetKind leaves it there. Only the plant name
// stays enabled, so Confirm fills path 0 alone.
TEST_F(FileWriteModelTest, FacilityListOffersTheMainSheetOnly) {
  model.Start(kStamp, folder.Path(), true);
  EXPECT_EQ(model.m_nKind, OUTPUT_BASIC);
  model.SetKind(OUTPUT_MERGED);
  EXPECT_EQ(model.m_nKind, OUTPUT_BASIC);
  EXPECT_TRUE(model.IsNameEnabled(CFileWriteModel::NAME_PLANT));
  EXPECT_FALSE(model.IsNameEnabled(CFileWriteModel::NAME_MATTER));
  EXPECT_FALSE(model.IsNameEnabled(CFileWriteModel::NAME_INDUSTRY));
  EXPECT_EQ(model.GetExplanation(), "\r\n　基本ファイルのうち 本紙ファイルの出力を行います。\r\n");
  ASSERT_TRUE(model.Confirm());
  EXPECT_EQ(model.m_settings.m_szPath[0], folder / "Youshiki_vizi20240101120000.txt");
  EXPECT_TRUE(model.m_settings.m_szPath[1].empty());
  EXPECT_TRUE(model.m_settings.m_szPath[2].empty());
}

// With the default kind only the merged name counts. Clearing the statistics name keeps output
// possible; clearing the merged name or pointing at a missing folder stops it.
TEST_F(FileWriteModelTest, OutputNeedsAnExistingFolderAndTheKindsNames) {
  EXPECT_TRUE(model.CanOutput());
  model.ClearName(CFileWriteModel::NAME_STATISTICS);
  EXPECT_TRUE(model.CanOutput());  // not the merged file's name
  model.ClearName(CFileWriteModel::NAME_MERGED);
  EXPECT_FALSE(model.CanOutput());
  model.RestoreName(CFileWriteModel::NAME_MERGED);
  model.m_folder = folder / "missing";
  EXPECT_FALSE(model.CanOutput());
}

TEST_F(FileWriteModelTest, TooLongPathsAreAllListed) {
  // The subfolder name makes the folder path exactly 250 characters: the temporary folder, one
  // slash, and 250 minus that length minus 1 'd's.
  const fs::path deep = folder / std::string(250 - folder.Path().string().size() - 1, 'd');
  fs::create_directories(deep);
  model.m_folder = deep;
  model.SetKind(OUTPUT_BASIC);
  // 250 + 1 + 5 = 256, under the 260 limit, so this name stays off the list. The other two basic
  // names have 29 and 32 characters, giving 280 and 283, and both are listed.
  model.m_names[CFileWriteModel::NAME_PLANT] = "short";  // 256 bytes with the folder
  EXPECT_FALSE(model.Confirm());
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown[0].caption, "ファイル名が長すぎます。");
  // The message shows the folder in cp932 followed by a slash before each listed name.
  const std::string folderText = platform::Cp932FromPath(model.m_folder) + "/";
  EXPECT_EQ(messages->shown[0].text,
            "以下のファイル名が長すぎます。ディレクトリを含めて 260 文字未満にしてください。"
            "\r\n\r\n" +
                folderText + "Besshi_vizi20240101120000.txt\r\n" + folderText +
                "Tagyousyu_vizi20240101120000.txt\r\n");
}

// Overwriting is asked for; neither the question nor the write test changes the file.
TEST_F(FileWriteModelTest, ExistingFileIsAskedForAndLeftAsItWas) {
  const fs::path existing = folder / "Tougo_vizi20240101120000.txt";
  std::ofstream(existing) << "earlier export";
  // The first question is answered Cancel, so Confirm fails; with Ok it succeeds. Neither answer
  // writes to the file.
  messages->answers = {MessageResult::Cancel};
  EXPECT_FALSE(model.Confirm());
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown[0].caption, "VIZI ぽるもん 確認");
  EXPECT_EQ(messages->shown[0].text,
            "指定された以下のファイルは既に存在します。上書きしますか？\r\n\r\n" +
                platform::Cp932FromPath(existing) + "\r\n");
  EXPECT_EQ(ReadFile(existing), "earlier export");

  messages->answers = {MessageResult::Ok};
  EXPECT_TRUE(model.Confirm());
  EXPECT_EQ(ReadFile(existing), "earlier export");
}

// Two basic files under one name would be written over each other by the job.
TEST_F(FileWriteModelTest, OneNameForTwoBasicFilesIsRefusedBeforeTheJob) {
  model.SetKind(OUTPUT_BASIC);
  // Giving the industry file the plant file's name makes Confirm warn and list the shared path
  // once. m_settings is left unfilled, as the empty path 0 shows.
  model.m_names[CFileWriteModel::NAME_INDUSTRY] = model.m_names[CFileWriteModel::NAME_PLANT];
  EXPECT_FALSE(model.Confirm());
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown[0].caption, "VIZI ぽるもん 警告");
  EXPECT_EQ(messages->shown[0].text,
            "同じファイル名が複数指定されています。\r\n"
            "それぞれ別のファイル名を指定してください。\r\n\r\n" +
                platform::Cp932FromPath(model.m_folder) + "/Youshiki_vizi20240101120000.txt\r\n");
  EXPECT_TRUE(model.m_settings.m_szPath[0].empty());
}

// Folder and file names with characters cp932 lacks are written where the user chose.
TEST_F(FileWriteModelTest, NamesOutsideCp932AreKeptWhole) {
  // The accented letters and the emoji test characters outside cp932; the UTF-8 bytes go into the
  // name unchanged, and the stored path must match the folder and file joined as given.
  const std::u8string folderName = u8"dossier \u00e9t\u00e9";
  const std::u8string fileName = u8"r\u00e9sum\u00e9\U0001F600.txt";
  model.m_folder = folder.Path() / fs::path(folderName);
  fs::create_directories(model.m_folder);
  model.m_names[CFileWriteModel::NAME_MERGED] = std::string(fileName.begin(), fileName.end());
  ASSERT_TRUE(model.Confirm());
  EXPECT_EQ(model.m_settings.m_szPath[0], folder.Path() / fs::path(folderName) / fs::path(fileName));
}

// Confirm shows one message here, the one about write-protected places, and returns false.
TEST_F(FileWriteModelTest, AFolderThatCannotBeWrittenIsRefused) {
  model.m_folder = "/proc";  // a folder no one may create files in, root included
  EXPECT_FALSE(model.Confirm());
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown[0].caption, "VIZIぽるもん");
  EXPECT_EQ(messages->shown[0].text,
            "CD-ROM内等、書込み禁止の場所にはファイルを保存できません。"
            "書込み可能な保存場所を指定してください。");
}

}  // namespace
