/*
 * Checks how the wx message service turns its icon and button enums into wxWidgets dialog styles
 * and turns a returned dialog id back into a result, and how it rewrites CRLF line breaks. The
 * style, result and line-break tests call static helpers directly. The icon test opens real boxes
 * through Show. A modal hook counts each box's bitmaps and answers the box at once, and a swapped
 * assert handler turns toolkit checks into test failures instead of blocking boxes.
 */
#include "platform/wx_MessageService.h"
#include "platform/wx_activation_history.h"

#include <gtest/gtest.h>

#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/statbmp.h>

#include "tests/gui_test_environment.h"

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;
using platform::WxMessageService;

TEST(WxMessageService, IconsAndButtonSetsBecomeDialogStyles) {
  struct Case {
    MessageIcon icon;
    MessageButtons buttons;
    long style;
  };
  // MessageIcon::None adds no wxICON_ flag, so an Ok box without an icon is plain wxOK.
  const Case cases[] = {
      {MessageIcon::Information, MessageButtons::Ok, wxOK | wxICON_INFORMATION},
      {MessageIcon::Warning, MessageButtons::OkCancel, wxOK | wxCANCEL | wxICON_WARNING},
      {MessageIcon::Question, MessageButtons::YesNo, wxYES_NO | wxICON_QUESTION},
      {MessageIcon::Error, MessageButtons::YesNoCancel, wxYES_NO | wxCANCEL | wxICON_ERROR},
      {MessageIcon::None, MessageButtons::Ok, wxOK},
  };
  for (const Case& c : cases) {
    // The streamed enum values identify the failing case, since a failure inside the loop
    // otherwise gives no case.
    EXPECT_EQ(WxMessageService::StyleOf(c.icon, c.buttons), c.style)
        << static_cast<int>(c.icon) << " " << static_cast<int>(c.buttons);
  }
}

// Records what each box opened through the service shows, and answers it at once.
class BoxRecorder : public wxModalDialogHook {
 public:
  // Registering here and unregistering in the destructor ties the hook to its scope, so each loop
  // pass in the icon test sees only the box it opens.
  BoxRecorder() { Register(); }
  ~BoxRecorder() override { Unregister(); }

  // Stays -1 until a box that already has controls enters, so any value of 0 or more shows such a
  // box was seen.
  int icons = -1;

 protected:
  int Enter(wxDialog* dialog) override {
    // The generic box enters the hook before it makes its controls, and again once made.
    if (dialog->GetChildren().empty()) return wxID_NONE;
    // Reset on each filled entry, so the count belongs to the most recent box only.
    icons = 0;
    for (const wxWindow* child : dialog->GetChildren()) {
      // Each wxStaticBitmap child counts as one icon. A Warning box drawn with one bitmap gives 1.
      if (dynamic_cast<const wxStaticBitmap*>(child) != nullptr) ++icons;
    }
    // Any id other than wxID_NONE ends the modal loop with that id, as if OK were pressed, so Show
    // returns without user input.
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

TEST(WxMessageService, ABoxShowsTheIconAskedForAndNoneWithoutOne) {
  // A failed check of the toolkit fails the test instead of waiting in its own box.
  const wxAssertHandler_t previous =
      wxSetAssertHandler([](const wxString& file, int line, const wxString&,
                            const wxString& condition, const wxString& message) {
        // Reports at the toolkit's own file and line and lets the test go on.
        ADD_FAILURE_AT(file.utf8_string().c_str(), line)
            << condition.utf8_string() << " " << message.utf8_string();
      });
  const platform::ActivationHistory history;
  WxMessageService service(history);
  for (const MessageIcon icon : {MessageIcon::None, MessageIcon::Information, MessageIcon::Warning,
                                 MessageIcon::Error, MessageIcon::Question}) {
    SCOPED_TRACE(static_cast<int>(icon));
    // Built inside the loop, so every icon gets a fresh count that starts at -1.
    BoxRecorder box;
    EXPECT_EQ(service.Show("caption", "text", icon, MessageButtons::Ok), MessageResult::Ok);
    // The expected count is 0 bitmaps for None and 1 for every other icon.
    EXPECT_EQ(box.icons, icon == MessageIcon::None ? 0 : 1);
  }
  // Puts back the handler that was active before this test.
  wxSetAssertHandler(previous);
}

TEST(WxMessageService, AnswersAreButtonsOfTheSetShown) {
  struct Case {
    int id;
    MessageButtons buttons;
    MessageResult result;
  };
  // Closing a box whose set has no Cancel button gives the set's negative or only answer: Ok for
  // an Ok box, No for a Yes/No box.
  const Case cases[] = {
      {wxID_OK, MessageButtons::Ok, MessageResult::Ok},
      {wxID_CANCEL, MessageButtons::Ok, MessageResult::Ok},  // closing an OK box
      {wxID_OK, MessageButtons::OkCancel, MessageResult::Ok},
      {wxID_CANCEL, MessageButtons::OkCancel, MessageResult::Cancel},
      {wxID_YES, MessageButtons::YesNo, MessageResult::Yes},
      {wxID_NO, MessageButtons::YesNo, MessageResult::No},
      {wxID_CANCEL, MessageButtons::YesNo, MessageResult::No},  // closing a Yes/No box
      {wxID_YES, MessageButtons::YesNoCancel, MessageResult::Yes},
      {wxID_NO, MessageButtons::YesNoCancel, MessageResult::No},
      {wxID_CANCEL, MessageButtons::YesNoCancel, MessageResult::Cancel},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WxMessageService::ResultOf(c.id, c.buttons), c.result)
        << c.id << " " << static_cast<int>(c.buttons);
  }
}

TEST(WxMessageService, CarriageReturnLineFeedBecomesOneLineBreak) {
  EXPECT_EQ(
      WxMessageService::WithPlainLineBreaks("マスターファイルが存在しません。\r\n終了します。"),
      "マスターファイルが存在しません。\n終了します。");
  // Only the pair "\r\n" collapses. "\r\n\r\n" becomes two breaks, while a lone "\n" and a lone
  // "\r", even at the very end, stay as they are.
  EXPECT_EQ(WxMessageService::WithPlainLineBreaks("a\r\n\r\nb\nc\rd\r"), "a\n\nb\nc\rd\r");
}

}  // namespace
