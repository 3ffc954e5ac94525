// The read-only fields (the import dialog's paths, the output folders, the preview's counts)
// driven with real clicks and keys under the window manager: they refuse typing, a click
// shows no caret and selects nothing, and they look read-only: the window's background, not
// an entry's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "../gui_test_environment.h"
#include "modal_script.h"
#include "platform/message_service.h"
#include "real_input.h"
#include "screen_reading.h"
#include "shell/app/control_ids.h"
#include "shell/dialogs/CDlgFileRead.h"
#include "shell/dialogs/CDlgFileWrite.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"
#include "shell/printing/CPreviewDialogbar.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(VELMORA_SOURCE_DIR) / "data" / "demo" / "2023";

// Where the field draws its text, on the screen.
wxRect TextArea(wxTextCtrl& field) {
  GdkRectangle area;
  gtk_entry_get_text_area(GTK_ENTRY(field.GetHandle()), &area);
  return wxRect(field.GetScreenPosition() + wxPoint(area.x, area.y),
                wxSize(area.width, area.height));
}

// The colour of the field's own background: beside its text, inside its frame.
wxColour FieldBackground(wxTextCtrl& field) {
  const wxRect area = TextArea(field);
  const wxImage pixel =
      ScreenPixels(wxRect(area.GetLeft() - 3, area.GetTop() + area.GetHeight() / 2, 1, 1));
  return wxColour(pixel.GetRed(0, 0), pixel.GetGreen(0, 0), pixel.GetBlue(0, 0));
}

// The colours a read-only field is told from: an entry's and the window's.
struct Backgrounds {
  wxColour entry;
  wxColour window;
};

void ExpectReadOnly(wxTextCtrl& field, const Backgrounds& backgrounds) {
  ASSERT_TRUE(BringToFront(field));
  const wxString value = field.GetValue();
  ASSERT_FALSE(value.empty());
  // Once the window is drawn.
  EXPECT_TRUE(WaitUntil([&] {
    return FieldBackground(field).GetRGB() == backgrounds.window.GetRGB();
  }, 2000)) << "the field is not on the window's background";
  EXPECT_NE(FieldBackground(field).GetRGB(), backgrounds.entry.GetRGB())
      << "the field looks like an entry";

  // Nothing shows selected, and a click shows no caret (GTK draws it in the caret colour its
  // style gives the focused field) and selects nothing.
  long from = 0;
  long to = 0;
  field.GetSelection(&from, &to);
  EXPECT_EQ(from, to) << "the field shows its text selected";
  ASSERT_TRUE(ClickToFocus(field));
  GtkStyleContext* style = gtk_widget_get_style_context(field.GetHandle());
  GdkRGBA* caret = nullptr;
  gtk_style_context_get(style, gtk_style_context_get_state(style), "caret-color", &caret,
                        nullptr);
  ASSERT_NE(caret, nullptr);
  EXPECT_EQ(caret->alpha, 0.0) << "the click showed a caret";
  gdk_rgba_free(caret);
  field.GetSelection(&from, &to);
  EXPECT_EQ(from, to) << "the click selected text";

  // Typing, erasing and pasting change nothing. Each key's release comes after its press has
  // done what it does.
  int released = 0;
  const auto count = [&released](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key != WXK_CONTROL && key != WXK_SHIFT && key != WXK_ALT) ++released;
    event.Skip();
  };
  field.Bind(wxEVT_KEY_UP, count);
  CopyToClipboard("9");
  TypeText("7x");
  TypeKey(WXK_BACK);
  TypeKey(WXK_DELETE);
  TypeKey('V', wxMOD_CONTROL);
  EXPECT_TRUE(WaitUntil([&released] { return released == 5; })) << released << " keys came";
  field.Unbind(wxEVT_KEY_UP, count);
  EXPECT_EQ(field.GetValue(), value) << "the field took typing";
}

class ReadOnlyFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallMessageService(&messages_);
    ASSERT_TRUE(ShowFramedInTheMiddle(*frame_));
  }
  void TearDown() override {
    EXPECT_TRUE(script_.Done());
    frame_->Destroy();
    platform::InstallMessageService(nullptr);
  }

  platform::RecordingMessageService messages_;
  ModalScript script_;
  wxFrame* frame_ = new wxFrame(nullptr, wxID_ANY, "main window", wxDefaultPosition,
                                wxSize(900, 300));
};

}  // namespace

TEST_F(ReadOnlyFieldsTest, ReadOnlyFieldsRefuseTypingAndLookSo) {
  // An editable entry and the preview's bar over the bare window.
  auto* entry = new wxTextCtrl(frame_, wxID_ANY, "editable", wxPoint(20, 80), wxSize(200, -1));
  auto* bar = new CPreviewDialogbar;
  ASSERT_TRUE(bar->Create(frame_));
  bar->ShowTexts({"1", "12", "1", "3", 2, 1});
  ASSERT_TRUE(BringToFront(*entry));
  const wxSize client = frame_->GetClientSize();
  const wxRect bare(frame_->ClientToScreen(wxPoint(client.x - 10, client.y - 10)), wxSize(1, 1));
  Backgrounds backgrounds;
  // Once the entry is drawn.
  ASSERT_TRUE(WaitUntil([&] {
    const wxImage window = ScreenPixels(bare);
    backgrounds = {FieldBackground(*entry),
                   wxColour(window.GetRed(0, 0), window.GetGreen(0, 0), window.GetBlue(0, 0))};
    return backgrounds.entry != backgrounds.window;
  })) << "the entry does not show";

  CDlgFileRead import;
  import.SetFiles({kDemo / "2023_youshiki.csv", kDemo / "2023_besshi.csv",
                   kDemo / "2023_tagyousyu.csv"});
  CDlgFileWrite output;
  CDlgSyukeiCsvOut csvOutput;
  struct Case {
    const char* name;
    wxWindow& window;
    std::vector<int> fields;
  };
  const std::vector<Case> cases = {
      {"the preview's counts", *frame_, {IDC_PREVIEW_FORM_COUNT, IDC_PREVIEW_PAGE_COUNT}},
      {"the import dialog's paths", import,
       {IDC_FILEREAD_PLANT_PATH, IDC_FILEREAD_MATTER_PATH, IDC_FILEREAD_INDUSTRY_PATH}},
      {"the export's folder", output, {IDC_FILEWRITE_FOLDER}},
      {"the result windows' output folder", csvOutput, {IDC_CSVOUT_FOLDER}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto check = [&c, &backgrounds](wxWindow& shown) {
      for (const int id : c.fields) {
        SCOPED_TRACE(id);
        auto* field = dynamic_cast<wxTextCtrl*>(shown.FindWindow(id));
        ASSERT_NE(field, nullptr);
        ExpectReadOnly(*field, backgrounds);
      }
    };
    if (auto* dialog = dynamic_cast<wxDialog*>(&c.window)) {
      script_.Then<wxDialog>(check);
      dialog->ShowModal();
    } else {
      check(c.window);
    }
  }
}
