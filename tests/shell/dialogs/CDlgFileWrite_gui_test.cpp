// The export dialog driven as the user drives it: the choices it offers, what they enable,
// and the request it hands to the export when the user confirms.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "../gui_test_environment.h"
#include "modal_script.h"
#include "platform/clock.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "shell/dialogs/CDlgFileWrite.h"
#include "shell/app/control_ids.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder as the process's current folder, where the dialog starts, and a fixed clock
// for the time stamp of the default names.
class FileWriteDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("velmora_filewrite_" + std::to_string(random()));
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    fs::current_path(folder_);
    platform::SetClock(platform::LocalTime{2024, 1, 1, 12, 0, 0});
    platform::InstallMessageService(&messages_);
  }
  // Undoes SetUp in reverse order. The old current folder comes back before remove_all so later
  // tests do not run in a deleted folder. The error_code overload keeps a failed clean-up from
  // throwing out of TearDown.
  void TearDown() override {
    platform::InstallMessageService(nullptr);
    platform::SetClock(std::nullopt);
    fs::current_path(previous_);
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  // The id must name a text control of the dialog, because the cast result is dereferenced as it
  // is.
  static wxTextCtrl& Field(wxWindow& dialog, int id) {
    return *dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
  }
  static bool Enabled(wxWindow& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }
  // The id must name a radio button, for the same reason.
  static bool Chosen(wxWindow& dialog, int id) {
    return dynamic_cast<wxRadioButton*>(dialog.FindWindow(id))->GetValue();
  }

  fs::path folder_;
  fs::path previous_;
  platform::RecordingMessageService messages_;
  // Each Then queues a step that runs once the dialog is modal, so it must be queued before
  // ShowModal is called.
  ModalScript script_;
};

TEST_F(FileWriteDialogTest, ChoicesBecomeTheRequest) {
  CDlgFileWrite dialog;
  script_.Then<CDlgFileWrite>([&](CDlgFileWrite& shown) {
    // Start-up: the merged file in text, whole notifications, the current folder.
    EXPECT_TRUE(Chosen(shown, IDC_FILEWRITE_MERGED));
    // The default name is the stem plus the fixed clock's time as year, month, day, hour, minute
    // and second: 2024-01-01 12:00:00 gives 20240101120000, then .txt for the text format.
    EXPECT_EQ(platform::FromWx(Field(shown, IDC_FILEWRITE_MERGED_NAME).GetValue()),
              "Tougo_vizi20240101120000.txt");
    EXPECT_EQ(Field(shown, IDC_FILEWRITE_FOLDER).GetValue().utf8_string(), folder_.string());
    EXPECT_FALSE(Enabled(shown, IDC_FILEWRITE_PLANT_NAME));
    EXPECT_FALSE(Enabled(shown, IDC_FILEWRITE_ORDER_LIST));
    EXPECT_TRUE(Enabled(shown, IDC_FILEWRITE_OUTPUT));

    // Switching to xlsx changes only the extension of the merged name; the stem and time stay.
    Select(shown, IDC_FILEWRITE_XLSX);
    EXPECT_EQ(platform::FromWx(Field(shown, IDC_FILEWRITE_MERGED_NAME).GetValue()),
              "Tougo_vizi20240101120000.xlsx");
    Select(shown, IDC_FILEWRITE_CHECKED);
    Select(shown, IDC_FILEWRITE_ORDER_LIST);
    // The basic kind enables the per-file names and disables the merged name, the reverse of the
    // start-up state.
    Select(shown, IDC_FILEWRITE_BASIC);
    EXPECT_TRUE(Enabled(shown, IDC_FILEWRITE_PLANT_NAME));
    EXPECT_FALSE(Enabled(shown, IDC_FILEWRITE_MERGED_NAME));
    // The explanation of the basic files, wrapped to the label's width.
    wxString explanation = shown.Control<wxStaticText>(IDC_FILEWRITE_EXPLANATION)->GetLabel();
    // The label wraps at its width, so the newlines are dropped to compare the text alone.
    explanation.Replace("\n", "");
    EXPECT_EQ(platform::FromWx(explanation),
              "　基本ファイル形式で、出力を行います。"
              "　出力したファイルを当プログラムで取込むことができます。");
    Tick(shown, IDC_FILEWRITE_HEADER);

    // A cleared name keeps the output button off until it is given again.
    Click(shown, IDC_FILEWRITE_CLEAR_FIRST + CFileWriteModel::NAME_INDUSTRY);
    EXPECT_FALSE(Enabled(shown, IDC_FILEWRITE_OUTPUT));
    Field(shown, IDC_FILEWRITE_INDUSTRY_NAME).SetValue("industries.xlsx");
    EXPECT_TRUE(Enabled(shown, IDC_FILEWRITE_OUTPUT));
    Click(shown, IDC_FILEWRITE_OUTPUT);
  });
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);

  // With the basic kind and xlsx, all three paths lie in folder_. The first two keep their default
  // stems with .xlsx, and the third is the typed name joined to folder_.
  const COutputSettings& request = dialog.GetSettings();
  EXPECT_EQ(request.m_nKind, OUTPUT_BASIC);
  EXPECT_EQ(request.m_nSelection, OUTPUT_SELECT_CHECKED);
  EXPECT_EQ(request.m_nOrder, OUTPUT_ORDER_LIST);
  EXPECT_EQ(request.m_bHeader, 1);
  EXPECT_EQ(request.m_nFormat, OUTPUT_FORMAT_XLSX);
  EXPECT_EQ(request.m_szPath[0], folder_ / "Youshiki_vizi20240101120000.xlsx");
  EXPECT_EQ(request.m_szPath[1], folder_ / "Besshi_vizi20240101120000.xlsx");
  EXPECT_EQ(request.m_szPath[2], folder_ / "industries.xlsx");
  // A valid request shows no message.
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(FileWriteDialogTest, FacilityListOffersTheMainSheetOnly) {
  CDlgFileWrite dialog;
  // Set before ShowModal: the plant view opens on the basic kind with only the plant name enabled.
  dialog.SetPlantView(true);
  script_.Then<CDlgFileWrite>([&](CDlgFileWrite& shown) {
    EXPECT_TRUE(Chosen(shown, IDC_FILEWRITE_BASIC));
    EXPECT_FALSE(Enabled(shown, IDC_FILEWRITE_MERGED));
    EXPECT_FALSE(Enabled(shown, IDC_FILEWRITE_STATISTICS));
    EXPECT_TRUE(Enabled(shown, IDC_FILEWRITE_PLANT_NAME));
    EXPECT_FALSE(Enabled(shown, IDC_FILEWRITE_MATTER_NAME));
    EXPECT_FALSE(Enabled(shown, IDC_FILEWRITE_INDUSTRY_NAME));
    Click(shown, IDC_FILEWRITE_OUTPUT);
  });
  ASSERT_EQ(dialog.ShowModal(), wxID_OK);
  // Only the first path is filled here; the second and third stay empty.
  EXPECT_EQ(dialog.GetSettings().m_szPath[0], folder_ / "Youshiki_vizi20240101120000.txt");
  EXPECT_TRUE(dialog.GetSettings().m_szPath[1].empty());
  EXPECT_TRUE(dialog.GetSettings().m_szPath[2].empty());
}

TEST_F(FileWriteDialogTest, ARefusedNameKeepsTheDialogOpen) {
  CDlgFileWrite dialog;
  script_.Then<CDlgFileWrite>([&](CDlgFileWrite& shown) {
    // The comma makes the name refused.
    Field(shown, IDC_FILEWRITE_MERGED_NAME).SetValue("a,b.txt");
    Click(shown, IDC_FILEWRITE_OUTPUT);
    // A refused name keeps the dialog modal and produces exactly one message.
    EXPECT_TRUE(shown.IsModal());
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].caption, "ファイル名には以下の文字は使用できません。");
  });
  // The step ends without pressing a closing button and ShowModal is expected to return
  // wxID_CANCEL. The empty folder shows that the refused name wrote no file.
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
