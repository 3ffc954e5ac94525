// The output dialog of the result windows without its window: texts, what is shown and
// enabled, the choices the caller reads back, and the write test of the folder.
#include "output/export/SyukeiCsvOutModel.h"

#include <gtest/gtest.h>

#include <fstream>

#include "export_fixture.h"
#include "output/export/writable_folder.h"
#include "platform/message_service.h"

using output_test::TemporaryFolder;

namespace {

SyukeiCsvOutModel Opened(int mode, int unitCaption, bool excelAvailable,
                         const std::filesystem::path& folder) {
  SyukeiCsvOutModel model;
  model.m_nMode = mode;
  model.m_nUnitCaption = unitCaption;
  model.m_strExplanation = "都道府県別にファイル出力を行います。\r\n( 出力ファイル数：47 )";
  // Start receives the folder and whether the workbook writer can be used; mode, unit caption and
  // the per-region explanation are set on the fields before it.
  model.Start(folder, excelAvailable);
  return model;
}

TEST(SyukeiCsvOutModelTest, ModesAndUnitCaptionsSetTheTexts) {
  TemporaryFolder folder;
  struct Case {
    int mode;
    int unitCaption;
    const char* caption;
    const char* formats[2];
    bool unitShown;
    const char* firstUnit;
    const char* explanation;  // nullptr: the caller's
  };
  // Mode 1 changes the caption and formats, uses its own explanation and hides the unit choice
  // even with unit caption 1. In mode 0, unit caption 3 hides the choice while its first text
  // stays 都道府県別.
  const Case cases[] = {
      {0, 1, "集計結果のCSVファイル出力", {"CSV形式", "Excel形式"}, true, "都道府県別", nullptr},
      {0, 2, "集計結果のCSVファイル出力", {"CSV形式", "Excel形式"}, true, "市区町村別", nullptr},
      {0, 3, "集計結果のCSVファイル出力", {"CSV形式", "Excel形式"}, false, "都道府県別", nullptr},
      {1, 1, "グラフファイル出力", {"BMP形式", "JPEG形式"}, false, "都道府県別",
       "グラフのファイル出力を行います。"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << test.mode << " unit " << test.unitCaption);
    const SyukeiCsvOutModel model = Opened(test.mode, test.unitCaption, true, folder.Path());
    EXPECT_EQ(model.GetCaption(), test.caption);
    EXPECT_EQ(model.GetFormatText(0), test.formats[0]);
    EXPECT_EQ(model.GetFormatText(1), test.formats[1]);
    EXPECT_EQ(model.IsUnitChoiceShown(), test.unitShown);
    EXPECT_EQ(model.GetUnitText(0), test.firstUnit);
    EXPECT_EQ(model.GetUnitText(1), "1つにまとめる");
    // A null explanation in the table means the text that Opened put in m_strExplanation is shown
    // unchanged.
    EXPECT_EQ(model.GetExplanation(),
              test.explanation != nullptr ? test.explanation : model.m_strExplanation);
    // Opening leaves the first format and one file per region chosen.
    EXPECT_EQ(model.m_nFormat, 0);
    EXPECT_EQ(model.m_nUnitChoice, 0);
  }
}

// Format 1 is the workbook in mode 0, so excelAvailable decides whether it is enabled. In mode 1
// it is JPEG, which stays enabled when excelAvailable is false.
TEST(SyukeiCsvOutModelTest, XlsxNeedsTheWriterButJpegIsAlwaysOffered) {
  TemporaryFolder folder;
  EXPECT_FALSE(Opened(0, 1, false, folder.Path()).IsFormatEnabled(1));
  EXPECT_TRUE(Opened(0, 1, true, folder.Path()).IsFormatEnabled(1));
  EXPECT_TRUE(Opened(1, 1, false, folder.Path()).IsFormatEnabled(1));
}

TEST(SyukeiCsvOutModelTest, OneFileExplainsItselfAndPerRegionRestoresTheCallersText) {
  TemporaryFolder folder;
  SyukeiCsvOutModel model = Opened(0, 2, true, folder.Path());
  // Choosing one file replaces the explanation with the model's own text, and choosing per region
  // afterwards brings back the caller's text.
  model.SetUnitChoice(1);
  EXPECT_EQ(model.GetExplanation(), "ファイルを1つにまとめて出力します。");
  EXPECT_EQ(model.m_nUnitChoice, 1);
  model.SetUnitChoice(0);
  EXPECT_EQ(model.GetExplanation(), model.m_strExplanation);
  EXPECT_EQ(model.m_nUnitChoice, 0);
  model.SetFormat(1);
  EXPECT_EQ(model.m_nFormat, 1);
}

TEST(SyukeiCsvOutModelTest, OkOnlyForAnExistingFolderAndACancelledChooserKeepsIt) {
  TemporaryFolder folder;
  // The plain file makes the case of a path that exists but is not a folder.
  std::ofstream(folder / "file.txt") << "x";
  // OK is refused for an empty path, a missing path and a file; only the existing folder allows
  // it.
  const struct {
    std::filesystem::path folder;
    bool ok;
  } cases[] = {
      {folder.Path(), true},
      {{}, false},
      {folder / "missing", false},
      {folder / "file.txt", false},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Opened(0, 1, true, test.folder).CanConfirm(), test.ok) << test.folder;
  }
  SyukeiCsvOutModel model = Opened(0, 1, true, folder.Path());
  // An empty path, which is what a cancelled chooser gives, keeps the folder chosen before.
  model.SetFolder({});
  EXPECT_EQ(model.m_folder, folder.Path());
}

TEST(WritableFolderTest, AFolderThatCannotBeWrittenIsRefusedWithTheProgramsMessage) {
  TemporaryFolder folder;
  // The recording service collects messages instead of showing them. It is removed before the
  // first ASSERT, so an early return cannot leave the installed pointer aimed at this destroyed
  // local.
  platform::RecordingMessageService messages;
  platform::InstallMessageService(&messages);
  EXPECT_TRUE(ConfirmWritableFolder(folder.Path()));
  EXPECT_TRUE(messages.shown.empty());
  // A missing folder cannot be written, so the check fails and exactly one message is recorded.
  EXPECT_FALSE(ConfirmWritableFolder(folder / "missing"));
  platform::InstallMessageService(nullptr);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "VIZIぽるもん");
  EXPECT_EQ(messages.shown[0].text,
            "CD-ROM内等、書込み禁止の場所にはファイルを保存できません。"
            "書込み可能な保存場所を指定してください。");
}

}  // namespace
