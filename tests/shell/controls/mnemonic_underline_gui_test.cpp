// The mnemonic letters of the rounded buttons as the screen shows them under the window
// manager: while the user holds Alt, the letter is underlined, as the desktop's own buttons
// show theirs, and the underline goes when Alt is released.
#include <gtest/gtest.h>

#include <vector>

#include <wx/dcclient.h>
#include <wx/dialog.h>

#include "mnemonic_dialogs_fixture.h"
#include "modal_script.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "screen_reading.h"
#include "shell/controls/CDlgProgress.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/controls/control_font.h"
#include "shell/dialogs/CDlgFileRead.h"
#include "shell/dialogs/CDlgSearch.h"

namespace {

// The rounded button of `window` whose caption ends in "(letter)".
CVisualButtonRectCornerRound* ButtonWithMnemonic(wxWindow& window, char letter) {
  for (wxWindow* child : window.GetChildren()) {
    auto* button = dynamic_cast<CVisualButtonRectCornerRound*>(child);
    if (button != nullptr && button->GetLabel().EndsWith(wxString("(&") + letter + ")")) {
      return button;
    }
    if (auto* inner = ButtonWithMnemonic(*child, letter)) return inner;
  }
  return nullptr;
}

// Where the button shows its caption's `letter` on the screen: the letter's columns with as
// many again on either side, and the rows of the caption's line and two below it.
wxRect AroundLetter(CVisualButtonRectCornerRound& button, char letter, int& letterWidth) {
  const wxString caption = wxControl::RemoveMnemonics(button.GetLabel());
  const int index = caption.Find(wxString("(") + letter + ")") + 1;
  wxClientDC clientDc(&button);
  platform::WxDrawingContext dc(clientDc);
  dc.SetFont(FontSpecOf(button.GetFont()));
  const platform::Size line = dc.GetTextExtent(platform::FromWx(caption));
  letterWidth = dc.GetTextExtent(platform::FromWx(caption.Mid(index, 1))).width;
  const wxSize client = button.GetClientSize();
  // The caption is centred, as DrawText centres it.
  const int left = (client.GetWidth() - line.width) / 2 +
                   dc.GetTextExtent(platform::FromWx(caption.Left(index))).width;
  const int top = (client.GetHeight() - line.height) / 2;
  return wxRect(button.ClientToScreen(wxPoint(left - letterWidth, top)),
                wxSize(3 * letterWidth, line.height + 2));
}

bool SamePixel(const wxImage& first, const wxImage& second, int x, int y) {
  return first.GetRed(x, y) == second.GetRed(x, y) &&
         first.GetGreen(x, y) == second.GetGreen(x, y) &&
         first.GetBlue(x, y) == second.GetBlue(x, y);
}

bool IsInk(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 450;
}

// The lowest row of `image` with ink in the columns [from, to); -1 if none.
int LowestInk(const wxImage& image, int from, int to) {
  for (int y = image.GetHeight() - 1; y >= 0; --y) {
    for (int x = from; x < to; ++x) {
      if (IsInk(image, x, y)) return y;
    }
  }
  return -1;
}

// Whether `shown` has a line under the letter (the middle third of `plain`'s columns) that
// `plain`, drawn without the underline, lacks: a row below the letter's ink inked across most
// of the letter, and nothing changed in that row beside the letter.
bool UnderlinesTheLetter(const wxImage& shown, const wxImage& plain, int letterWidth) {
  const int from = letterWidth;
  const int to = 2 * letterWidth;
  for (int y = LowestInk(plain, from, to) + 1; y < shown.GetHeight(); ++y) {
    int inked = 0;
    for (int x = from; x < to; ++x) inked += IsInk(shown, x, y) ? 1 : 0;
    bool besideUnchanged = true;
    for (int x = 0; x < shown.GetWidth(); ++x) {
      if (x >= from - 1 && x <= to) continue;
      besideUnchanged = besideUnchanged && SamePixel(shown, plain, x, y);
    }
    if (4 * inked >= 3 * letterWidth && besideUnchanged) return true;
  }
  return false;
}

// Alt is let go of whatever the test ended with.
class MnemonicUnderlineTest : public MnemonicDialogsTest {
 protected:
  void TearDown() override {
    HoldAlt(false);
    MnemonicDialogsTest::TearDown();
  }
};

}  // namespace

TEST_F(MnemonicUnderlineTest, HoldingAltUnderlinesTheMnemonicOfARoundedButton) {
  CDlgFileRead import;
  CDlgSearch search;
  search.m_pItem = &item_;
  search.m_strYear = "2021";
  auto* progress = new CDlgProgress(frame_);
  ASSERT_TRUE(progress->Create());
  struct Case {
    const char* name;
    wxDialog& dialog;
    char letter;
  };
  const std::vector<Case> cases = {
      {"import: 参照(R)", import, 'R'},
      {"search: 新規検索 (O)", search, 'O'},
      {"search: 全てクリア(X)", search, 'X'},
      {"progress: キャンセル(S)", *progress, 'S'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto look = [&c](wxDialog& shown) {
      ASSERT_TRUE(BringToFront(shown));
      CVisualButtonRectCornerRound* button = ButtonWithMnemonic(shown, c.letter);
      ASSERT_NE(button, nullptr);
      int letterWidth = 0;
      const wxRect around = AroundLetter(*button, c.letter, letterWidth);
      // The picture without Alt once the letter shows and the window has settled.
      wxImage plain;
      ASSERT_TRUE(WaitUntil([&] {
        const wxImage before = plain;
        plain = ScreenPixels(around);
        return LowestInk(plain, letterWidth, 2 * letterWidth) >= 0 && SamePixels(plain, before);
      })) << "no letter shows there";

      HoldAlt(true);
      EXPECT_TRUE(WaitUntil([&] {
        return UnderlinesTheLetter(ScreenPixels(around), plain, letterWidth);
      }, 3000)) << "holding Alt did not underline the letter";
      HoldAlt(false);
      EXPECT_TRUE(WaitUntil([&] { return SamePixels(ScreenPixels(around), plain); }, 3000))
          << "the underline stayed after Alt was released";
    };
    if (&c.dialog == progress) {
      progress->ShowCentredOver(*frame_);
      look(*progress);
      progress->Hide();
      continue;
    }
    script_.Then<wxDialog>(look);
    c.dialog.ShowModal();
  }
  progress->Destroy();
}
