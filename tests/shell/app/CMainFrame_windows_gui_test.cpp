// The program's windows on a desktop with a window manager, driven by real clicks: the result
// window a preview hides comes back when the preview closes, whatever the window manager did
// to it meanwhile, and a preview opens with the focus, so that its keys work at once.
#include "shell/app/CMainFrame.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/menu.h>
#include <wx/prntbase.h>

#include "../gui_test_environment.h"
#include "comparison/CTotalTableHikaku.h"
#include "comparison/HikakuTableSet.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "result_window_fixture.h"
#include "shell/app/CDlgbarMain.h"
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

// Picks the second item of a popup menu with real keys once the menu holds the keyboard: keys
// sent before that go to the window below.
void PickSecondMenuItem(wxMenuEvent& event) {
  event.Skip();
  wxTheApp->CallAfter([] {
    TypeKey(WXK_DOWN);
    TypeKey(WXK_DOWN);
    TypeKey(WXK_RETURN);
  });
}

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

TEST_F(CMainFrameWindowsTest, APreviewOpensWithTheFocusTheWindowManagerGivesAndTakesRealKeys) {
  const auto previewOnScreen = [this] {
    return Frame()->GetPreviewFrame() != nullptr && IsOnScreen(*Frame()->GetPreviewFrame());
  };
  const auto closedWithAltC = [this] {
    ASSERT_TRUE(WaitUntil([this] { return Frame()->GetPreviewFrame()->IsActive(); }))
        << "the preview opened without the focus";
    TypeKey('c', wxMOD_ALT);
    EXPECT_TRUE(WaitUntil([this] { return Frame()->GetPreviewFrame() == nullptr; }))
        << "閉じる(&C) did not take Alt+C";
  };

  // 印刷ﾌﾟﾚﾋﾞｭｰ on the main bar, then 画面一覧を印刷 in its menu: the menu had the focus last.
  ASSERT_TRUE(BringToFront(*Frame()));
  wxTheApp->Bind(wxEVT_MENU_OPEN, &PickSecondMenuItem);
  ClickOn(*Frame()->GetDialogBar()->Item(IDC_BAR_PREVIEW));
  const bool opened = WaitUntil(previewOnScreen);
  wxTheApp->Unbind(wxEVT_MENU_OPEN, &PickSecondMenuItem);
  ASSERT_TRUE(opened) << "画面一覧を印刷 opened no preview";
  closedWithAltC();

  // 印刷 in a result window, which the preview hides: the window that had the focus goes.
  CWndHikakuTableSplit* window = CompareIncreases();
  ASSERT_NE(window, nullptr);
  Activate(*window);
  ClickOn(*window->GetButtonBar()->Item(IDC_HIKAKUPANEL_PRINT));
  ASSERT_TRUE(WaitUntil(previewOnScreen));
  closedWithAltC();
  EXPECT_TRUE(WaitUntil([window] { return IsOnScreen(*window); }));
}
