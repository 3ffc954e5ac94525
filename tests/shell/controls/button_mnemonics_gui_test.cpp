// The mnemonics of the rounded buttons typed with real keys under the window manager, in the
// dialogs that show them: Alt and the letter press the button wherever the focus is in its
// window, the letter alone does while the focus is on a button, and a letter typed into a
// field stays a letter there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "datastore/conditions/ESearchMode.h"
#include "mnemonic_dialogs_fixture.h"
#include "modal_script.h"
#include "real_input.h"
#include "screen_reading.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"
#include "shell/controls/CDlgProgress.h"
#include "shell/dialogs/CDlgFileRead.h"
#include "shell/dialogs/CDlgSearch.h"

namespace {

namespace fs = std::filesystem;

// An import dialog whose file-open dialog is cancelled at once; it counts the browses.
class CountingFileRead : public CDlgFileRead {
 public:
  int browsed = 0;

 protected:
  bool ChooseFiles(std::vector<fs::path>&) override {
    ++browsed;
    return false;
  }
};

wxTextCtrl& Field(const CLayoutDialog& dialog, int id) { return *dialog.Control<wxTextCtrl>(id); }

// The focus put on a control that a click would press.
bool FocusOn(wxWindow& control) {
  control.SetFocus();
  return WaitUntil([&control] { return wxWindow::FindFocus() == &control; });
}

using ButtonMnemonicsTest = MnemonicDialogsTest;

}  // namespace

TEST_F(ButtonMnemonicsTest, AButtonsMnemonicPressesItWithRealKeys) {
  const fs::path demo = kData / "demo" / "2023";
  CountingFileRead noFiles;
  CountingFileRead allFiles;
  allFiles.SetFiles({demo / "2023_youshiki.csv", demo / "2023_besshi.csv",
                     demo / "2023_tagyousyu.csv"});
  CDlgSearch search;
  search.m_pItem = &item_;
  search.m_strYear = "2021";
  auto* progress = new CDlgProgress(frame_);
  ASSERT_TRUE(progress->Create());

  const auto fields = [&search](const char* refno, const char* company) {
    return [&search, refno, company] {
      return Field(search, IDC_SEARCH_REFNO).GetValue() == refno &&
             Field(search, IDC_SEARCH_COMPANY).GetValue() == company;
    };
  };
  // Two fields of the search dialog filled, then the focus put in one by a click or on a
  // button.
  const auto filled = [&search](int focus) {
    return [&search, focus] {
      Field(search, IDC_SEARCH_REFNO).ChangeValue("12");
      Field(search, IDC_SEARCH_COMPANY).ChangeValue("abc");
      wxWindow& control = *search.Item(focus);
      ASSERT_TRUE(dynamic_cast<wxTextCtrl*>(&control) != nullptr ? ClickToFocus(control)
                                                                  : FocusOn(control));
    };
  };
  const auto nothing = [] {};
  struct Case {
    const char* name;
    wxDialog& dialog;
    std::function<void()> before;           // the fields and the focus
    std::vector<std::pair<int, int>> keys;  // key and modifiers
    std::function<bool()> done;             // the keys' effect
  };
  const std::vector<Case> cases = {
      {"import: Alt+R browses", noFiles, nothing, {{'R', wxMOD_ALT}},
       [&] { return noFiles.browsed == 1 && noFiles.IsModal(); }},
      // The start button is disabled without files: Alt+S passes it by, Alt+R still browses.
      {"import: Alt+S passes the disabled start button by, Alt+R browses", noFiles, nothing,
       {{'S', wxMOD_ALT}, {'R', wxMOD_ALT}},
       [&] { return noFiles.browsed == 2 && noFiles.IsModal(); }},
      {"import: Alt+S starts", allFiles, nothing, {{'S', wxMOD_ALT}},
       [&] { return !allFiles.IsModal() && allFiles.GetReturnCode() == wxID_OK; }},
      {"search: Alt+X in a field clears all", search, filled(IDC_SEARCH_COMPANY),
       {{'X', wxMOD_ALT}}, fields("", "")},
      {"search: X alone on a button clears all", search, filled(IDC_SEARCH_ALL), {{'X', wxMOD_NONE}},
       fields("", "")},
      {"search: X alone in a field is typed there", search, filled(IDC_SEARCH_COMPANY),
       {{WXK_END, wxMOD_NONE}, {'X', wxMOD_NONE}}, fields("12", "abcx")},
      {"search: Alt+O searches anew", search, [&] { search.m_nMode = SEARCH_NARROW; },
       {{'O', wxMOD_ALT}},
       [&] { return !search.IsModal() && search.m_nMode == SEARCH_NEW; }},
      {"progress: Alt+S asks to cancel", *progress, nothing, {{'S', wxMOD_ALT}},
       [&] { return frame_->Of(WM_JOB_CANCEL).size() == 1 && progress->IsShown(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto type = [&c](wxDialog& shown) {
      ASSERT_TRUE(BringToFront(shown));
      c.before();
      for (const auto& [key, modifiers] : c.keys) TypeKey(key, modifiers);
      EXPECT_TRUE(WaitUntil(c.done));
    };
    if (&c.dialog == progress) {
      progress->ShowCentredOver(*frame_);
      type(*progress);
      continue;
    }
    script_.Then<wxDialog>(type);
    c.dialog.ShowModal();
  }
  progress->Destroy();
}
