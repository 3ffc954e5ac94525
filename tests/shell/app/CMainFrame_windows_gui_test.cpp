// The program's windows on a desktop with a window manager, driven by real clicks: the result
// window a preview hides comes back when the preview closes, whatever the window manager did
// to it meanwhile.
#include "shell/app/CMainFrame.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/prntbase.h>

#include "../gui_test_environment.h"
#include "comparison/CTotalTableHikaku.h"
#include "comparison/HikakuTableSet.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "result_window_fixture.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/control_ids.h"
#include "shell/comparison/CDlgCPanelHikakuTop.h"
#include "shell/comparison/CDlgCfgHikakuIncs.h"
#include "shell/comparison/CWndHikakuTable.h"
#include "shell/comparison/CWndHikakuTableSplit.h"
#include "shell/details/CWndJigyosyoSyosai.h"
#include "shell/printing/CPreviewFrame.h"

namespace {

// Two demo years imported; 2022 is the current page.
class CMainFrameWindowsTest : public ResultWindowTest {
 protected:
  CMainFrameWindowsTest() : ResultWindowTest({2021, 2022}) {}

  // 比較 → 増減比較 → OK: the result window, on screen.
  CWndHikakuTableSplit* CompareIncreases() {
    ModalScript script;
    script.Then<CDlgCfgHikakuIncs>([](CDlgCfgHikakuIncs& dialog) { Click(dialog, IDOK); });
    SendMenuCommand(*Frame(), ID_HIKAKU_INCS);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_HIKAKU));
    CWndHikakuTableSplit* found = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* result = dynamic_cast<CWndHikakuTableSplit*>(window)) found = result;
    }
    EXPECT_NE(found, nullptr);
    if (found != nullptr) {
      EXPECT_TRUE(WaitUntil([found] { return IsOnScreen(*found); }));
    }
    return found;
  }

  static CWndJigyosyoSyosai* DetailsWindow() {
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* details = dynamic_cast<CWndJigyosyoSyosai*>(window)) return details;
    }
    return nullptr;
  }

  // Brings `window` to the front as a click on it would, and waits until it has the focus.
  static void Activate(wxTopLevelWindow& window) {
    AskWindowManagerToActivate(window);
    ASSERT_TRUE(WaitUntil([&window] { return window.IsActive(); }))
        << platform::FromWx(window.GetTitle());
  }
};

}  // namespace

TEST_F(CMainFrameWindowsTest, TheWindowsAPreviewHidComeBackWhateverTheWindowManagerDidToThem) {
  CWndHikakuTableSplit* window = CompareIncreases();
  ASSERT_NE(window, nullptr);
  // A click on the first row's facility name opens its details.
  const HikakuTableSet& table = window->GetTable();
  ClickOn(*window->GetTableWindow(),
          wxPoint(HikakuTableSet::kMarginLeft + 56 * CTotalTableHikaku::kUnit + 6,
                  table.GetBlockTop(0) + CTotalTableHikaku::kRowHeight + 8));
  ASSERT_TRUE(WaitUntil([] { return DetailsWindow() != nullptr && IsOnScreen(*DetailsWindow()); }));
  CWndJigyosyoSyosai& details = *DetailsWindow();

  // Activated twice: each preview hides the window anew.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // 印刷 in the result window, the user back in it first.
    Activate(*window);
    ClickOn(*window->GetButtonBar()->Item(IDC_HIKAKUPANEL_PRINT));
    ASSERT_TRUE(WaitUntil([this] {
      return Frame()->GetPreviewFrame() != nullptr && IsOnScreen(*Frame()->GetPreviewFrame());
    }));
    CPreviewFrame& preview = *Frame()->GetPreviewFrame();
    ASSERT_TRUE(WaitUntil([window] { return !IsOnScreen(*window); }));

    // The window manager acts on the hidden window and on the details; the user goes back to
    // the preview and presses 閉じる.
    AskWindowManagerToActivate(*window);
    AskWindowManagerToActivate(details);
    // The window manager handles its requests in order: once it has activated the main window
    // and then the preview, it has done what it was asked before.
    Activate(*Frame());
    Activate(preview);
    ClickOn(*preview.FindWindow(wxID_PREVIEW_CLOSE));
    ASSERT_TRUE(WaitUntil([this] { return Frame()->GetPreviewFrame() == nullptr; }));

    ASSERT_TRUE(WaitUntil([window] { return IsOnScreen(*window); }))
        << "the result window stays hidden";
    EXPECT_TRUE(WaitUntil([&details] { return IsOnScreen(details); }))
        << "the details window stays hidden";
    EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_BUSY);
  }
}
