// The shared controls driven as the user drives them: the rounded button, the link, the list
// of a million lines and the progress dialog, each checked for its state and what it tells
// its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>

#include "../gui_test_environment.h"
#include "datastore/helpers/shell_helpers.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "resources/program_icons.h"
#include "screen_reading.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"
#include "shell/controls/CDlgProgress.h"
#include "shell/controls/CHrefStatic.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/controls/program_icon.h"
#include "shell/pages/CListCtrlEx.h"

namespace {

namespace fs = std::filesystem;
using platform::ToWx;

// Mouse builds a mouse event at a point in the window's own client coordinates and hands it
// straight to that window's handler, so neither the real pointer nor the window manager takes
// part. shift sets only the Shift state, which the list tests use for a range selection.
void Mouse(wxWindow* window, wxEventType type, wxPoint point, bool shift = false) {
  wxMouseEvent event(type);
  event.SetEventObject(window);
  event.SetId(window->GetId());
  event.SetPosition(point);
  event.SetShiftDown(shift);
  window->GetEventHandler()->ProcessEvent(event);
}

// Key sets only the key code and the Alt state; any modifier other than wxMOD_ALT is dropped. The
// event goes to the window's handler directly, bypassing the focus, so a key can be pressed on a
// control that does not hold it.
void Key(wxWindow* window, wxEventType type, int keyCode, int modifiers = wxMOD_NONE) {
  wxKeyEvent event(type);
  event.SetEventObject(window);
  event.m_keyCode = keyCode;
  event.SetAltDown((modifiers & wxMOD_ALT) != 0);
  window->GetEventHandler()->ProcessEvent(event);
}

// Scroll sends a vertical window scroll event. position matters only for types that carry one,
// such as a thumb track, and stays 0 for the others.
void Scroll(wxWindow* window, wxEventType type, int position = 0) {
  wxScrollWinEvent event(type, position, wxVERTICAL);
  event.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(event);
}

// Each test gets one 800 x 600 frame shown in the middle of the screen. Controls a test makes are
// children of frame_ and go with it in TearDown.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "controls", wxDefaultPosition, wxSize(800, 600));
    // A window manager maps the frame later, once it has framed it: only then its controls
    // take the mouse.
    ASSERT_TRUE(ShowFramedInTheMiddle(*frame_)) << ScreenRectOf(*frame_);
  }

  // Destroy on a top-level window only queues its deletion. Processing idle afterwards lets that
  // deletion run before the next test makes its own frame.
  void TearDown() override {
    frame_->Destroy();
    wxTheApp->ProcessIdle();
  }

  wxFrame* frame_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Rounded button

TEST_F(ControlsTest, RoundButtonClicksLikeAPushButton) {
  // A step is a key step when key is non-zero, and then point is ignored. Otherwise it is a mouse
  // step.
  struct Step {
    wxEventType type;
    wxPoint point;  // mouse steps
    int key = 0;    // key steps
  };
  // Both points are in the button's own coordinates. A 90 x 30 button holds (20, 15), but x = 200
  // lies past its right edge.
  const wxPoint inside(20, 15);
  const wxPoint outside(200, 15);
  struct Case {
    const char* name;
    bool enabled;
    std::vector<Step> steps;
    int clicks;
  };
  // A click counts only when press and release both land on the button. A double click arrives as
  // down, up, dclick, up, and the dclick counts as a second press. Enter clicks on key down alone,
  // while Space needs its key up as well. A disabled button counts nothing by mouse or key.
  const std::vector<Case> cases = {
      {"click", true, {{wxEVT_LEFT_DOWN, inside}, {wxEVT_LEFT_UP, inside}}, 1},
      {"released outside",
       true,
       {{wxEVT_LEFT_DOWN, inside}, {wxEVT_MOTION, outside}, {wxEVT_LEFT_UP, outside}},
       0},
      {"double click is two clicks",
       true,
       {{wxEVT_LEFT_DOWN, inside},
        {wxEVT_LEFT_UP, inside},
        {wxEVT_LEFT_DCLICK, inside},
        {wxEVT_LEFT_UP, inside}},
       2},
      {"Space", true, {{wxEVT_KEY_DOWN, {}, WXK_SPACE}, {wxEVT_KEY_UP, {}, WXK_SPACE}}, 1},
      {"Enter", true, {{wxEVT_KEY_DOWN, {}, WXK_RETURN}}, 1},
      {"other keys", true, {{wxEVT_KEY_DOWN, {}, 'A'}, {wxEVT_KEY_UP, {}, 'A'}}, 0},
      {"disabled, click", false, {{wxEVT_LEFT_DOWN, inside}, {wxEVT_LEFT_UP, inside}}, 0},
      {"disabled, Space",
       false,
       {{wxEVT_KEY_DOWN, {}, WXK_SPACE}, {wxEVT_KEY_UP, {}, WXK_SPACE}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The click reaches the button's parent, as a push button's does.
    auto* parent = new wxWindow(frame_, wxID_ANY);
    auto* button =
        new CVisualButtonRectCornerRound(parent, 904, ToWx("ファイル取込"), {10, 10}, {90, 30});
    button->Enable(c.enabled);
    int clicks = 0;
    // Only events carrying the button's id 904 are counted, so a click event from any other source
    // cannot raise the count.
    parent->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent& event) {
      if (event.GetId() == 904) ++clicks;
    });
    for (const Step& step : c.steps) {
      if (step.key != 0) {
        Key(button, step.type, step.key);
      } else {
        Mouse(button, step.type, step.point);
      }
    }
    // Whatever the steps did, the button must end unpressed, and its drawn enabled state must
    // follow Enable.
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(button->DrawState().pressed);
    EXPECT_EQ(button->DrawState().enabled, c.enabled);
    // Destroying the parent takes the button and the binding with it, so each case starts from a
    // fresh pair.
    parent->Destroy();
  }
}

// The pressed look follows the pointer while the left button is held. Leaving the button drops the
// look, coming back restores it, and the release ends it. Space holds it from key down to key up.
TEST_F(ControlsTest, RoundButtonLooksPressedWhileHeld) {
  auto* button = new CVisualButtonRectCornerRound(frame_, 909, ToWx("比較"), {10, 10}, {90, 30});
  Mouse(button, wxEVT_LEFT_DOWN, {20, 15});
  EXPECT_TRUE(button->DrawState().pressed);
  Mouse(button, wxEVT_MOTION, {200, 15});
  EXPECT_FALSE(button->DrawState().pressed);
  Mouse(button, wxEVT_MOTION, {30, 15});
  EXPECT_TRUE(button->DrawState().pressed);
  Mouse(button, wxEVT_LEFT_UP, {30, 15});
  EXPECT_FALSE(button->DrawState().pressed);

  Key(button, wxEVT_KEY_DOWN, WXK_SPACE);
  EXPECT_TRUE(button->DrawState().pressed);
  Key(button, wxEVT_KEY_UP, WXK_SPACE);
  EXPECT_FALSE(button->DrawState().pressed);
}

TEST_F(ControlsTest, RoundButtonCaptionAndCorners) {
  auto* button =
      new CVisualButtonRectCornerRound(frame_, 1, ToWx("キャンセル(&S)"), {10, 10}, {90, 30});
  // The mnemonic marker is not drawn; the caption is one centred line.
  ASSERT_EQ(button->Painter().GetCaption().size(), 1u);
  EXPECT_EQ(button->Painter().GetCaption()[0].text, "キャンセル(S)");
  EXPECT_EQ(button->Painter().GetCaption()[0].offset.x, -1);
  // A radius of 20 on a button 30 high is limited to 12.
  button->SetCornerRadius(20);
  EXPECT_EQ(button->Painter().GetRadius(), 12);
  // SetTextAt replaces the centred caption with one drawn at the given offset inside the button.
  button->SetTextAt("比較", {25, 20});
  EXPECT_EQ(button->Painter().GetCaption()[0].text, "比較");
  EXPECT_EQ(button->Painter().GetCaption()[0].offset, (platform::Point{25, 20}));
  // A taller button gets its shapes anew, the radius asked for still limited.
  button->SetSize(90, 60);
  EXPECT_EQ(button->Painter().GetClientRect(), (platform::Rect{0, 0, 90, 60}));
  EXPECT_EQ(button->Painter().GetShape(0).GetRect(), (platform::Rect{2, 2, 88, 58}));
}

// ---------------------------------------------------------------------------------------------
// Link

TEST_F(ControlsTest, LinkOpensItsDocumentFromCsvfiles) {
  // The test makes its own module folder under the temp directory, with the document in its
  // csvfiles subfolder. SetModuleFolder then points the program at it. The document's name is
  // built with PathFromCp932 from a code-page 932 string.
  const fs::path folder = fs::temp_directory_path() / "velmora_link_test";
  // Clearing the folder first removes anything an earlier run left behind.
  fs::remove_all(folder);
  fs::create_directories(folder / "csvfiles");
  const fs::path document = folder / "csvfiles" / platform::PathFromCp932("新旧物質対照表.pdf");
  std::ofstream(document) << "pdf";
  platform::SetModuleFolder(folder);
  // Messages are recorded rather than shown, so the missing-document case can check that none was
  // raised.
  platform::RecordingMessageService messages;
  platform::InstallMessageService(&messages);
  std::vector<fs::path> opened;
  // The opener records each path and returns true as a successful open, so no viewer starts.
  SetShellOpener([&opened](const fs::path& path) {
    opened.push_back(path);
    return true;
  });

  // The link with id 1231 opens that document without any SetLinkFile call.
  auto* link = new CHrefStatic(frame_, 1231, ToWx("こちら"), {10, 10}, {40, 16});
  Mouse(link, wxEVT_LEFT_DOWN, {5, 5});
  EXPECT_EQ(opened, (std::vector<fs::path>{document}));

  // A document missing from "csvfiles" opens nothing and raises no message.
  link->SetLinkFile("211015reflist.pdf");
  Mouse(link, wxEVT_LEFT_DOWN, {5, 5});
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(messages.shown.empty());

  // The three global settings are reset so that later tests see their defaults again.
  SetShellOpener(nullptr);
  platform::InstallMessageService(nullptr);
  platform::SetModuleFolder({});
  fs::remove_all(folder);
}

// ---------------------------------------------------------------------------------------------
// List

// A million lines, texts made up from line and column; check marks kept as the page keeps them.
class MillionLines : public ListOwnerData {
 public:
  void GetCellText(int line, int column, std::string& text) override {
    asked.insert(line);
    text = column == 2 && line % 2 == 0 ? "*" : "";
    text += std::to_string(line * 100 + column);
  }
  // checked is kept in step by the fixture's handler of checked and unchecked events, so the list
  // reads back what its own clicks did.
  bool IsLineChecked(int line) override { return checked.count(line) > 0; }

  std::set<int> checked;
  std::set<int> asked;
};

class ListTest : public ControlsTest {
 protected:
  // The list gets 16 columns with the widths below. Column 5, at width 0, is hidden. It is given a
  // million lines through owner data.
  void SetUp() override {
    ControlsTest::SetUp();
    list_ = new CListCtrlEx(frame_, 901, {0, 0}, {600, 300});
    const int widths[] = {28, 120, 90, 80, 125, 0, 125, 125, 125, 125, 80, 80, 80, 80, 80, 80};
    for (int column = 0; column < 16; ++column) {
      // The format argument is 1 for the columns IsRightAlignedColumn picks out and 0 for the
      // others.
      list_->InsertColumn(column, "title", IsRightAlignedColumn(16, column) ? 1 : 0,
                          widths[column]);
    }
    list_->SetOwnerData(&data_);
    list_->SetItemCount(1'000'000);
    for (wxEventType type :
         {wxEVT_LIST_ITEM_CHECKED, wxEVT_LIST_ITEM_UNCHECKED, wxEVT_LIST_COL_CLICK,
          wxEVT_LIST_COL_RIGHT_CLICK, wxEVT_LIST_ITEM_RIGHT_CLICK, wxEVT_LIST_ITEM_SELECTED,
          wxEVT_LIST_ITEM_DESELECTED, wxEVT_LIST_ITEM_ACTIVATED}) {
      // The handlers sit on the frame, so each list event has to travel up from the list to be
      // recorded. CHECKED and UNCHECKED also update data_.checked, so the next click on the same
      // box toggles back.
      frame_->Bind(wxEventTypeTag<wxListEvent>(type), [this](wxListEvent& event) {
        events_.push_back({event.GetEventType(), event.GetIndex(), event.GetColumn()});
        if (event.GetEventType() == wxEVT_LIST_ITEM_CHECKED) data_.checked.insert(event.GetIndex());
        if (event.GetEventType() == wxEVT_LIST_ITEM_UNCHECKED)
          data_.checked.erase(event.GetIndex());
      });
    }
  }

  // The defaulted == lets a whole expected sequence be compared in one EXPECT_EQ. A line or column
  // of -1 means the event carries none.
  struct Event {
    wxEventType type;
    long line;
    int column;
    bool operator==(const Event&) const = default;
  };

  // Centre gives the middle of a model rectangle, using integer halves, as a point to click.
  wxPoint Centre(const platform::Rect& rect) const {
    return wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  }

  MillionLines data_;
  CListCtrlEx* list_ = nullptr;
  std::vector<Event> events_;
};

// The scroll range is the line count and the thumb is one page. So the bottom puts the top line at
// 1,000,000 - page, PAGEDOWN moves by exactly one page, and LINEUP moves by one line.
TEST_F(ListTest, ScrollsAMillionLinesAndPaintsOnlyWhatIsInView) {
  const int page = list_->Model().GetLinesPerPage();
  EXPECT_EQ(list_->GetScrollRange(wxVERTICAL), 1'000'000);
  EXPECT_EQ(list_->GetScrollThumb(wxVERTICAL), page);

  Scroll(list_, wxEVT_SCROLLWIN_BOTTOM);
  EXPECT_EQ(list_->GetTopLine(), 1'000'000 - page);
  EXPECT_EQ(list_->GetScrollPos(wxVERTICAL), 1'000'000 - page);
  Scroll(list_, wxEVT_SCROLLWIN_THUMBTRACK, 500'000);
  EXPECT_EQ(list_->GetTopLine(), 500'000);
  Scroll(list_, wxEVT_SCROLLWIN_PAGEDOWN);
  EXPECT_EQ(list_->GetTopLine(), 500'000 + page);
  Scroll(list_, wxEVT_SCROLLWIN_LINEUP);
  EXPECT_EQ(list_->GetTopLine(), 500'000 + page - 1);

  // The window paints through the owner data, asking only for the lines in view.
  data_.asked.clear();
  list_->Refresh();
  // Update forces the pending paint. It is retried until the frame is mapped and the paint has
  // asked the owner data for a line.
  ASSERT_TRUE(WaitUntil([this] {
    list_->Update();
    return !data_.asked.empty();
  })) << "the list never painted";
  EXPECT_GE(*data_.asked.begin(), list_->GetTopLine());
  // As many lines as are in view now: the frame gives its only child the client area when a
  // window manager's size reaches it.
  EXPECT_LE(*data_.asked.rbegin(), list_->GetTopLine() + list_->Model().GetLinesPerPage());
}

TEST_F(ListTest, CheckBoxClicksAskTheOwnerToToggle) {
  Scroll(list_, wxEVT_SCROLLWIN_THUMBTRACK, 700'000);
  const wxPoint box = Centre(list_->Model().GetCheckBoxRect(700'003));
  Mouse(list_, wxEVT_LEFT_DOWN, box);
  Mouse(list_, wxEVT_LEFT_UP, box);
  Mouse(list_, wxEVT_LEFT_DOWN, box);
  Mouse(list_, wxEVT_LEFT_UP, box);
  EXPECT_EQ(events_, (std::vector<Event>{{wxEVT_LIST_ITEM_CHECKED, 700'003, 0},
                                         {wxEVT_LIST_ITEM_UNCHECKED, 700'003, 0}}));
  // A check box click leaves the selection alone.
  EXPECT_EQ(list_->GetSelectedCount(), 0);
}

TEST_F(ListTest, ClicksSelectAndTellTheOwner) {
  const wxPoint line2 = Centre(list_->Model().GetCellRect(2, 3));
  const wxPoint line7 = Centre(list_->Model().GetCellRect(7, 3));
  Mouse(list_, wxEVT_LEFT_DOWN, line2);
  Mouse(list_, wxEVT_LEFT_UP, line2);
  Mouse(list_, wxEVT_LEFT_DOWN, line7, true);
  Mouse(list_, wxEVT_LEFT_UP, line7, true);
  EXPECT_EQ(list_->GetSelectedCount(), 6);
  // A right click inside the selection keeps it; the owner hears of the click.
  Mouse(list_, wxEVT_RIGHT_DOWN, line2);
  Mouse(list_, wxEVT_RIGHT_UP, line2);
  EXPECT_EQ(list_->GetSelectedCount(), 6);
  // A double click activates the line.
  Mouse(list_, wxEVT_LEFT_DCLICK, line7);
  // Below the last line of a shorter list, a click clears the selection.
  list_->SetItemCount(9);
  const wxPoint below(200, list_->Model().GetLineRect(10).top + 2);
  Mouse(list_, wxEVT_LEFT_DOWN, below);
  EXPECT_EQ(list_->GetSelectedCount(), 0);

  EXPECT_EQ(events_, (std::vector<Event>{
                         {wxEVT_LIST_ITEM_SELECTED, 2, -1},
                         {wxEVT_LIST_ITEM_SELECTED, 7, -1},
                         {wxEVT_LIST_ITEM_RIGHT_CLICK, 2, 3},
                         {wxEVT_LIST_ITEM_ACTIVATED, 7, 3},
                         {wxEVT_LIST_ITEM_DESELECTED, -1, -1},
                     }));
}

TEST_F(ListTest, KeysMoveTheSelectionToTheEnd) {
  Key(list_, wxEVT_KEY_DOWN, WXK_END);
  EXPECT_EQ(list_->GetFocusLine(), 999'999);
  EXPECT_TRUE(list_->IsSelected(999'999));
  EXPECT_EQ(list_->GetTopLine(), 1'000'000 - list_->Model().GetLinesPerPage());
  Key(list_, wxEVT_KEY_DOWN, WXK_UP);
  EXPECT_EQ(list_->GetFocusLine(), 999'998);
  Key(list_, wxEVT_KEY_DOWN, WXK_RETURN);
  EXPECT_EQ(events_, (std::vector<Event>{{wxEVT_LIST_ITEM_SELECTED, 999'999, -1},
                                         {wxEVT_LIST_ITEM_SELECTED, 999'998, -1},
                                         {wxEVT_LIST_ITEM_ACTIVATED, 999'998, -1}}));
}

// A header click reports its column with line -1, for both buttons.
TEST_F(ListTest, HeaderClicksAndTheDividersOfTheFirstTwoColumns) {
  const wxPoint header3 = Centre(list_->Model().GetHeaderRect(3));
  Mouse(list_, wxEVT_LEFT_DOWN, header3);
  Mouse(list_, wxEVT_LEFT_UP, header3);
  Mouse(list_, wxEVT_RIGHT_DOWN, header3);
  Mouse(list_, wxEVT_RIGHT_UP, header3);
  EXPECT_EQ(events_, (std::vector<Event>{{wxEVT_LIST_COL_CLICK, -1, 3},
                                         {wxEVT_LIST_COL_RIGHT_CLICK, -1, 3}}));
  events_.clear();

  // Dragging or double-clicking a divider: refused for columns 0 and 1, done for the others,
  // and never a header click.
  for (int column : {0, 1, 2, 6}) {
    SCOPED_TRACE(column);
    const int width = list_->GetColumnWidth(column);
    const int divider = list_->Model().GetHeaderRect(column).right;
    Mouse(list_, wxEVT_LEFT_DOWN, {divider, 5});
    Mouse(list_, wxEVT_MOTION, {divider + 40, 5});
    Mouse(list_, wxEVT_LEFT_UP, {divider + 40, 5});
    const bool resizable = column >= 2;
    EXPECT_EQ(list_->GetColumnWidth(column), resizable ? width + 40 : width);
    // A double click fits the column to the texts in view ("200", "700000"... are at most 6
    // characters).
    const int moved = list_->Model().GetHeaderRect(column).right;
    Mouse(list_, wxEVT_LEFT_DCLICK, {moved, 5});
    Mouse(list_, wxEVT_LEFT_UP, {moved, 5});
    if (resizable) {
      EXPECT_LT(list_->GetColumnWidth(column), width + 40);
    } else {
      EXPECT_EQ(list_->GetColumnWidth(column), width);
    }
  }
  EXPECT_TRUE(events_.empty());

  // The hidden column 5 lies on column 4's divider and can be pulled open.
  const int hidden = list_->Model().GetHeaderRect(5).right;
  Mouse(list_, wxEVT_LEFT_DOWN, {hidden, 5});
  Mouse(list_, wxEVT_MOTION, {hidden + 30, 5});
  Mouse(list_, wxEVT_LEFT_UP, {hidden + 30, 5});
  EXPECT_EQ(list_->GetColumnWidth(5), 30);
}

// ---------------------------------------------------------------------------------------------
// Progress dialog

class ProgressDialogTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Only WM_JOB_CANCEL is counted and answered with 1. Other messages are skipped on to further
    // handlers.
    frame_->Bind(EVT_WINDOW_MESSAGE, [this](WindowMessageEvent& event) {
      if (event.GetMessage() != WM_JOB_CANCEL) {
        event.Skip();
        return;
      }
      ++cancelRequests_;
      event.SetResult(1);
    });
  }

  int cancelRequests_ = 0;
};

// m_rectWindow stays empty until Create. Create leaves the dialog hidden, as the frame's child,
// with a range of 300 and a cancel button of id IDOK and radius 10.
TEST_F(ProgressDialogTest, IsMadeHiddenWithTheFullRangeOfAJob) {
  auto* dialog = new CDlgProgress(frame_);
  EXPECT_EQ(dialog->m_rectWindow, platform::Rect());
  ASSERT_TRUE(dialog->Create());
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_EQ(dialog->GetParent(), frame_);
  EXPECT_EQ(dialog->m_progress->GetRange(), 300);
  dialog->m_progress->SetValue(300);
  EXPECT_EQ(dialog->m_progress->GetValue(), 300);
  // The frame centres the dialog with the size it was made with.
  EXPECT_EQ(dialog->m_rectWindow.Width(), dialog->GetSize().GetWidth());
  EXPECT_EQ(dialog->m_rectWindow.Height(), dialog->GetSize().GetHeight());
  EXPECT_GT(dialog->m_rectWindow.Width(), 0);
  EXPECT_EQ(dialog->m_btnCancel->GetId(), IDOK);
  EXPECT_EQ(dialog->m_btnCancel->Painter().GetRadius(), 10);
  EXPECT_EQ(dialog->m_btnCancel->Painter().GetTextColor(), 0x8B7301u);
  EXPECT_EQ(cancelRequests_, 0);
  dialog->Destroy();
}

// Each of the five ways of cancelling must send exactly one request and leave the dialog shown.
// Close returns false, so the desktop's close is refused too.
TEST_F(ProgressDialogTest, EveryCancelRequestReachesTheFrameOnceAndTheDialogStays) {
  auto* dialog = new CDlgProgress(frame_);
  ASSERT_TRUE(dialog->Create());
  dialog->Show();
  struct Case {
    const char* name;
    std::function<void()> action;
  };
  CVisualButtonRectCornerRound* button = dialog->m_btnCancel;
  const std::vector<Case> cases = {
      {"button clicked",
       [&] {
         Mouse(button, wxEVT_LEFT_DOWN, {10, 10});
         Mouse(button, wxEVT_LEFT_UP, {10, 10});
       }},
      {"Enter", [&] { Key(dialog, wxEVT_CHAR_HOOK, WXK_RETURN); }},
      {"Esc", [&] { Key(dialog, wxEVT_CHAR_HOOK, WXK_ESCAPE); }},
      {"Alt+S", [&] { Key(dialog, wxEVT_CHAR_HOOK, 'S', wxMOD_ALT); }},
      {"closed from the desktop", [&] { EXPECT_FALSE(dialog->Close()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = cancelRequests_;
    c.action();
    EXPECT_EQ(cancelRequests_, before + 1);
    EXPECT_TRUE(dialog->IsShown());
  }
  // Other keys ask nothing.
  Key(dialog, wxEVT_CHAR_HOOK, 'S');
  EXPECT_EQ(cancelRequests_, 5);
  dialog->Destroy();
}

// The frame's handler counts every message it hears, and 0 shows that none reaches it, even when
// the child skips one. A message that no handler answers returns 0, and so does one sent to no
// window. 21 comes back doubled as 42.
TEST_F(ControlsTest, WindowMessagesGoToTheirAddresseeOnly) {
  auto* child = new wxWindow(frame_, wxID_ANY);
  int frameHeard = 0;
  frame_->Bind(EVT_WINDOW_MESSAGE, [&frameHeard](WindowMessageEvent&) { ++frameHeard; });
  child->Bind(EVT_WINDOW_MESSAGE, [](WindowMessageEvent& event) {
    if (event.GetMessage() == WM_RESULT_COUNT) {
      event.SetResult(static_cast<long>(event.GetWParam() * 2));
    } else {
      event.Skip();
    }
  });
  EXPECT_EQ(SendWindowMessage(child, WM_RESULT_COUNT, 21), 42);
  EXPECT_EQ(SendWindowMessage(child, WM_GRAPH_CLOSED), 0);  // not handled
  EXPECT_EQ(SendWindowMessage(nullptr, WM_JOB_CANCEL), 0);
  EXPECT_EQ(frameHeard, 0);
}

// The program's four icons exist, each its own picture; another number has none.
TEST(ProgramIconTest, EveryIconOfTheProgramIsDrawnAndDiffersFromTheOthers) {
  std::vector<std::string> pictures;
  for (const int icon : {ICON_MAIN, ICON_SYUKEI, ICON_HIKAKU, ICON_JIGYOSYO}) {
    SCOPED_TRACE(icon);
    const wxIcon drawn = ProgramIcon(icon);
    ASSERT_TRUE(drawn.IsOk());
    EXPECT_EQ(drawn.GetWidth(), kProgramIconSize.width);
    wxBitmap bitmap;
    bitmap.CopyFromIcon(drawn);
    const wxImage image = bitmap.ConvertToImage();
    // The image holds three bytes per pixel, red, green and blue, so the whole picture becomes one
    // string to compare.
    const std::string pixels(reinterpret_cast<const char*>(image.GetData()),
                             static_cast<std::size_t>(image.GetWidth() * image.GetHeight() * 3));
    // A count of zero means no earlier icon has the same pixels.
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), pixels), 0);
    pictures.push_back(pixels);
  }
  // 129 is not one of the four icons, so the icon returned for it is not valid.
  EXPECT_FALSE(ProgramIcon(129).IsOk());
}

}  // namespace
