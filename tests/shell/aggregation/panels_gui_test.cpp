// The control bands of the result windows on a host that records what they report: the sort
// band's buttons, top-N and output columns, the title band and the graph band, and the
// comparison's sort panel and button bar.
#include <gtest/gtest.h>

#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "../gui_test_environment.h"
#include "band_driving.h"
#include "message_recording_frame.h"
#include "platform/wx_text.h"
#include "shell/aggregation/CDlgCPanelGraphTop.h"
#include "shell/aggregation/CDlgCPanelSyukeiSort.h"
#include "shell/aggregation/CDlgCPanelSyukeiTop.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"
#include "shell/comparison/CDlgCPanelHikakuSort.h"
#include "shell/comparison/CDlgCPanelHikakuTop.h"
#include "comparison/dialog_models/hikaku_sort_panel_layout.h"
#include "comparison/hikaku_kinds.h"

namespace {

// Every test gets a fresh MessageRecordingFrame as host, and TearDown destroys it; panels created
// as its children are destroyed with it, so most tests never destroy their own panels.
class PanelsTest : public ::testing::Test {
 protected:
  void TearDown() override { host_->Destroy(); }

  // Tests read host_->messages, the list of what the panels reported to their host, and clear it
  // between steps so that each comparison sees only the latest step.
  MessageRecordingFrame* host_ = new MessageRecordingFrame;
};

class SyukeiSortPanelTest : public PanelsTest {
 protected:
  // The panel is created on the host and initialised with 47, which acts as the top-N ceiling: the
  // field starts at "47" and a typed 999 is cut to 47 below.
  void SetUp() override {
    ASSERT_TRUE(panel_->Create(host_));
    panel_->InitPanel(host_, "第一種指定化学物質", 47);
  }

  wxWindow* Item(int id) const { return panel_->Item(id); }
  // dynamic_cast yields nullptr if the control is not a text field; the tests dereference the
  // result directly, so a wrong id crashes rather than failing an expectation.
  wxTextCtrl* TopCount() const { return dynamic_cast<wxTextCtrl*>(Item(IDC_SORTPANEL_TOP_COUNT)); }
  wxCheckBox* TopCountBox() const {
    return dynamic_cast<wxCheckBox*>(Item(IDC_SORTPANEL_TOP_COUNT_BOX));
  }

  // Allocated before SetUp runs; Create parents it to host_, so the host's Destroy in TearDown
  // also frees it.
  CDlgCPanelSyukeiSort* panel_ = new CDlgCPanelSyukeiSort;
};

}  // namespace

// Code order means key 0 ascending is marked ▲ and the other ten ascending buttons △, while all
// eleven descending buttons show ▽.
TEST_F(SyukeiSortPanelTest, StartsInCodeOrderWithEveryItemAndEveryColumn) {
  EXPECT_EQ(Label(Item(IDC_SORTPANEL_ASCENDING_FIRST)), "▲");
  for (int key = 1; key < 11; ++key) {
    EXPECT_EQ(Label(Item(IDC_SORTPANEL_ASCENDING_FIRST + key)), "△") << key;
  }
  for (int key = 0; key < 11; ++key) {
    EXPECT_EQ(Label(Item(IDC_SORTPANEL_DESCENDING_FIRST + key)), "▽") << key;
  }
  EXPECT_EQ(TopCount()->GetValue(), "47");
  EXPECT_TRUE(TopCount()->IsEnabled());
  EXPECT_FALSE(TopCountBox()->GetValue());
  for (int column = 0; column < 10; ++column) {
    EXPECT_TRUE(panel_->IsOutputColumnChecked(column)) << column;
  }
  // 届出数 has the last check box.
  dynamic_cast<wxCheckBox*>(Item(IDC_SORTPANEL_OUTPUT_NOTICE))->SetValue(false);
  EXPECT_FALSE(panel_->IsOutputColumnChecked(0));
  EXPECT_TRUE(panel_->IsOutputColumnChecked(9));
  EXPECT_GE(panel_->GetClientSize().GetHeight(), 130);
  EXPECT_EQ(panel_->GetClientSize().GetWidth(), 986);
}

TEST_F(SyukeiSortPanelTest, DescendingWasteAsksTheHostToSortAndIsTheOnlyButtonMarked) {
  // Descending key 7 reports WM_RESULT_SORT with -1 and 7; afterwards only that button shows ▼,
  // and key 0's earlier ▲ has gone back to △.
  Press(Item(IDC_SORTPANEL_DESCENDING_FIRST + 7));
  EXPECT_EQ(host_->messages, (std::vector<RecordedMessage>{{WM_RESULT_SORT, -1, 7}}));
  for (int key = 0; key < 11; ++key) {
    EXPECT_EQ(Label(Item(IDC_SORTPANEL_ASCENDING_FIRST + key)), "△") << key;
    EXPECT_EQ(Label(Item(IDC_SORTPANEL_DESCENDING_FIRST + key)), key == 7 ? "▼" : "▽") << key;
  }
}

TEST_F(SyukeiSortPanelTest, EnterAppliesTheClampedTopCountAndUntickingShowsEveryItem) {
  // Enter clamps 999 to the ceiling 47, ticks the box and disables the field while the count is in
  // force.
  TopCount()->SetValue("999");
  PressKey(*panel_, TopCount(), WXK_RETURN);
  EXPECT_EQ(host_->messages, (std::vector<RecordedMessage>{{WM_RESULT_COUNT, 47, 0}}));
  EXPECT_EQ(TopCount()->GetValue(), "47");
  EXPECT_TRUE(TopCountBox()->GetValue());
  EXPECT_FALSE(TopCount()->IsEnabled());

  host_->messages.clear();
  // Unticking reports 47, meaning every item, and enables the field again.
  TickBox(TopCountBox(), false);
  EXPECT_EQ(host_->messages, (std::vector<RecordedMessage>{{WM_RESULT_COUNT, 47, 0}}));
  EXPECT_TRUE(TopCount()->IsEnabled());

  host_->messages.clear();
  // 0 is raised to 1, so the count stays within 1 to 47 whichever way it is applied.
  TopCount()->SetValue("0");
  TickBox(TopCountBox(), true);
  EXPECT_EQ(host_->messages, (std::vector<RecordedMessage>{{WM_RESULT_COUNT, 1, 0}}));
  EXPECT_EQ(TopCount()->GetValue(), "1");
}

TEST_F(SyukeiSortPanelTest, OtherKeysAreOfferedToTheHostFirst) {
  // Keys the panel does not use itself, such as an arrow or Escape, go to the host as
  // WM_CPANEL_KEYDOWN with the key code, in the order pressed.
  PressKey(*panel_, Item(IDC_SORTPANEL_ASCENDING_FIRST), WXK_DOWN);
  PressKey(*panel_, Item(IDC_SORTPANEL_ASCENDING_FIRST), WXK_ESCAPE);
  EXPECT_EQ(host_->messages, (std::vector<RecordedMessage>{{WM_CPANEL_KEYDOWN, WXK_DOWN, 0},
                                                           {WM_CPANEL_KEYDOWN, WXK_ESCAPE, 0}}));
}

TEST_F(PanelsTest, TitleBandReadsTheTitlesBeforeTheButtonsThatUseThem) {
  auto* panel = new CDlgCPanelSyukeiTop;
  ASSERT_TRUE(panel->Create(host_));
  panel->SetOwnerWindow(host_);
  panel->SetTitles("２０２１年度 排出先別", "排出年度：2021年度");
  auto* title1 = dynamic_cast<wxTextCtrl*>(panel->Item(IDC_PANEL_TITLE1));
  EXPECT_EQ(platform::FromWx(title1->GetValue()), "２０２１年度 排出先別");

  title1->SetValue(platform::ToWx("新しい題"));
  // 戻る does not read the fields, so m_strTitle1 keeps the text set earlier; 印刷 reads them first,
  // so it sees the edited title.
  Press(panel->Item(IDC_PANEL_BACK));
  EXPECT_EQ(panel->m_strTitle1, "２０２１年度 排出先別");
  Press(panel->Item(IDC_PANEL_PRINT));
  EXPECT_EQ(panel->m_strTitle1, "新しい題");
  EXPECT_EQ(panel->m_strTitle2, "排出年度：2021年度");
  EXPECT_EQ(host_->messages, (std::vector<RecordedMessage>{{WM_CPANEL_COMMAND, IDC_PANEL_BACK, 0},
                                                           {WM_CPANEL_COMMAND, IDC_PANEL_PRINT, 0}}));

  // The first title takes at most 100 bytes, cut between characters.
  title1->SetValue(platform::ToWx(std::string(99, 'a') + "漢"));
  EXPECT_EQ(platform::FromWx(title1->GetValue()), std::string(99, 'a'));
}

TEST_F(PanelsTest, GraphBandReportsEachButton) {
  auto* panel = new CDlgCPanelGraphTop;
  ASSERT_TRUE(panel->Create(host_));
  panel->SetOwnerWindow(host_);
  // Each button is pressed once; the host must receive WM_CPANEL_COMMAND carrying the button id,
  // in press order.
  for (const int id : {IDC_GRAPHPANEL_CLOSE, IDC_GRAPHPANEL_PRINT, IDC_GRAPHPANEL_FILE}) {
    Press(panel->Item(id));
  }
  EXPECT_EQ(host_->messages,
            (std::vector<RecordedMessage>{{WM_CPANEL_COMMAND, IDC_GRAPHPANEL_CLOSE, 0},
                                          {WM_CPANEL_COMMAND, IDC_GRAPHPANEL_PRINT, 0},
                                          {WM_CPANEL_COMMAND, IDC_GRAPHPANEL_FILE, 0}}));
}

TEST_F(PanelsTest, ComparisonSortPanelStandsItsButtonsInItsColumnsAndReportsTheColumn) {
  auto* panel = new CDlgCPanelHikakuSort(SORT_PANEL_AWAY2);
  ASSERT_TRUE(panel->Create(host_));
  // 120 is the comparison panel's top-N ceiling, which is why 500 comes back as 120 below.
  panel->InitPanel(host_, 120);
  const HikakuSortPanelLayout& layout = GetHikakuSortPanelLayout(SORT_PANEL_AWAY2);
  EXPECT_GE(panel->GetClientSize().GetWidth(), layout.width);
  EXPECT_GE(panel->GetClientSize().GetHeight(), kHikakuSortPanelHeight);
  for (int column = 0; column < 10; ++column) {
    // The expected position of each ascending button comes from the shared layout's column,
    // converted from platform::Rect to wxRect through its width and height.
    const platform::Rect up = AscendingButtonRect(layout.columns[static_cast<std::size_t>(column)]);
    EXPECT_EQ(panel->Item(IDC_SORTPANEL_ASCENDING_FIRST + column)->GetRect(),
              wxRect(up.left, up.top, up.Width(), up.Height()))
        << column;
  }
  // The note stands right of the header, clear of it.
  EXPECT_GT(panel->Item(IDC_SORTPANEL_NOTE)->GetRect().GetLeft(), layout.headerWidth);

  // As in the sort band, descending column 3 reports WM_RESULT_SORT with -1 and 3, and only that
  // button turns to ▼.
  Press(panel->Item(IDC_SORTPANEL_DESCENDING_FIRST + 3));
  EXPECT_EQ(host_->messages, (std::vector<RecordedMessage>{{WM_RESULT_SORT, -1, 3}}));
  for (int column = 0; column < 10; ++column) {
    EXPECT_EQ(Label(panel->Item(IDC_SORTPANEL_ASCENDING_FIRST + column)), "△") << column;
    EXPECT_EQ(Label(panel->Item(IDC_SORTPANEL_DESCENDING_FIRST + column)),
              column == 3 ? "▼" : "▽") << column;
  }
  host_->messages.clear();
  auto* topCount = dynamic_cast<wxTextCtrl*>(panel->Item(IDC_SORTPANEL_TOP_COUNT));
  topCount->SetValue("500");
  PressKey(*panel, topCount, WXK_RETURN);
  EXPECT_EQ(host_->messages, (std::vector<RecordedMessage>{{WM_RESULT_COUNT, 120, 0}}));
  EXPECT_EQ(platform::FromWx(topCount->GetValue()), "120");
}

TEST_F(PanelsTest, ComparisonBarShowsTheGraphOnlyForTheFacilityComparison) {
  // Only HIKAKU_AWAY shows the graph button; for every kind both the print press and the left
  // arrow reach the host, and each bar is destroyed before the next kind is created.
  for (const int kind : {HIKAKU_PAIR, HIKAKU_AWAY, HIKAKU_INCS}) {
    auto* bar = new CDlgCPanelHikakuTop;
    ASSERT_TRUE(bar->Create(host_, kind));
    bar->SetOwnerWindow(host_);
    EXPECT_EQ(bar->Item(IDC_HIKAKUPANEL_GRAPH)->IsShown(), kind == HIKAKU_AWAY) << kind;
    host_->messages.clear();
    Press(bar->Item(IDC_HIKAKUPANEL_PRINT));
    PressKey(*bar, bar->Item(IDC_HIKAKUPANEL_PRINT), WXK_LEFT);
    EXPECT_EQ(host_->messages,
              (std::vector<RecordedMessage>{{WM_CPANEL_COMMAND, IDC_HIKAKUPANEL_PRINT, 0},
                                            {WM_CPANEL_KEYDOWN, WXK_LEFT, 0}}));
    bar->Destroy();
  }
}
