// The desktop's file and folder choosers the program opens, reached with real clicks under the
// window manager: each has the title its task gives it in the window manager's title bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/dialog.h>

#include "../gui_test_environment.h"
#include "datastore/conditions/CSearchItem.h"
#include "modal_script.h"
#include "platform/cp932.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "real_input.h"
#include "screen_reading.h"
#include "shell/app/control_ids.h"
#include "shell/dialogs/CDlgFileRead.h"
#include "shell/dialogs/CDlgFileWrite.h"
#include "shell/dialogs/CDlgSearch.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

namespace {

namespace fs = std::filesystem;

// SetUp makes this folder the module folder before loading the 2021 masters that the search dialog
// needs.
const fs::path kData = fs::path(VELMORA_SOURCE_DIR) / "data";

// The title the window manager shows for `window` (UTF-8).
std::string TitleBarOf(const wxTopLevelWindow& window) {
  // Reads the EWMH _NET_WM_NAME property of the window, its UTF-8 title. It returns an empty
  // string when the window has no GDK window yet or the property cannot be read.
  GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
  if (gdkWindow == nullptr) return {};
  GdkAtom type;
  gint format = 0;
  gint length = 0;
  guchar* data = nullptr;
  if (!gdk_property_get(gdkWindow, gdk_atom_intern_static_string("_NET_WM_NAME"),
                        gdk_atom_intern_static_string("UTF8_STRING"), 0, 1024, FALSE, &type,
                        &format, &length, &data)) {
    return {};
  }
  // GDK allocates data, so it is copied into the string before g_free.
  std::string title(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
  g_free(data);
  return title;
}

class FileDialogTitlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallMessageService(&messages_);
    platform::SetModuleFolder(kData);
    item_.LoadMasters("2021");
  }
  void TearDown() override {
    // Fails the test if any queued step never ran, which means a dialog did not open.
    EXPECT_TRUE(script_.Done());
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
  }

  platform::RecordingMessageService messages_;
  ModalScript script_;
  CSearchItem item_;
};

}  // namespace

TEST_F(FileDialogTitlesTest, EveryFileDialogHasItsTitle) {
  CDlgSearch search;
  search.m_pItem = &item_;
  search.m_strYear = "2021";
  CDlgFileRead import;
  CDlgFileWrite output;
  CDlgSyukeiCsvOut csvOutput;
  // Case holds references, so the cases must not outlive the dialogs declared above.
  struct Case {
    const char* name;
    CLayoutDialog& dialog;
    int button;
    const char* title;
  };
  const std::vector<Case> cases = {
      {"search: 検索条件保存", search, IDC_SEARCH_SAVE, "名前を付けて保存"},
      {"search: 検索条件読み込み", search, IDC_SEARCH_LOAD, "開く"},
      {"import: 参照", import, IDC_FILEREAD_BROWSE, "開く"},
      {"export: 参照", output, IDC_FILEWRITE_BROWSE, "フォルダを選択してください"},
      {"result output: 参照", csvOutput, IDC_CSVOUT_BROWSE, "フォルダを選択してください"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string title;
    bool chooserShown = false;
    // The outer step runs when the dialog opens. It queues the inner step before the click, so the
    // chooser that the click opens is matched to the inner step.
    script_.Then<wxDialog>([&](wxDialog& shown) {
      ASSERT_TRUE(BringToFront(shown));
      // The chooser opens from a real click and is read once it is on the screen.
      script_.Then<wxDialog>([&](wxDialog& chooser) {
        chooserShown = WaitUntil([&chooser] { return IsOnScreen(chooser); });
        title = TitleBarOf(chooser);
      });
      ClickOn(*shown.FindWindow(c.button));
      // Waiting for the dialog to be active again after the chooser was read means the chooser has
      // closed before the outer step returns.
      EXPECT_TRUE(WaitUntil([&] { return chooserShown && shown.IsActive(); }))
          << "no chooser came and went";
    });
    c.dialog.ShowModal();
    // The expected titles are compared as CP932 bytes, so the UTF-8 title from the title bar is
    // converted first.
    EXPECT_EQ(platform::Utf8ToCp932(title), c.title);
  }
}
