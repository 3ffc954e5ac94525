// The main dialog bar in a frame: its buttons follow the frame's command mask, a hovered
// button prompts in the status bar, and the notes with their links show for the row list.
#include "shell/app/CDlgbarMain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>

#include "../gui_test_environment.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "shell/controls/CHrefStatic.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/controls/control_font.h"
#include "shell/app/CommandEnabling.h"
#include "shell/app/DialogbarMainButtons.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/control_ids.h"

namespace {

using platform::FromWx;

class DialogbarMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "bar", wxDefaultPosition, wxSize(1400, 400));
    frame_->CreateStatusBar();
    bar_ = new CDlgbarMain;
    ASSERT_TRUE(bar_->Create(frame_));
    frame_->Show();
    wxTheApp->Yield();
  }

  void TearDown() override {
    frame_->Destroy();
    wxTheApp->ProcessIdle();
  }

  std::set<int> EnabledButtons() const {
    std::set<int> enabled;
    for (const int id : DialogbarMainButtons::kButtonIds) {
      if (bar_->Item(id)->IsEnabled()) enabled.insert(id);
    }
    return enabled;
  }

  void Hover(wxWindow* button, wxEventType type) {
    wxMouseEvent event(type);
    event.SetEventObject(button);
    event.SetId(button->GetId());
    button->GetEventHandler()->ProcessEvent(event);
  }

  wxFrame* frame_ = nullptr;
  CDlgbarMain* bar_ = nullptr;
};

TEST_F(DialogbarMainTest, ButtonsFollowTheCommandMask) {
  EXPECT_TRUE(EnabledButtons().empty());
  struct Case {
    int mask;
    int pages;
    std::set<int> enabled;
  };
  const std::set<int> allButCompare = {IDC_BAR_IMPORT, IDC_BAR_EXPORT, IDC_BAR_SEARCH,
                                       IDC_BAR_PREVIEW, IDC_BAR_SYUKEI, IDC_BAR_VIEW_SELECT};
  std::set<int> all = allButCompare;
  all.insert(IDC_BAR_HIKAKU);
  const Case cases[] = {
      {CMD_MASK_NODATA, 0, {IDC_BAR_IMPORT}},
      {CMD_MASK_ALL, 1, allButCompare},
      {CMD_MASK_ALL, 2, all},
      {CMD_MASK_BUSY, 2, {}},
      {CMD_MASK_ALL, 3, all},
  };
  for (const Case& test : cases) {
    // As the frame tells the bar whenever it sets its mask.
    for (const int id : DialogbarMainButtons::kButtonIds) {
      bar_->SetButtonEnable(id, CommandEnabling::IsBarButtonEnabled(id, test.mask, test.pages));
    }
    EXPECT_EQ(EnabledButtons(), test.enabled) << std::hex << test.mask << " " << test.pages;
  }
  // The toolkit's own enabling pass at idle time keeps the same state.
  frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_EQ(EnabledButtons(), all);
  bar_->SetEnableMask(0);
  EXPECT_TRUE(EnabledButtons().empty());
}

TEST_F(DialogbarMainTest, AHoveredButtonPromptsInTheStatusBar) {
  frame_->SetStatusText("before");
  Hover(bar_->m_btnSearch, wxEVT_ENTER_WINDOW);
  EXPECT_EQ(FromWx(frame_->GetStatusBar()->GetStatusText()),
            "検索・抽出条件入力ウィンドウを開きます");
  Hover(bar_->m_btnSearch, wxEVT_LEAVE_WINDOW);
  EXPECT_EQ(FromWx(frame_->GetStatusBar()->GetStatusText()), "before");
  ASSERT_NE(bar_->m_btnImport->GetToolTip(), nullptr);
  EXPECT_EQ(FromWx(bar_->m_btnImport->GetToolTip()->GetTip()),
            "ファイル取込みウィンドウを開きます");
}

TEST_F(DialogbarMainTest, AClickedButtonsPromptIsGoneBeforeItsCommandRuns) {
  frame_->SetStatusText("before");
  std::string statusWhenCommandRuns;
  frame_->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
    statusWhenCommandRuns = FromWx(frame_->GetStatusBar()->GetStatusText());
  });
  Hover(bar_->m_btnImport, wxEVT_ENTER_WINDOW);
  // The command opens a modal dialog, which keeps the pointer's leaving from the button.
  wxCommandEvent click(wxEVT_BUTTON, IDC_BAR_IMPORT);
  click.SetEventObject(bar_->m_btnImport);
  bar_->m_btnImport->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(statusWhenCommandRuns, "before");
  EXPECT_EQ(FromWx(frame_->GetStatusBar()->GetStatusText()), "before");
  // A leaving that does arrive later changes nothing.
  Hover(bar_->m_btnImport, wxEVT_LEAVE_WINDOW);
  EXPECT_EQ(FromWx(frame_->GetStatusBar()->GetStatusText()), "before");
}

TEST_F(DialogbarMainTest, NotesAndLinksShowForTheRowListOnly) {
  const int notes[] = {IDC_BAR_UNIT_NOTE, IDC_BAR_MATTER_NOTE, IDC_BAR_LINK_RELATION,
                       IDC_BAR_LINK_RELATION2};
  for (const int id : notes) EXPECT_FALSE(bar_->Item(id)->IsShown()) << id;
  bar_->ShowMatterNotes(true);
  for (const int id : notes) EXPECT_TRUE(bar_->Item(id)->IsShown()) << id;
  EXPECT_FALSE(bar_->Item(IDC_BAR_LINK_HIDDEN)->IsShown());
  EXPECT_EQ(bar_->m_linkRelation->GetLinkFile(), "新旧物質対照表.pdf");
  EXPECT_EQ(bar_->m_linkRelation2->GetLinkFile(), "211015reflist.pdf");

  // The links end the note's third and fourth lines; nothing covers another.
  const wxRect note = bar_->Item(IDC_BAR_MATTER_NOTE)->GetRect();
  const wxRect first = bar_->m_linkRelation->GetRect();
  const wxRect second = bar_->m_linkRelation2->GetRect();
  const wxRect unit = bar_->Item(IDC_BAR_UNIT_NOTE)->GetRect();
  EXPECT_LT(first.GetTop(), second.GetTop());
  EXPECT_GT(first.GetLeft(), note.GetLeft());
  EXPECT_FALSE(first.Intersects(second));
  EXPECT_GT(unit.GetLeft(), second.GetRight());
  // The width the bar asks for shows every note whole.
  EXPECT_GT(bar_->GetContentWidth(), unit.GetRight());
  EXPECT_GT(bar_->GetContentWidth(), note.GetRight());

  bar_->ShowMatterNotes(false);
  for (const int id : notes) EXPECT_FALSE(bar_->Item(id)->IsShown()) << id;
}

TEST_F(DialogbarMainTest, EachCaptionIsCentredAcrossItsButtonInsideTheBevel) {
  // Measured as the button draws it: the toolkit's own measure of a window's text is narrower
  // for some captions ("印刷ﾌﾟﾚﾋﾞｭｰ" ran over the bevel when centred by it).
  constexpr int kBevel = 3;
  for (const int id : DialogbarMainButtons::kButtonIds) {
    auto* button = dynamic_cast<CVisualButtonRectCornerRound*>(bar_->Item(id));
    ASSERT_NE(button, nullptr);
    const RoundButtonPainter::CaptionLine& caption = button->Painter().GetCaption().at(0);
    wxClientDC clientDc(button);
    platform::WxDrawingContext dc(clientDc);
    dc.SetFont(FontSpecOf(button->GetFont()));
    const int textWidth = dc.GetTextExtent(caption.text).width;
    const int rightRoom = button->GetClientSize().GetWidth() - caption.offset.x - textWidth;
    EXPECT_GE(caption.offset.x, kBevel) << caption.text;
    EXPECT_GE(rightRoom, kBevel) << caption.text;
    EXPECT_LE(std::abs(caption.offset.x - rightRoom), 1) << caption.text;
  }
}

}  // namespace
