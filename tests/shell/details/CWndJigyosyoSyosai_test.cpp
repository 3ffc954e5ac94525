// The facility details window as the main frame opens it on WM_SHOW_JIGYOSYO: its texts and
// list, the list that cannot be selected, and the life of several such windows.
#include "shell/details/CWndJigyosyoSyosai.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/weakref.h>

#include "../gui_test_environment.h"
#include "datastore/store/CVelmoraData.h"
#include "jigyosyo_fixture.h"
#include "platform/wx_text.h"
#include "shell/app/control_ids.h"

namespace {

using platform::FromWx;

class CWndJigyosyoSyosaiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    jigyosyo_fixture::OpenPlants(*store_, "plant_2021.csv");
    jigyosyo_fixture::OpenIndustries(*store_, "industry_2021.csv");
    owner_ = new wxFrame(nullptr, wxID_ANY, "owner");
    owner_->Show();
  }

  void TearDown() override {
    owner_->Destroy();  // takes its details windows with it
    RunIdle();
  }

  // Pending deletions of closed windows and the list's layout of its lines happen at idle time.
  static void RunIdle() { wxTheApp->ProcessIdle(); }

  std::unique_ptr<CVelmoraData> store_ = std::make_unique<CVelmoraData>();
  wxFrame* owner_ = nullptr;
};

TEST_F(CWndJigyosyoSyosaiTest, ShowsTheFacilityWithItsIndustriesInOneOwnedWindow) {
  CWndJigyosyoSyosai* window = ShowJigyosyoWindow(owner_, *store_, 0);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  EXPECT_TRUE(window->IsTopLevel());
  EXPECT_EQ(window->GetParent(), owner_);
  EXPECT_EQ(FromWx(window->GetTitle()), "事業所詳細情報");
  EXPECT_TRUE(window->GetIcon().IsOk());
  EXPECT_EQ(window->GetSize(), wxSize(650, 450));

  const CJigyosyoSyosai& details = window->GetJigyosyo();
  EXPECT_EQ(details.GetText(JIGYOSYO_FACILITY_NAME), "川崎工場");
  EXPECT_EQ(details.GetText(JIGYOSYO_POSTAL_CODE), "〒210-0001");
  EXPECT_EQ(details.GetText(JIGYOSYO_MAIN_INDUSTRY), "2000 化学工業");

  wxListCtrl* list = window->GetIndustryList();
  ASSERT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(FromWx(list->GetItemText(0, 0)), "2400");
  EXPECT_EQ(FromWx(list->GetItemText(0, 1)), "金属製品製造業");
  EXPECT_EQ(FromWx(list->GetItemText(1, 0)), "3000");
  EXPECT_EQ(FromWx(list->GetItemText(1, 1)), "電気機械器具製造業");
  EXPECT_EQ(list->GetColumnWidth(0), 38);
  EXPECT_EQ(list->GetColumnWidth(1), 430);

  // The group boxes and the list sit where the painted boxes expect them.
  auto* notifier = dynamic_cast<wxStaticBox*>(window->FindWindow(IDC_JIGYOSYO_GROUP_NOTIFIER));
  auto* facility = dynamic_cast<wxStaticBox*>(window->FindWindow(IDC_JIGYOSYO_GROUP_FACILITY));
  ASSERT_NE(notifier, nullptr);
  ASSERT_NE(facility, nullptr);
  EXPECT_EQ(FromWx(notifier->GetLabel()), "届出者");
  EXPECT_EQ(FromWx(facility->GetLabel()), "事業所");
  EXPECT_EQ(notifier->GetRect(), wxRect(10, 10, 620, 110));
  EXPECT_EQ(facility->GetRect(), wxRect(10, 125, 620, 291));
  EXPECT_EQ(list->GetRect(), wxRect(130, 345, 490, 61));
  EXPECT_EQ(window->FindWindow(IDC_JIGYOSYO_INDUSTRY_LIST), list);
}

TEST_F(CWndJigyosyoSyosaiTest, AFacilityWithoutIndustryLinesShowsAnEmptyList) {
  CWndJigyosyoSyosai* window = ShowJigyosyoWindow(owner_, *store_, 1);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetIndustryList()->GetItemCount(), 0);
  EXPECT_EQ(window->GetJigyosyo().GetText(JIGYOSYO_POSTAL_CODE), "〒210-0002");
}

TEST_F(CWndJigyosyoSyosaiTest, ClicksAndKeysOnTheListSelectNothing) {
  CWndJigyosyoSyosai* window = ShowJigyosyoWindow(owner_, *store_, 0);
  ASSERT_NE(window, nullptr);
  wxListCtrl* list = window->GetIndustryList();
  RunIdle();
  wxRect line;
  ASSERT_TRUE(list->GetItemRect(0, line));

  // The events go to the window that draws the lines, as the toolkit delivers them.
  for (wxWindow* target : list->GetChildren()) {
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(line.GetPosition() + wxPoint(5, 2));
    press.m_leftDown = true;
    press.SetEventObject(target);
    target->ProcessWindowEvent(press);
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(press.GetPosition());
    release.SetEventObject(target);
    target->ProcessWindowEvent(release);
  }
  EXPECT_EQ(list->GetSelectedItemCount(), 0);

  // Not even with the focus on a line do the arrow keys select. As the toolkit does, a key
  // press that nobody handled comes again as a character.
  list->SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
  for (wxWindow* target : list->GetChildren()) {
    wxKeyEvent press(wxEVT_KEY_DOWN);
    press.m_keyCode = WXK_DOWN;
    press.SetEventObject(target);
    if (!target->ProcessWindowEvent(press)) {
      wxKeyEvent character(press);
      character.SetEventType(wxEVT_CHAR);
      target->ProcessWindowEvent(character);
    }
  }
  EXPECT_EQ(list->GetSelectedItemCount(), 0);
}

TEST_F(CWndJigyosyoSyosaiTest, SeveralWindowsLiveOnTheirOwnAndKeepTheirTexts) {
  wxWeakRef<CWndJigyosyoSyosai> first = ShowJigyosyoWindow(owner_, *store_, 0);
  wxWeakRef<CWndJigyosyoSyosai> second = ShowJigyosyoWindow(owner_, *store_, 2);
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);

  // The texts are copies: the page and its store may go while the windows stay and repaint.
  store_.reset();
  second->Refresh();
  second->Update();
  EXPECT_EQ(second->GetJigyosyo().GetText(JIGYOSYO_FACILITY_NAME), "浦和倉庫");
  ASSERT_EQ(second->GetIndustryList()->GetItemCount(), 1);
  EXPECT_EQ(FromWx(second->GetIndustryList()->GetItemText(0, 1)), "倉庫業");

  // Closing one deletes that one only.
  EXPECT_TRUE(first->Close());
  RunIdle();
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->IsShown());
  EXPECT_EQ(second->GetJigyosyo().GetText(JIGYOSYO_COMPANY_NAME), "株式会社サクラ物流");
}

TEST_F(CWndJigyosyoSyosaiTest, ARecordTheStoreDoesNotHaveOpensNothing) {
  const std::size_t windows = wxTopLevelWindows.size();
  EXPECT_EQ(ShowJigyosyoWindow(owner_, *store_, 3), nullptr);
  EXPECT_EQ(ShowJigyosyoWindow(owner_, *store_, -1), nullptr);
  EXPECT_EQ(wxTopLevelWindows.size(), windows);
}

}  // namespace
