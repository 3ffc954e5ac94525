// The main dialog bar's prompts on a desktop with a window manager, driven by real pointer
// motion, clicks and keys: a button's tool tip and status text go when a window opens over
// the bar, and the status bar is back to its ready text after the command has run.
#include "shell/app/CMainFrame.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/prntbase.h>
#include <wx/statusbr.h>

#include "../gui_test_environment.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "result_window_fixture.h"
#include "shell/aggregation/CDlgCfgSyukei.h"
#include "shell/app/CDlgbarMain.h"
#include "shell/app/control_ids.h"
#include "shell/printing/CPreviewFrame.h"

namespace {

// The status bar's ready text: the first pane holds nothing while no prompt shows.
const std::string kReadyText;

// The demo year 2021 imported, the frame in front.
class CMainFramePromptsTest : public ResultWindowTest {
 protected:
  CMainFramePromptsTest() : ResultWindowTest({2021}) {}

  void SetUp() override {
    ResultWindowTest::SetUp();
    ASSERT_TRUE(BringToFront(*Frame()));
  }

  std::string PromptPane() const {
    return platform::FromWx(Frame()->GetStatusBar()->GetStatusText(0));
  }

  wxWindow& Button(int id) const { return *Frame()->GetDialogBar()->Item(id); }

  // The pointer rests on bar button `id` until its tool tip and its prompt show.
  void RestOn(int id, const std::string& prompt) {
    // Moved in from the button's edge, as a hand moves it.
    PointAt(Button(id), wxPoint(2, 2));
    PointAt(Button(id));
    ASSERT_TRUE(WaitUntil([&] { return IsToolTipShown() && PromptPane() == prompt; }))
        << "the prompt: \"" << PromptPane() << "\", tool tip shown " << IsToolTipShown()
        << ", frame active " << Frame()->IsActive();
  }
};

}  // namespace

TEST_F(CMainFramePromptsTest, ADialogOpeningOverTheBarTakesTheToolTipAndThePromptWindowManager) {
  RestOn(IDC_BAR_VIEW_SELECT, "表示を切り換えます");
  // The set-up dialog opens while the pointer rests on 表示切替, as a command from the menu or
  // the end of a job opens a dialog.
  bool shown = false;
  bool toolTipStayed = true;
  std::string prompt;
  ModalScript script;
  script.Then<CDlgCfgSyukei>([&](CDlgCfgSyukei& dialog) {
    shown = WaitUntil([&] { return IsOnScreen(dialog) && dialog.IsActive(); });
    // The tool tip goes at once; it is waited for a while, as it would stay for good.
    toolTipStayed = !WaitUntil([] { return !IsToolTipShown(); });
    prompt = PromptPane();
    dialog.EndModal(wxID_CANCEL);
  });
  Frame()->CallAfter([this] { SendMenuCommand(*Frame(), ID_SYUKEI); });
  ASSERT_TRUE(WaitUntil([&] { return script.Done(); }));
  ASSERT_TRUE(shown);
  EXPECT_FALSE(toolTipStayed) << "the tool tip stays over the dialog";
  EXPECT_EQ(prompt, kReadyText);
}

TEST_F(CMainFramePromptsTest, ThePromptOfThePreviewButtonGoesWhenThePreviewOpensWindowManager) {
  RestOn(IDC_BAR_PREVIEW, "印刷プレビューを開きます");
  // 印刷ﾌﾟﾚﾋﾞｭｰ opens its menu under the pointer; the keys choose 画面一覧を印刷 in it.
  bool menuOpened = false;
  Frame()->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
    event.Skip();
    if (menuOpened) return;
    menuOpened = true;
    TypeKeysIntoOpenedMenu(event, {WXK_DOWN, WXK_DOWN, WXK_RETURN});
  });
  ClickOn(Button(IDC_BAR_PREVIEW));
  ASSERT_TRUE(WaitUntil([this] {
    return Frame()->GetPreviewFrame() != nullptr && IsOnScreen(*Frame()->GetPreviewFrame());
  }));
  CPreviewFrame& preview = *Frame()->GetPreviewFrame();
  // The pointer rested on the button when the menu closed, and the preview came over it.
  EXPECT_TRUE(WaitUntil([this] { return PromptPane() == kReadyText; }))
      << "under the preview: \"" << PromptPane() << "\"";

  ASSERT_TRUE(BringToFront(preview));
  ClickOn(*preview.FindWindow(wxID_PREVIEW_CLOSE));
  ASSERT_TRUE(WaitUntil([this] { return Frame()->GetPreviewFrame() == nullptr; }));
  ASSERT_TRUE(WaitUntil([this] { return Frame()->IsActive(); }));
  EXPECT_EQ(PromptPane(), kReadyText) << "after the preview";
}
