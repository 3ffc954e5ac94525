#pragma once
// A graph window's files written as a user writes them, on a desktop with a window manager and
// the program's own message boxes: ファイル出力 clicked, OK clicked in the output dialog and in
// the box that says the files are written. The graph window must then be active and on top,
// so that a click on its 印刷, which lies over the table window, opens the preview.
#include <gtest/gtest.h>

#include <string>

#include <wx/msgdlg.h>
#include <wx/weakref.h>

#include "modal_script.h"
#include "platform/message_service.h"
#include "platform/wx_MessageService.h"
#include "platform/wx_activation_history.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "shell/aggregation/CDlgCPanelGraphTop.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/control_ids.h"
#include "shell/controls/CGraphHostFrame.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"
#include "shell/printing/CPreviewFrame.h"

// The program's message boxes while it lives; the test's recorder again after. Install it
// before the windows open: the boxes go to the window activated last.
class DesktopMessageBoxes {
 public:
  explicit DesktopMessageBoxes(platform::MessageService& recorder) : recorder_(recorder) {
    platform::InstallMessageService(&boxes_);
  }
  ~DesktopMessageBoxes() { platform::InstallMessageService(&recorder_); }
  DesktopMessageBoxes(const DesktopMessageBoxes&) = delete;
  DesktopMessageBoxes& operator=(const DesktopMessageBoxes&) = delete;

 private:
  platform::ActivationHistory activations_;
  platform::WxMessageService boxes_{activations_};
  platform::MessageService& recorder_;
};

// Writes `graph`'s files into the current folder with real clicks, then clicks its 印刷; the
// test fails unless the box said the files are written and `frame` opened the preview.
inline void ExpectTheGraphWindowOnTopAfterItsOutputsBox(CGraphHostFrame& graph,
                                                        const CMainFrame& frame) {
  const wxWeakRef<CGraphHostFrame> host(&graph);
  wxWindow* print = graph.GetButtonBand()->Item(IDC_GRAPHPANEL_PRINT);
  // The OKs are clicked as a user clicks them: each dialog's own loop takes the click and ends,
  // and the program goes on at once.
  std::string boxText;
  wxWeakRef<wxDialog> box;
  ModalScript script;
  script.ThenByUser<CDlgSyukeiCsvOut>([](CDlgSyukeiCsvOut& dialog) {
    ASSERT_TRUE(BringToFront(dialog));
    ClickOn(*dialog.Item(IDOK));
  });
  script.ThenByUser<wxMessageDialogBase>([&](wxMessageDialogBase& shown) {
    box = &shown;
    boxText = platform::FromWx(shown.GetMessage());
    ASSERT_TRUE(BringToFront(shown));
    ClickOn(*shown.FindWindow(wxID_OK));
  });
  ASSERT_TRUE(BringToFront(graph));
  ClickOn(*graph.GetButtonBand()->Item(IDC_GRAPHPANEL_FILE));
  ASSERT_TRUE(WaitUntil([&] { return script.Done() && !box; }));
  EXPECT_EQ(boxText, "ファイル出力が完了しました。");

  ASSERT_TRUE(WaitUntil([&] { return host && host->IsActive(); }))
      << "the graph window is not active after the box";
  ClickOn(*print);
  EXPECT_TRUE(WaitUntil([&frame] {
    return frame.GetPreviewFrame() != nullptr && IsOnScreen(*frame.GetPreviewFrame());
  })) << "the click on the graph window's 印刷 opened no preview";
}
