// The output dialog of the result windows driven as the user drives it: its texts in each
// mode, the choices read back after OK, the folder chooser and OK's dependence on the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "../gui_test_environment.h"
#include "modal_script.h"
#include "platform/wx_text.h"
#include "shell/app/control_ids.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

namespace {

namespace fs = std::filesystem;

// The dialog with a scripted folder chooser: it answers with `answer` (empty: cancelled).
class ScriptedCsvOut : public CDlgSyukeiCsvOut {
 public:
  // Tests set this between clicks, so successive Browse clicks can get different answers.
  fs::path answer;
  // Counts the calls, so a cancelled chooser is still seen to have opened.
  int chooserOpened = 0;

 protected:
  // Replaces the desktop chooser so that no real window opens; the starting folder passed in is
  // ignored.
  fs::path ChooseFolder(const fs::path&) override {
    ++chooserOpened;
    return answer;
  }
};

class CsvOutDialogTest : public ::testing::Test {
 protected:
  // Two distinct sibling folders: start is current when the dialog opens, and chosen is the
  // chooser's answer. Because they differ, the folder field shows which one the dialog took.
  void SetUp() override {
    std::random_device random;
    base_ = fs::temp_directory_path() / ("velmora_csvout_" + std::to_string(random()));
    fs::create_directories(base_ / "start");
    fs::create_directories(base_ / "chosen");
    previous_ = fs::current_path();
    fs::current_path(base_ / "start");
  }
  // The current folder is restored first because a test leaves it at base_/chosen, inside the tree
  // that remove_all deletes.
  void TearDown() override {
    fs::current_path(previous_);
    std::error_code error;
    fs::remove_all(base_, error);
  }

  static std::string Text(const CLayoutDialog& dialog, int id) {
    return platform::FromWx(dialog.Control<wxTextCtrl>(id)->GetValue());
  }
  static std::string Label(const CLayoutDialog& dialog, int id) {
    return platform::FromWx(dialog.Item(id)->GetLabel());
  }
  // Checks visibility, not whether the item is enabled.
  static bool Shown(const CLayoutDialog& dialog, int id) { return dialog.Item(id)->IsShown(); }

  fs::path base_;
  fs::path previous_;
  ModalScript script_;
};

TEST_F(CsvOutDialogTest, GraphModeOffersPicturesAndReturnsJpeg) {
  ScriptedCsvOut dialog;
  // The model is filled before ShowModal; the title, format labels and hidden unit group below
  // follow from MODE_GRAPH.
  dialog.Model().m_nMode = SyukeiCsvOutModel::MODE_GRAPH;
  dialog.Model().m_strExplanation = "呼び出し元の説明";
  script_.Then<ScriptedCsvOut>([&](ScriptedCsvOut& shown) {
    EXPECT_EQ(platform::FromWx(shown.GetTitle()), "グラフファイル出力");
    EXPECT_EQ(Label(shown, IDC_CSVOUT_FIRST_FORMAT), "BMP形式");
    EXPECT_EQ(Label(shown, IDC_CSVOUT_SECOND_FORMAT), "JPEG形式");
    EXPECT_FALSE(Shown(shown, IDC_CSVOUT_UNIT_GROUP));
    EXPECT_FALSE(Shown(shown, IDC_CSVOUT_PER_REGION));
    EXPECT_FALSE(Shown(shown, IDC_CSVOUT_ONE_FILE));
    // In graph mode the explanation shown is not the model's m_strExplanation set above.
    EXPECT_EQ(Text(shown, IDC_CSVOUT_EXPLANATION), "グラフのファイル出力を行います。");
    EXPECT_EQ(Text(shown, IDC_CSVOUT_FOLDER), (base_ / "start").string());
    Select(shown, IDC_CSVOUT_SECOND_FORMAT);
    Click(shown, IDOK);
  });
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  // The format is the index of the chosen radio button, so the second one gives 1. The unit choice
  // stays 0 because its group is hidden.
  EXPECT_EQ(dialog.Model().m_nFormat, 1);
  EXPECT_EQ(dialog.Model().m_nUnitChoice, 0);
  EXPECT_EQ(dialog.Model().m_folder, base_ / "start");
}

TEST_F(CsvOutDialogTest, MunicipalitiesInOneFileAndTheChosenFolderStaysForTheNextDialog) {
  ScriptedCsvOut dialog;
  dialog.Model().m_nMode = SyukeiCsvOutModel::MODE_RESULT;
  dialog.Model().m_nUnitCaption = SyukeiCsvOutModel::UNIT_CAPTION_CITIES;
  dialog.Model().m_strExplanation = "市区町村別にファイル出力を行います。\r\n( 出力ファイル数：3 )";
  script_.Then<ScriptedCsvOut>([&](ScriptedCsvOut& shown) {
    EXPECT_EQ(platform::FromWx(shown.GetTitle()), "集計結果のCSVファイル出力");
    EXPECT_EQ(Label(shown, IDC_CSVOUT_FIRST_FORMAT), "CSV形式");
    EXPECT_EQ(Label(shown, IDC_CSVOUT_PER_REGION), "市区町村別");
    EXPECT_TRUE(Shown(shown, IDC_CSVOUT_UNIT_GROUP));
    EXPECT_EQ(Text(shown, IDC_CSVOUT_EXPLANATION),
              "市区町村別にファイル出力を行います。\n( 出力ファイル数：3 )");
    // Choosing one file shows its own text, and going back to per-region restores the caller's
    // text unchanged.
    Select(shown, IDC_CSVOUT_ONE_FILE);
    EXPECT_EQ(Text(shown, IDC_CSVOUT_EXPLANATION), "ファイルを1つにまとめて出力します。");
    Select(shown, IDC_CSVOUT_PER_REGION);
    EXPECT_EQ(Text(shown, IDC_CSVOUT_EXPLANATION),
              "市区町村別にファイル出力を行います。\n( 出力ファイル数：3 )");
    Select(shown, IDC_CSVOUT_ONE_FILE);
    // A cancelled chooser keeps the folder; a chosen one becomes the current folder.
    Click(shown, IDC_CSVOUT_BROWSE);
    EXPECT_EQ(Text(shown, IDC_CSVOUT_FOLDER), (base_ / "start").string());
    shown.answer = base_ / "chosen";
    Click(shown, IDC_CSVOUT_BROWSE);
    EXPECT_EQ(Text(shown, IDC_CSVOUT_FOLDER), (base_ / "chosen").string());
    Click(shown, IDOK);
  });
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.chooserOpened, 2);
  // The one-file choice reads back as unit choice 1, and per-region would be 0.
  EXPECT_EQ(dialog.Model().m_nUnitChoice, 1);
  EXPECT_EQ(dialog.Model().m_nFormat, 0);
  EXPECT_EQ(dialog.Model().m_folder, base_ / "chosen");
  // The chosen folder becomes the process's current folder, which is where the next dialog opens.
  EXPECT_EQ(fs::current_path(), base_ / "chosen");
}

TEST_F(CsvOutDialogTest, OkWaitsForAFolderThatExists) {
  // The current folder has gone: the dialog opens without a folder and OK stays disabled
  // until the user picks one.
  fs::remove(base_ / "start");
  ScriptedCsvOut dialog;
  dialog.Model().m_nUnitCaption = SyukeiCsvOutModel::UNIT_CAPTION_NONE;
  script_.Then<ScriptedCsvOut>([&](ScriptedCsvOut& shown) {
    EXPECT_FALSE(Shown(shown, IDC_CSVOUT_UNIT_GROUP));
    EXPECT_FALSE(shown.Item(IDOK)->IsEnabled());
    shown.answer = base_ / "chosen";
    Click(shown, IDC_CSVOUT_BROWSE);
    EXPECT_TRUE(shown.Item(IDOK)->IsEnabled());
    Click(shown, IDOK);
  });
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.Model().m_nUnitChoice, 0);
}

}  // namespace
